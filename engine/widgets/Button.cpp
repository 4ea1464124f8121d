/*
 * Turns one finger's touch into a press with phases and, at the end, perhaps a click. The listener
 * sends a touch through `press`, `follow` and `release`; `isHeld_` says that a finger is being
 * followed, `isPressed_` that letting go now would click. Each step is also passed to the scroll
 * view around the button, which can count the touch as a drag and so spoil the click.
 */
#include "engine/widgets/Button.h"

#include "engine/scene/NineSlice.h"
#include "engine/widgets/ScrollView.h"

namespace engine {

Button::Button(const Picture* picture) : Sprite(picture)
{
    setCascadeColor(true);
    setCascadeOpacity(true);
    TouchListener& listener = addTouchListener({.moved = [this](const Touch& touch) { follow(touch); },
                                                .ended = [this](const Touch& touch) { release(touch, true); },
                                                .cancelled = [this](const Touch& touch) { release(touch, false); }});
    listener.began = [this, &listener](const Touch& touch) {
        // Read at each touch, so that `setSwallowsTouches` also works later.
        listener.swallows = swallows_;
        return press(touch);
    };
}

Button* Button::fromFile(const std::string& path)
{
    const Picture* picture = pictures::get(path);
    return picture ? create<Button>(picture) : nullptr;
}

void Button::setSlicedSize(Size size)
{
    isSliced_ = true;
    setSize(size);
}

void Button::draw(Renderer& renderer, const DrawState& state)
{
    if (!picture())
        return;
    const float scale = isPressed_ ? 1 + pressSwell_ : 1;
    // Keeps the centre in place: at a width of 100 and a swell of 0.06 the picture is shifted by
    // -3 and spans -3 to 103.
    const Vec2 shift = size().centre() * (1 - scale);
    const Transform toWorld = flipped(state.toWorld) * Transform{scale, 0, 0, scale, shift.x, shift.y};
    Paint paint = paintFor(state);
    if (!bright_)
        paint.shader = &Shader::grey();

    if (isSliced_)
        NineSlice::drawSliced(renderer, *picture(), toWorld, size(), paint);
    else
        renderer.drawPicturePart(*picture(), {Vec2(), picture()->size}, toWorld, contentBox(), paint);
}

void Button::onExit()
{
    // The rest of the touch will not come here, and the view would go on waiting for it.
    if (ScrollView* view = isHeld_ ? ScrollView::around(*this) : nullptr)
        view->endDrag(*touch_);
    isHeld_ = isPressed_ = false;
}

bool Button::isUnder(Vec2 point) const
{
    return contentBox().contains(toLocal(point));
}

bool Button::press(const Touch& touch)
{
    if (!enabled_ || !touchEnabled_ || isHeld_ || touch.isWheel() || !isShown() || !isUnder(touch.location()) ||
        !isUnclippedAt(touch.location()))
        return false;
    touch_ = &touch;
    isHeld_ = isPressed_ = true;
    if (ScrollView* view = ScrollView::around(*this))
        view->beginDrag(touch);
    report(Phase::BEGAN);
    return true;
}

void Button::follow(const Touch& touch)
{
    if (!isHeld_)
        return;
    ScrollView* view = ScrollView::around(*this);
    if (view)
        view->continueDrag(touch);
    // Sliding off and back on presses again, but not once the view counts the touch as a drag.
    isPressed_ = isUnder(touch.location()) && !(view && view->hasDragged());
    report(Phase::MOVED);
}

void Button::release(const Touch& touch, bool lifted)
{
    if (ScrollView* view = ScrollView::around(*this))
        view->endDrag(touch);
    // Settled before the flags are cleared and the handler hears of the release, so disabling the
    // button in that handler does not stop the click.
    const bool clicked = lifted && isPressed_ && enabled_;
    isHeld_ = isPressed_ = false;
    report(clicked ? Phase::ENDED : Phase::CANCELLED);
    // A copy is called, so the handler may replace itself while it runs.
    if (const auto handler = clickHandler_; clicked && handler)
        handler();
}

void Button::report(Phase phase) const
{
    if (const auto handler = touchHandler_)
        handler(phase);
}

} // namespace engine
