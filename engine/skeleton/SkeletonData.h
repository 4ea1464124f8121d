#pragma once

#include "engine/render/Renderer.h"
#include "engine/skeleton/Timeline.h"

#include <map>
#include <optional>
#include <string>

namespace engine {

/// Where a bone stands on its parent, or a picture on its bone. Angles are degrees, counter-clockwise.
struct Placement
{
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};

    Transform toTransform() const;
};

/// A picture that a slot can show.
struct Attachment
{
    const Picture* picture = nullptr;
    Transform toBone;
};

/// Keys of bones are relative to the set-up pose; keys of slots replace it.
struct SkeletonAnimation
{
    std::string name;
    float duration = 0;
    std::vector<Timeline<float>> rotations;
    std::vector<Timeline<Vec2>> translations;
    std::vector<Timeline<Vec2>> scales;
    std::vector<Timeline<Color>> colors;
    std::vector<Timeline<const Attachment*>> attachments;
};

/// A skeleton as it is stored, shared by all nodes that show it: bones, the slots that hang pictures on them, and
/// animations. The JSON file reads, with every number but the times optional:
///
///     {"bones": [{"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"}],              parents first
///      "slots": [{"name", "bone", "attachment", "color": "rrggbbaa", "blend": "additive"}],  in drawing order
///      "attachments": {"<region>": {"x", "y", "rotation", "scaleX", "scaleY"}},              the picture's centre
///      "animations": {"<name>": {
///          "bones": {"<bone>": {"rotate": [{"time", "angle"}], "translate" or "scale": [{"time", "x", "y"}]}},
///          "slots": {"<slot>": {"color": [{"time", "color"}], "attachment": [{"time", "name" or null}]}}}}}
///
/// A key may have a "curve" toward the next one: "stepped" or [x1, y1, x2, y2]. The atlas has one line
/// "region = picture path" for each attachment.
struct SkeletonData
{
    struct Bone
    {
        std::string name;
        std::optional<std::size_t> parent;
        Placement placement;
    };

    struct Slot
    {
        std::string name;
        std::size_t bone = 0;
        const Attachment* attachment = nullptr;
        Color color;
        Blend blend = Blend::NORMAL;
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, Attachment> attachments;
    std::map<std::string, SkeletonAnimation> animations;
    Rect reach; ///< A generous box around every pose, so that a skeleton far off screen need not be posed.

    /// Each file is read once and kept. A missing or corrupt one logs its path and gives null.
    static const SkeletonData* load(const std::string& jsonPath, const std::string& atlasPath);
};

} // namespace engine
