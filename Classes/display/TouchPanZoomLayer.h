#pragma once

#include "display/Shorthands.h"
#include "engine/scene/Layer.h"

namespace verdalune::core::events::gameplay_messages {
struct MoveCameraMessage;
}

namespace verdalune::display {

/// The camera over a farm: the layer that a ground draws into. One finger pans and flings it, two fingers or the mouse
/// wheel zoom it, and it keeps the screen over the playable diamond of the map. Its position is the screen point of the
/// map's origin, and its scale is the zoom.
class TouchPanZoomLayer : public Layer, private EventListener
{
public:
    bool init();

    /// A locked camera ignores fingers and plain camera messages.
    void lock() { unlocked_ = false; }
    void unlock() { unlocked_ = true; }

    /// Unlike a node's setters, which actions use, these two keep to the limits and raise `CAMERA_MOVED_OR_ZOOMED`.
    void setPosition(Vec2 position);
    void setScale(float scale);

    void setMaxScale(float scale) { maxScale_ = scale; }
    float getMaxScale() const { return maxScale_; }
    void setMinScale(float scale) { minScale_ = scale; }
    float getMinScale() const { return minScale_; }
    /// A further limit on panning. It also sets the minimum scale.
    void setPanBoundsRect(const Rect& bounds);

    /// Pulls the layer back over the diamond.
    void applyBoundaryCheck();

private:
    struct Finger
    {
        Ref<const Touch> touch;
        Vec2 seenAt; ///< Where it was when the camera last followed it.
    };

    void onEnter() override { scheduleUpdate(); }
    void onExit() override;
    void update(float dt) override;

    bool onTouchBegan(const Touch& touch);
    void onTouchMoved();
    void forget(const Touch& touch);
    void pan(Vec2 movement);
    void pinch(const Finger& first, const Finger& second);
    void coast(float dt);
    void stopFling();
    void applyPanBounds();
    void onMoveCameraMessage(const messages::MoveCameraMessage& message);

    std::vector<Finger> fingers_; ///< Oldest first.
    Vec2 flingDirection_;         ///< In shares of the layer's size.
    Vec2 lastMove_;
    double flingSpeed_ = 0;
    Rect panBounds_;
    float maxScale_ = 1.5f;
    float minScale_ = 0.5f;
    bool unlocked_ = true;
};

} // namespace verdalune::display
