/*
 * Lets a finger slide from one control to another and act on the one it lifts from. Each control
 * keeps its ordinary kit::onTap, while the group listens to the same touches without swallowing
 * them. began() notes per touch id what the finger landed on, and ended() acts only if it lifts on
 * a different control.
 */
#include "display/ui/kit/TapGroup.h"

namespace verdalune::display::ui::kit {

TapGroup::TapGroup(Landing landing) : landing_(landing)
{
    // In front of the controls, which swallow their touches.
    setZOrder(1);
    addTouchListener({.began = [this](const Touch& touch) { return began(touch); },
                      .ended = [this](const Touch& touch) { ended(touch); },
                      .swallows = false});
}

void TapGroup::onTap(Node& control, std::function<void()> action, Press press)
{
    // The action is copied here before the next line moves it away.
    controls_.push_back({&control, action, press.when});
    kit::onTap(control, std::move(action), std::move(press));
}

const TapGroup::Control* TapGroup::controlAt(Vec2 point) const
{
    const auto found = std::ranges::find_if(controls_, [point](const Control& control) {
        return hits(*control.node, point) && (!control.when || control.when());
    });
    return found == controls_.end() ? nullptr : &*found;
}

bool TapGroup::began(const Touch& touch)
{
    const Control* control = landedOn_[touch.id()] = controlAt(touch.location());
    return isShown() && (control || landing_ == Landing::ANYWHERE);
}

void TapGroup::ended(const Touch& touch)
{
    // The control that was pressed sees to its own tap.
    const Control* control = controlAt(touch.location());
    if (control && control != landedOn_[touch.id()])
        control->action();
}

} // namespace verdalune::display::ui::kit
