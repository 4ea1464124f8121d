#pragma once

#include "engine/base/Playback.h"
#include "engine/scene/Node.h"

#include <array>

namespace engine {

struct SkeletonAnimation;
struct SkeletonData;
class SkeletonPose;

/// A node that plays the animations of a skeleton around its origin. Each track plays one animation at a time, a
/// higher track over a lower one; an animation played once holds its last pose. Time runs while the node is in the
/// scene, hidden or not, but the bones are only posed when they are seen or measured. The node has no size: its
/// content box is that of the present pose.
class SkeletonNode : public Node
{
public:
    using CompletionListener = std::function<void(const std::string& animation)>;

    static constexpr std::size_t kTracks = 2;

    explicit SkeletonNode(const SkeletonData& data);
    ~SkeletonNode() override;

    /// Null, with a log line, when a file is missing or corrupt.
    static SkeletonNode* fromFiles(const std::string& jsonPath, const std::string& atlasPath);

    bool hasAnimation(const std::string& name) const;

    /// Starts an animation now and empties the track's queue. An unknown name changes nothing.
    void setAnimation(std::size_t track, const std::string& name, Playback playback);
    /// Starts an animation when those before it on the track have next come to their end.
    void queueAnimation(std::size_t track, const std::string& name, Playback playback);
    /// What the track plays or holds; empty when nothing.
    std::string animation(std::size_t track) const;

    /// Called whenever an animation reaches its end, so once for every loop. It may replace or clear itself, start
    /// animations and remove the node.
    void setCompletionListener(CompletionListener listener) { onComplete_ = std::move(listener); }

    Rect contentBox() const override;

protected:
    void onEnter() override { scheduleUpdate(); }
    void update(float dt) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Clip
    {
        const SkeletonAnimation* animation = nullptr;
        Playback playback = Playback::ONCE;
    };

    struct Track
    {
        Clip clip;
        float time = 0;
        bool isPlaying = false;
        std::vector<Clip> queue;
    };

    void reachEnd(Track& track);
    const SkeletonPose& pose() const;

    const SkeletonData& data_;
    std::array<Track, kTracks> tracks_;
    CompletionListener onComplete_;
    std::unique_ptr<SkeletonPose> pose_;
    mutable bool poseIsStale_ = false;
};

} // namespace engine
