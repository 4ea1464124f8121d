/*
 * Moves a content node along one axis behind a clipped frame, by finger, by momentum and by timed
 * glides. Its resting offsets run from `lowestOffset()` up to 0. A touch goes through `beginDrag`,
 * `continueDrag` and `endDrag`, called by the view's own listener or by a widget inside it;
 * meanwhile `update` turns the dragged distance into a speed, on which the content coasts after
 * the release. A new drag, glide or set position first calls `stopMotion`, so that two movements
 * do not compete.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/scene/Layer.h"

namespace engine {
namespace {

constexpr int kGlideTag = 1;
constexpr float kDragSlop = 10;
constexpr float kOverpullResistance = 0.5f;
constexpr float kBounceSeconds = 0.4f;
/// The share of its speed that coasting content loses a second, as an exponent; far more beyond the ends.
constexpr float kFriction = 3.5f;
constexpr float kFrictionBeyondEnds = 35;
constexpr float kRestingSpeed = 20;

// Starts out transparent; `placeBar` gives it its opacity when the content moves.
constexpr Color kBarColor{70, 50, 30, 0};
constexpr int kBarOpacity = 110;
constexpr float kBarThickness = 4;

} // namespace

ScrollView::ScrollView(Size size, Axis axis) : axis_(axis), content_(add<Node>()), bar_(add<ColorLayer>(kBarColor))
{
    setClipsChildren(true);
    for (Node* node : {static_cast<Node*>(this), content_}) {
        node->setCascadeColor(true);
        node->setCascadeOpacity(true);
    }
    ScrollView::setSize(size);

    const auto end = [this](const Touch& touch) { endDrag(touch); };
    TouchListener& listener = addTouchListener(
        {.moved = [this](const Touch& touch) { continueDrag(touch); }, .ended = end, .cancelled = end});
    listener.began = [this, &listener](const Touch& touch) {
        const Vec2 point = touch.location();
        if (!touchEnabled_ || !isShown() || !contentBox().contains(toLocal(point)) || !isUnclippedAt(point))
            return false;
        listener.swallows = swallows_;
        beginDrag(touch);
        return true;
    };
}

ScrollView* ScrollView::around(const Node& node)
{
    for (Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(ancestor))
            return view;
    }
    return nullptr;
}

void ScrollView::setContentSize(Size wanted)
{
    // The top edge is kept: in a view 200 high, content of 300 at -100 that grows to 400 moves to
    // -200 and still shows its top.
    const float top = contentPosition().y + contentSize().height;
    // Content is at least as large as the view, which keeps `lowest` at or below 0, as
    // `std::clamp` requires.
    content_->setSize({std::max(wanted.width, size().width), std::max(wanted.height, size().height)});
    const Vec2 lowest{size().width - contentSize().width, size().height - contentSize().height};
    setContentPosition(
        {std::clamp(contentPosition().x, lowest.x, 0.f), std::clamp(top - contentSize().height, lowest.y, 0.f)});
}

void ScrollView::setSize(Size newSize)
{
    // Done while the old height is still known, so the content keeps its distance from the view's
    // top.
    content_->moveBy({0, newSize.height - size().height});
    Node::setSize(newSize);
    setContentSize(contentSize());
}

void ScrollView::setContentPosition(Vec2 position)
{
    stopMotion();
    content_->setPosition(position);
}

void ScrollView::scrollToPercent(float percent, float seconds)
{
    // NaN would pass through the clamp, so it counts as the start.
    const float share = std::isnan(percent) ? 0 : std::clamp(percent / 100, 0.f, 1.f);
    // With y pointing up, the top is the lowest offset: 25 percent of a vertical range of -300 is
    // -225.
    glideTo(lowestOffset() * (axis_ == Axis::VERTICAL ? 1 - share : share), seconds);
}

void ScrollView::beginDrag(const Touch& touch)
{
    if (!touchEnabled_ || touch.isWheel())
        return;
    stopMotion();
    touch_ = &touch;
    fingerAt_ = along(toLocal(touch.location()));
    hasDragged_ = false;
}

void ScrollView::continueDrag(const Touch& touch)
{
    if (touch_ != &touch)
        return;
    const float now = along(toLocal(touch.location()));
    float step = now - std::exchange(fingerAt_, now);
    hasDragged_ |= std::abs(along(touch.location() - touch.startLocation())) > kDragSlop;
    if (offset() != clamped(offset()))
        step *= kOverpullResistance;
    // Several moves can come between two updates, so they are summed up for the speed.
    draggedThisFrame_ += step;
    moveContent(bounces_ ? offset() + step : clamped(offset() + step));
}

void ScrollView::endDrag(const Touch& touch)
{
    if (touch_ != &touch)
        return;
    touch_ = nullptr;
    // A mere tap, or a release beyond an end, must not leave a speed for `update` to coast on.
    if (!hasDragged_ || offset() != clamped(offset()))
        speed_ = 0;
    if (offset() != clamped(offset()))
        glideTo(clamped(offset()), kBounceSeconds);
}

void ScrollView::onEnter()
{
    scheduleUpdate();
}

void ScrollView::onExit()
{
    touch_ = nullptr;
}

void ScrollView::update(float dt)
{
    constexpr float kSmoothing = 0.4f;
    // Smooths out uneven frames: from rest, a steady pull of 1000 a second gives 400, 640, then
    // 784.
    if (touch_ && dt > 0)
        speed_ += (std::exchange(draggedThisFrame_, 0.f) / dt - speed_) * kSmoothing;
    else if (speed_ != 0)
        coast(dt);
}

float ScrollView::lowestOffset() const
{
    return along({size().width - contentSize().width, size().height - contentSize().height});
}

float ScrollView::clamped(float offset) const
{
    return std::clamp(offset, lowestOffset(), 0.f);
}

void ScrollView::moveContent(float offset)
{
    if (offset == this->offset())
        return;
    axis_ == Axis::VERTICAL ? content_->setPositionY(offset) : content_->setPositionX(offset);
    placeBar();
}

void ScrollView::stopMotion()
{
    speed_ = draggedThisFrame_ = 0;
    content_->stopActions(kGlideTag);
}

void ScrollView::coast(float dt)
{
    const float next = offset() + speed_ * dt;
    const bool isBeyondEnds = next != clamped(next);
    moveContent(bounces_ ? next : clamped(next));
    // The exponential makes the loss independent of the frame length: between the ends about 3% of
    // the speed is left after a second.
    speed_ *= std::exp(-(isBeyondEnds ? kFrictionBeyondEnds : kFriction) * dt);
    if (std::abs(speed_) < kRestingSpeed)
        glideTo(clamped(offset()), isBeyondEnds ? kBounceSeconds : 0);
}

void ScrollView::glideTo(float target, float seconds)
{
    stopMotion();
    if (seconds <= 0)
        return moveContent(target);
    const auto move = [this](float offset) { moveContent(offset); };
    content_->runAction(act::tween(seconds, offset(), target, move, ease::cubicOut), kGlideTag);
}

void ScrollView::placeBar()
{
    // Content that just fits needs no bar, and `start` would divide by 0.
    if (!bar_->isVisible() || lowestOffset() == 0)
        return;
    const float view = along({size().width, size().height});
    const float track = view - 2 * barInset_;
    // With a view of 200, content of 500 and an inset of 10, the bar is 180 * 200 / 500 = 72 long
    // and starts between 10 and 118.
    const float length = track * view / (view - lowestOffset());
    const float start = barInset_ + (track - length) * clamped(offset()) / lowestOffset();
    if (axis_ == Axis::VERTICAL) {
        bar_->setPosition({size().width - barInset_ - kBarThickness / 2, start});
        bar_->setSize({kBarThickness, length});
    } else {
        bar_->setPosition({start, barInset_ - kBarThickness / 2});
        bar_->setSize({length, kBarThickness});
    }
    bar_->setOpacity(kBarOpacity);
    bar_->stopAllActions();
    bar_->runAction(act::sequence({act::delay(0.3f), act::fadeOut(0.3f)}));
}

} // namespace engine
