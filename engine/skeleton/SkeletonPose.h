#pragma once

#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// A skeleton at one moment. To pose it: reset it, apply animations, each over the earlier ones, and place the bones.
class SkeletonPose
{
public:
    /// Starts in the set-up pose.
    explicit SkeletonPose(const SkeletonData& data);

    void reset();
    void apply(const SkeletonAnimation& animation, float time);
    void placeBones();

    /// The box around the pictures that can be seen, in the skeleton's coordinates.
    Rect bounds() const;

    void draw(Renderer& renderer, const Transform& toWorld, Color tint) const;

private:
    struct Bone
    {
        Placement placement;
        Transform toSkeleton;
    };

    struct Slot
    {
        const Attachment* attachment = nullptr;
        Color color;

        bool isSeen() const { return attachment && color.a > 0; }
    };

    Transform pictureToSkeleton(std::size_t slot) const;

    const SkeletonData& data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
};

} // namespace engine
