/*
 * Plays skeleton animations on tracks and poses the bones lazily. update() moves the track times
 * and marks the pose stale; drawing or measuring goes through pose(), which rebuilds it from all
 * tracks if needed. reachEnd() decides whether a track takes its next clip, loops or stops.
 */
#include "engine/skeleton/SkeletonNode.h"

#include "engine/skeleton/SkeletonPose.h"

namespace engine {

SkeletonNode::SkeletonNode(const SkeletonData& data) : data_(data), pose_(std::make_unique<SkeletonPose>(data)) {}

// Defined here, where SkeletonPose is a complete type, as the unique_ptr needs to delete it.
SkeletonNode::~SkeletonNode() = default;

SkeletonNode* SkeletonNode::fromFiles(const std::string& jsonPath, const std::string& atlasPath)
{
    const SkeletonData* data = SkeletonData::load(jsonPath, atlasPath);
    return data ? create<SkeletonNode>(*data) : nullptr;
}

bool SkeletonNode::hasAnimation(const std::string& name) const
{
    return data_.animations.contains(name);
}

void SkeletonNode::setAnimation(std::size_t track, const std::string& name, Playback playback)
{
    if (!hasAnimation(name))
        return;
    // A whole new track is assigned, which also sets the time to 0 and drops the queue.
    tracks_.at(track) = {.clip = {&data_.animations.at(name), playback}, .isPlaying = true};
    poseIsStale_ = true;
}

void SkeletonNode::queueAnimation(std::size_t track, const std::string& name, Playback playback)
{
    if (!tracks_.at(track).isPlaying)
        setAnimation(track, name, playback);
    else if (hasAnimation(name))
        tracks_[track].queue.push_back({&data_.animations.at(name), playback});
}

std::string SkeletonNode::animation(std::size_t track) const
{
    const SkeletonAnimation* current = tracks_.at(track).clip.animation;
    return current ? current->name : "";
}

Rect SkeletonNode::contentBox() const
{
    return pose().bounds();
}

void SkeletonNode::update(float dt)
{
    for (Track& track : tracks_) {
        if (!track.isPlaying)
            continue;
        const float duration = track.clip.animation->duration;
        poseIsStale_ |= duration > 0;
        track.time += dt;
        // A listener called for an earlier track may have taken the node out of the scene; the end
        // then waits for a later update.
        if (track.time >= duration && isRunning())
            reachEnd(track);
    }
}

/// Moves the track on before the listener hears of it, so that what the listener starts has the last word.
void SkeletonNode::reachEnd(Track& track)
{
    const SkeletonAnimation& ended = *track.clip.animation;
    if (!track.queue.empty()) {
        track.clip = track.queue.front();
        track.queue.erase(track.queue.begin());
        // The overshoot goes to the next clip: 1.05 s into a 1 s animation starts it at 0.05.
        track.time -= ended.duration;
        // update() does not mark the pose when the ended animation has no duration.
        poseIsStale_ = true;
    } else if (track.clip.playback == Playback::LOOP && ended.duration > 0) {
        track.time = std::fmod(track.time, ended.duration);
    } else {
        track.isPlaying = false;
    }

    // The copy keeps the function alive while it replaces or clears the stored one.
    if (const CompletionListener listener = onComplete_)
        listener(ended.name);
}

void SkeletonNode::draw(Renderer& renderer, const DrawState& state)
{
    // The stored reach is tested first, so no bones are posed for a skeleton out of view.
    if (renderer.isVisible(state.toWorld.apply(data_.reach)))
        pose().draw(renderer, state.toWorld, state.color);
}

const SkeletonPose& SkeletonNode::pose() const
{
    if (std::exchange(poseIsStale_, false)) {
        pose_->reset();
        // Later tracks overwrite what earlier ones set, and a stopped track still counts because
        // its clip remains.
        for (const Track& track : tracks_) {
            if (track.clip.animation)
                pose_->apply(*track.clip.animation, track.time);
        }
        pose_->placeBones();
    }
    return *pose_;
}

} // namespace engine
