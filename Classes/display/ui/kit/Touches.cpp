/*
 * Gives any node the behaviour of a control. onTap() shares one Tap among the listener's
 * callbacks: began() shows the press, moved() may drop it, and ended() restores the look before it
 * acts. Drags are passed on to the scroll view around the control. confirmTap() adds a second
 * step, whose armed state is kept as a tagged action on the node itself.
 */
#include "display/ui/kit/Touches.h"

#include "display/events/PopupMessages.h"
#include "display/ui/kit/FloatingText.h"
#include "display/ui/kit/Nodes.h"
#include "engine/widgets/ScrollView.h"

namespace verdalune::display::ui::kit {
namespace {

// A control counts as armed while an action with kArmedTag is on it; kPulseTag marks the pulse, so
// other actions on the control need other tags.
constexpr int kArmedTag = 1001;
constexpr int kPulseTag = 2002;
constexpr float kConfirmSeconds = 2;

/// One control's answer to the finger that is on it.
class Tap
{
public:
    Tap(Node& control, std::function<void()> action, Press press)
        : control_(control), action_(std::move(action)), press_(std::move(press))
    {
    }

    bool began(const Touch& touch)
    {
        if (touch.isWheel() || !hits(control_, touch.location()) || (press_.when && !press_.when()))
            return false;
        if (ScrollView* view = ScrollView::around(control_))
            view->beginDrag(touch);
        showPressed();
        if (press_.onPressed)
            press_.onPressed();
        if (press_.actsAtOnce)
            action_();
        return true;
    }

    void moved(const Touch& touch)
    {
        if (ScrollView* view = ScrollView::around(control_)) {
            view->continueDrag(touch);
            // Dropping the press here makes ended() skip the action even if the finger comes back
            // to the control.
            if (hasScrolled(*view))
                showResting();
        }
    }

    void ended(const Touch& touch)
    {
        // Read first, because cancelled() clears it. The look is restored before the action, which
        // may remove the control.
        const bool wasPressed = isPressed_;
        cancelled(touch);
        if (wasPressed && !press_.actsAtOnce && touch.travel() < press_.slop && hits(control_, touch.location()))
            action_();
    }

    void cancelled(const Touch& touch)
    {
        if (ScrollView* view = ScrollView::around(control_))
            view->endDrag(touch);
        showResting();
    }

private:
    /// A control with a slop of its own decides by that alone.
    bool hasScrolled(const ScrollView& view) const { return std::isinf(press_.slop) && view.hasDragged(); }

    void showPressed()
    {
        // A second finger must not store the greyed colour and the shrunken scale as the resting
        // ones.
        if (std::exchange(isPressed_, true))
            return;
        restingColor_ = control_.color();
        if (press_.greys) {
            control_.setCascadeColor(true);
            control_.setColor(restingColor_ * colors::kGrey);
        }
        // A pulse, or any other action, is in charge of the scale.
        restingScale_ =
            control_.hasActions() ? std::nullopt : std::optional(Vec2(control_.scaleX(), control_.scaleY()));
        scaleBy(press_.scale);
    }

    void showResting()
    {
        if (!std::exchange(isPressed_, false))
            return;
        if (press_.greys)
            control_.setColor(restingColor_);
        scaleBy(1);
    }

    // Works from the stored resting scale, so factors do not pile up: 0.8 pressed by 0.9 shows
    // 0.72, and a factor of 1 brings back 0.8. A press scale of 1 leaves the scale alone
    // altogether.
    void scaleBy(float factor)
    {
        if (restingScale_ && press_.scale != 1)
            control_.setScale(restingScale_->x * factor, restingScale_->y * factor);
    }

    Node& control_;
    std::function<void()> action_;
    Press press_;
    bool isPressed_ = false;
    Color restingColor_;
    std::optional<Vec2> restingScale_;
};

} // namespace

bool hits(const Node& node, Vec2 point)
{
    return node.isShown() && node.cascadeBox().contains(point) && node.isUnclippedAt(point);
}

void onTap(Node& control, std::function<void()> action, Press press)
{
    // Taken out before press is moved into the Tap.
    const bool swallows = press.swallows;
    const auto tap = std::make_shared<Tap>(control, std::move(action), std::move(press));
    control.addTouchListener({.began = [tap](const Touch& touch) { return tap->began(touch); },
                              .moved = [tap](const Touch& touch) { tap->moved(touch); },
                              .ended = [tap](const Touch& touch) { tap->ended(touch); },
                              .cancelled = [tap](const Touch& touch) { tap->cancelled(touch); },
                              .swallows = swallows});
}

void onRowTap(Node& row, float slop, std::function<void()> action)
{
    onTap(row, std::move(action), {.scale = 1, .greys = false, .slop = slop, .swallows = false});
}

void whileHeld(Node& node, std::function<void()> show, std::function<void()> hide)
{
    const auto began = [&node, show = std::move(show)](const Touch& touch) {
        if (touch.isWheel() || !hits(node, touch.location()))
            return false;
        show();
        return true;
    };
    // hide runs on a lift anywhere and on a cancelled touch, but not for a landing that was
    // refused.
    const auto lifted = [hide = std::move(hide)](const Touch&) { hide(); };
    node.addTouchListener({.began = began, .ended = lifted, .cancelled = lifted, .swallows = false});
}

engine::Action pulsing(Pulse pulse, float restingScale)
{
    return act::forever(act::sequence(
        {act::scaleTo(pulse.seconds, pulse.scale * restingScale), act::scaleTo(pulse.seconds, restingScale)}));
}

bool confirmTap(Node& control, Pulse pulse)
{
    if (isArmed(control)) {
        disarm(control);
        return true;
    }
    arm(control, pulse);
    dispatchEvent(messages::ShowRainbowConsumeConfirm{confirmPoint(control)});
    return false;
}

void arm(Node& control, Pulse pulse)
{
    // Starts afresh, so arming an armed control restarts its two seconds instead of adding a
    // second timer and pulse.
    disarm(control);
    if (pulse.scale != 1)
        control.runAction(pulsing(pulse), kPulseTag);
    control.runAction(act::after(kConfirmSeconds, [&control] { disarm(control); }), kArmedTag);
}

bool isArmed(const Node& control)
{
    return control.hasAction(kArmedTag);
}

void disarm(Node& control)
{
    // The pulse may stop halfway, so the scale goes back to 1, which is also the resting scale
    // arm() pulses around. Without a pulse the control's own scale is left alone.
    if (control.hasAction(kPulseTag))
        control.setScale(1);
    control.stopActions(kArmedTag);
    control.stopActions(kPulseTag);
}

void onConfirmedTap(Node& control, std::function<void()> action, Pulse pulse, Press press)
{
    const auto confirm = [&control, pulse, action = std::move(action)] {
        if (confirmTap(control, pulse))
            action();
    };
    onTap(control, confirm, std::move(press));
}

} // namespace verdalune::display::ui::kit
