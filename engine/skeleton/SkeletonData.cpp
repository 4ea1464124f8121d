/*
 * Loads a skeleton from its atlas and JSON files and keeps it for the life of the program. Reading
 * fills the attachments, then the bones, slots and animations, and finally poses the result to
 * measure its reach. Errors thrown on the way end in a log line and a null result.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonPose.h"
#include "engine/skeleton/SkeletonReader.h"
#include "engine/storage/Files.h"

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kSamplesPerAnimation = 24;
constexpr float kReachMargin = 0.25f; // of its size, for what happens between samples and when tracks combine

Rect measureReach(const SkeletonData& data)
{
    SkeletonPose pose{data};
    Rect reach = pose.bounds();
    for (const auto& [name, animation] : data.animations) {
        // Both ends are included, so a 2.4 s animation is posed 25 times, 0.1 s apart.
        for (int sample = 0; sample <= kSamplesPerAnimation; ++sample) {
            pose.reset();
            pose.apply(animation, animation.duration * static_cast<float>(sample) / kSamplesPerAnimation);
            pose.placeBones();
            reach = reach.united(pose.bounds());
        }
    }
    // The longer side sets the margin for both axes: 200 by 400 gets 100 on each side and becomes
    // 400 by 600.
    const float margin = std::max(reach.width, reach.height) * kReachMargin;
    return {reach.x - margin, reach.y - margin, reach.width + 2 * margin, reach.height + 2 * margin};
}

std::string readFile(const std::string& path)
{
    std::optional<std::string> text = files::read(path);
    if (!text)
        throw std::runtime_error("cannot read " + path);
    return std::move(*text);
}

std::unique_ptr<SkeletonData> read(const std::string& jsonPath, const std::string& atlasPath)
{
    try {
        auto data = std::make_unique<SkeletonData>();
        // The atlas comes first because the JSON refers to its regions by name.
        readAtlas(readFile(atlasPath), *data);
        readSkeleton(readFile(jsonPath), *data);
        data->reach = measureReach(*data);
        return data;
    } catch (const std::runtime_error& error) {
        logError("cannot load the skeleton " + jsonPath + ": " + error.what());
        return nullptr;
    }
}

} // namespace

Transform Placement::toTransform() const
{
    if (rotation == 0)
        return {scale.x, 0, 0, scale.y, position.x, position.y};
    const float cosine = std::cos(toRadians(rotation));
    const float sine = std::sin(toRadians(rotation));
    // Scale acts before rotation: at 90 degrees with scale (2, 1), the x axis becomes (0, 2) and
    // the y axis (-1, 0).
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

const SkeletonData* SkeletonData::load(const std::string& jsonPath, const std::string& atlasPath)
{
    static std::map<std::pair<std::string, std::string>, std::unique_ptr<SkeletonData>> loaded;
    const auto [entry, isNew] = loaded.try_emplace({jsonPath, atlasPath});
    // A failed load stays in the map as null, so later calls neither read nor log again.
    if (isNew)
        entry->second = read(jsonPath, atlasPath);
    return entry->second.get();
}

} // namespace engine
