/*
 * Computes where the bones and pictures of a skeleton stand at one moment. reset() copies the
 * set-up values, apply() overwrites those an animation has keys for, and placeBones() turns local
 * placements into skeleton transforms. bounds() and draw() use these transforms, so they show a
 * change of placement only after placeBones().
 */
#include "engine/skeleton/SkeletonPose.h"

namespace engine {
namespace {

constexpr auto mix = [](auto from, auto to, float share) { return from + (to - from) * share; };
// Attachments are pointers with nothing in between, so the earlier key holds until the next.
constexpr auto hold = [](auto from, auto /*to*/, float /*share*/) { return from; };

Color mixColors(Color from, Color to, float share)
{
    const auto channel = [share](float a, float b) {
        // A share beyond 1 can overshoot: from 200 to 250 at 1.2 gives 260, which would wrap to 4
        // as a byte without the clamp.
        return static_cast<std::uint8_t>(std::lround(std::clamp(mix(a, b, share), 0.f, 255.f)));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace

SkeletonPose::SkeletonPose(const SkeletonData& data) : data_(data), bones_(data.bones.size()), slots_(data.slots.size())
{
    reset();
    placeBones();
}

void SkeletonPose::reset()
{
    for (std::size_t i = 0; i < bones_.size(); ++i)
        bones_[i].placement = data_.bones[i].placement;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        slots_[i] = {data_.slots[i].attachment, data_.slots[i].color};
}

void SkeletonPose::apply(const SkeletonAnimation& animation, float time)
{
    for (const auto& timeline : animation.rotations) {
        const float setUp = data_.bones[timeline.target].placement.rotation;
        // The key is added to the set-up value, not to the present one, so a later animation
        // replaces an earlier one: set-up 30 with keys 10 and then 20 gives 50, not 60.
        bones_[timeline.target].placement.rotation = setUp + timeline.at(time, mix);
    }
    for (const auto& timeline : animation.translations) {
        const Vec2 setUp = data_.bones[timeline.target].placement.position;
        bones_[timeline.target].placement.position = setUp + timeline.at(time, mix);
    }
    for (const auto& timeline : animation.scales) {
        const Vec2 setUp = data_.bones[timeline.target].placement.scale;
        const Vec2 factor = timeline.at(time, mix);
        // Scale keys are factors: a set-up scale of 2 with a key of 1.5 gives 3.
        bones_[timeline.target].placement.scale = {setUp.x * factor.x, setUp.y * factor.y};
    }
    for (const auto& timeline : animation.colors)
        slots_[timeline.target].color = timeline.at(time, mixColors);
    for (const auto& timeline : animation.attachments) {
        // Before its first key the slot keeps the attachment it has. front() needs a key, and the
        // reader drops timelines without one.
        if (time >= timeline.keys.front().time)
            slots_[timeline.target].attachment = timeline.at(time, hold);
    }
}

void SkeletonPose::placeBones()
{
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const Transform toParent = bones_[i].placement.toTransform();
        const std::optional<std::size_t>& parent = data_.bones[i].parent;
        // Parents stand before their children in the list, so the parent's transform is already
        // that of this pass.
        bones_[i].toSkeleton = parent ? bones_[*parent].toSkeleton * toParent : toParent;
    }
}

Rect SkeletonPose::bounds() const
{
    Rect all;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i].isSeen())
            continue;
        const Rect box = pictureToSkeleton(i).apply(slots_[i].attachment->picture->visible);
        // Empty boxes are left out, and the first real one starts the union, so the origin is not
        // drawn in.
        if (!box.isEmpty())
            all = all.isEmpty() ? box : all.united(box);
    }
    return all;
}

void SkeletonPose::draw(Renderer& renderer, const Transform& toWorld, Color tint) const
{
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        // The test also guards pictureToSkeleton(), which dereferences the attachment.
        if (slot.isSeen())
            renderer.drawPicture(*slot.attachment->picture, toWorld * pictureToSkeleton(i),
                                 {slot.color * tint, data_.slots[i].blend});
    }
}

Transform SkeletonPose::pictureToSkeleton(std::size_t slot) const
{
    // Applied from right to left: picture to bone, then bone to skeleton.
    return bones_[data_.slots[slot].bone].toSkeleton * slots_[slot].attachment->toBone;
}

} // namespace engine
