/*
 * Moves the map layer under the player's fingers and holds the view to the farm's diamond. A touch
 * move becomes a pan or a pinch, and both end in setPosition, which applies the limits and
 * announces the move. pan also gathers a fling, which update damps while a finger rests and coast
 * plays out once the last finger has lifted. Scripted moves run as node actions past those limits,
 * so update checks the boundary again on each frame while the layer is visible.
 */
#include "display/TouchPanZoomLayer.h"

#include "core/events/CameraEvents.h"
#include "core/events/GroundEvents.h"
#include "engine/scene/Director.h"

namespace verdalune::display {

namespace {

constexpr Vec2 kOpeningPosition{-5698, -2684};

// The corners of the playable diamond, in map points.
constexpr Vec2 kLeftCorner{3553, 2975};
constexpr Vec2 kTopCorner{5800, 4211};
constexpr Vec2 kBottomCorner{6990, 1100};
constexpr Vec2 kRightCorner{9169, 2365};
constexpr float kLeftLimit = kLeftCorner.x + 20;
constexpr float kRightLimit = kRightCorner.x - 20;

constexpr float kStraightMoveDegrees = 30;
constexpr float kLongestFlingFrame = 1.f / 55;
constexpr double kSlowestFling = 0.004;
constexpr float kBorderScrollStep = 10;

float heightOnLine(Vec2 from, Vec2 to, float x)
{
    // Divides by the difference in x, so the two points must not stand above one another. Halfway
    // from the left to the top corner, x = 4676.5 gives y = 3593.
    return from.y + (to.y - from.y) / (to.x - from.x) * (x - from.x);
}

/// The height at `x` of the diamond's edge that bends at `corner`.
float edgeAt(Vec2 corner, float x)
{
    return x < corner.x ? heightOnLine(kLeftCorner, corner, x) : heightOnLine(corner, kRightCorner, x);
}

float angleOf(Vec2 movement)
{
    return std::atan2(movement.y, movement.x);
}

Size screenSize()
{
    return engine::Director::instance().designSize();
}

void announceMove()
{
    dispatchEvent(events::CAMERA_MOVED_OR_ZOOMED{});
}

} // namespace

bool TouchPanZoomLayer::init()
{
    addTouchListener({
        .began = [this](const Touch& touch) { return onTouchBegan(touch); },
        .moved = [this](const Touch&) { onTouchMoved(); },
        .ended = [this](const Touch& touch) { forget(touch); },
        .cancelled =
            [this](const Touch& touch) {
                // A cancelled touch leaves no fling behind, whereas a finger that ends normally
                // lets the layer coast on.
                forget(touch);
                stopFling();
            },
        .swallows = false,
    });
    setAnchor({0, 0});
    setPosition(kOpeningPosition);

    addListener<events::BuildingPlacementReachedScreenBorderEvent>([this](const auto& border) {
        runAction(act::moveBy(0.3f, Vec2(-border.dirX, border.dirY) * kBorderScrollStep));
        announceMove();
    });
    addListener<messages::MoveCameraMessage>([this](const auto& message) { onMoveCameraMessage(message); });
    addListener<events::EnteredBuildingEditEvent>([this] { lock(); });
    addListener<events::BUILDING_EDIT_DONE>([this] { unlock(); });
    return true;
}

void TouchPanZoomLayer::onExit()
{
    timers().cancelAll();
    fingers_.clear();
}

void TouchPanZoomLayer::setPosition(Vec2 position)
{
    Node::setPosition(position);
    if (!panBounds_.isEmpty())
        applyPanBounds();
    applyBoundaryCheck();
    announceMove();
}

void TouchPanZoomLayer::setScale(float scale)
{
    // Where the limits cross, the minimum wins: with a minimum of 2 and a maximum of 1.5 the
    // result is 2.
    Node::setScale(std::max(std::min(scale, maxScale_), minScale_));
    // A new zoom changes how much map the screen covers, so the position has to pass the limits
    // again.
    setPosition(position());
}

void TouchPanZoomLayer::setPanBoundsRect(const Rect& bounds)
{
    panBounds_ = bounds;
    minScale_ = std::max(bounds.width / screenSize().width, bounds.height / screenSize().height);
}

void TouchPanZoomLayer::applyPanBounds()
{
    const float zoom = scaleX();
    const Rect view{position() / zoom, size() * (1 / zoom)};
    const Rect limits{panBounds_.origin() + Vec2(view.width, view.height), panBounds_.size()};
    if (view.x < limits.x)
        setPositionX(limits.x * zoom);
    if (view.maxX() > limits.maxX())
        setPositionX(limits.maxX() * zoom - size().width);
    if (view.maxY() > limits.maxY())
        setPositionY(limits.maxY() * zoom - size().height);
    if (view.y < limits.y)
        setPositionY(limits.y * zoom);
}

void TouchPanZoomLayer::applyBoundaryCheck()
{
    // The overshoot is measured in map points and taken back in screen points, whatever the zoom.
    const Rect view = toWorldTransform().inverse().apply(Rect(Vec2(), screenSize()));
    // A view that reaches x = 9189 is 40 past the right limit of 9149, so the layer moves right by
    // 40.
    moveBy({std::max(view.maxX() - kRightLimit, 0.f) - std::max(kLeftLimit - view.x, 0.f), 0});

    const float left = std::max(view.x, kLeftLimit);
    const float right = std::min(view.maxX(), kRightLimit);
    if (left >= kRightCorner.x)
        return;
    // The looser of the two screen sides counts. With sides at x = 6000 and 8000 the lower edge
    // lies at about 1640 and 1686, so low is 1640, and a view starting at y = 1600 moves the layer
    // down by 40.
    const float low = std::min(edgeAt(kBottomCorner, left), edgeAt(kBottomCorner, right));
    const float high = std::max(edgeAt(kTopCorner, left), edgeAt(kTopCorner, right));
    moveBy({0, std::max(view.maxY() - high, 0.f) - std::max(low - view.y, 0.f)});
}

void TouchPanZoomLayer::update(float dt)
{
    if (!isVisible())
        return;
    applyBoundaryCheck();
    if (dt > kLongestFlingFrame)
        return;
    if (fingers_.size() == 1)
        flingSpeed_ *= dt * 10 * 0.95f; // A finger that rests before it lifts flings nothing.
    else if (fingers_.empty())
        coast(dt);
}

void TouchPanZoomLayer::coast(float dt)
{
    if (flingSpeed_ < kSlowestFling)
        return stopFling();
    const double frames = std::min(60.0 * dt, 0.99);
    // At 1/60 second frames is capped at 0.99 and the factor is 0.604 * 0.99, about 0.6, so a
    // speed of 0.1 drops to 0.06 in one frame.
    flingSpeed_ *= (1 - 0.4 * frames) * frames;
    const Vec2 direction{flingDirection_.x * size().width, flingDirection_.y * size().height};
    setPosition(position() + direction * static_cast<float>(2.5 * flingSpeed_));
}

void TouchPanZoomLayer::stopFling()
{
    flingDirection_ = {};
    lastMove_ = {};
    flingSpeed_ = 0;
}

bool TouchPanZoomLayer::onTouchBegan(const Touch& touch)
{
    if (isVisible()) {
        fingers_.push_back({&touch, touch.location()});
        stopFling();
    }
    return true;
}

void TouchPanZoomLayer::forget(const Touch& touch)
{
    std::erase_if(fingers_, [&](const Finger& finger) { return finger.touch.get() == &touch; });
}

void TouchPanZoomLayer::onTouchMoved()
{
    // Fingers are reported one at a time, so each is followed from where it was last seen and no move counts twice.
    const std::vector<Finger> fingers = fingers_;
    // Done even while locked, or the first move after unlocking would jump by all the distance
    // covered meanwhile.
    for (Finger& finger : fingers_)
        finger.seenAt = finger.touch->location();
    if (!unlocked_ || fingers.empty())
        return;

    announceMove();
    if (fingers.size() == 1)
        pan(fingers[0].touch->location() - fingers[0].seenAt);
    else
        pinch(fingers[0], fingers[1]);
}

void TouchPanZoomLayer::pan(Vec2 movement)
{
    setPosition(position() + movement);
    // A step whose angle is within 30 degrees of the last one sets the direction alone; otherwise
    // it is added to what was gathered before. This must be read before lastMove_ is replaced.
    if (std::abs(angleOf(lastMove_) - angleOf(movement)) <= engine::toRadians(kStraightMoveDegrees))
        flingDirection_ = {};
    lastMove_ = movement;
    flingDirection_ += {movement.x / size().width, movement.y / size().height};
    flingSpeed_ += 4.0 * flingDirection_.length();
}

void TouchPanZoomLayer::pinch(const Finger& first, const Finger& second)
{
    // The map point between the fingers is taken before the zoom changes and put back under their
    // new midpoint at the end.
    const Vec2 grip = toLocal((first.seenAt + second.seenAt) / 2);
    const Vec2 a = first.touch->location();
    const Vec2 b = second.touch->location();
    if (const float spreadBefore = first.seenAt.distanceTo(second.seenAt); spreadBefore > 0)
        setScale(scaleX() * a.distanceTo(b) / spreadBefore);
    setPosition(position() + (a + b) / 2 - toWorld(grip));
}

void TouchPanZoomLayer::onMoveCameraMessage(const messages::MoveCameraMessage& message)
{
    const Vec2 offset{message.dx, message.dy};
    if (message.elastic)
        runAction(act::moveBy(std::max(0.5f, 2 * offset.length() / 1000), offset, ease::elasticOut(1.5f)));
    else if (unlocked_)
        runAction(act::moveBy(0.25f, offset, ease::out(1.5f)));
    announceMove();
}

} // namespace verdalune::display
