/*
 * Turns touches on a menu into dragging one picture out of it. One finger is followed from press
 * to lift, and the owner's steps decide whether a press counts, when it picks something up and
 * what happens on the way and at the end. carry() and drop() are for those steps to call; carry()
 * reads the finger's place, so it needs a touch in progress.
 */
#include "display/ui/kit/DragOut.h"

#include "display/ui/kit/Nodes.h"

namespace verdalune::display::ui::kit {
namespace {

constexpr float kBeat = 0.075f;
constexpr Vec2 kHop{0, 30};

} // namespace

void DragOut::attach(Node& menu, Steps steps)
{
    menu_ = &menu;
    steps_ = std::move(steps);
    menu.addTouchListener({.began = [this](const Touch& touch) { return began(touch); },
                           .moved = [this](const Touch& touch) { moved(touch); },
                           .ended = [this](const Touch& touch) { lifted(touch); },
                           .cancelled = [this](const Touch& touch) { lifted(touch); }});
}

Sprite* DragOut::carry(const std::string& path)
{
    // The picture hangs on the menu's parent, so that it does not move or vanish with the menu
    // itself.
    Node& layer = *menu_->parent();
    carried_ = sprite(layer, path, layer.toLocal(finger_->location()));
    carried_->setScale(0);
    carried_->runAction(act::scaleTo(0.2f, 1, ease::backOut));
    return carried_;
}

void DragOut::drop()
{
    phase_ = Phase::DROPPED;
    // Empties carried_ before removing the picture, so a drop() by a step and the one in lifted()
    // can both run.
    if (Sprite* picture = std::exchange(carried_, nullptr))
        picture->removeFromParent();
}

bool DragOut::began(const Touch& touch)
{
    // A further finger is claimed but not followed, since moved() and lifted() ignore a touch
    // other than the first.
    if (finger_)
        return true;
    if (touch.isWheel() || !steps_.pressed(touch))
        return false;
    finger_ = &touch;
    phase_ = Phase::PRESSED;
    return true;
}

void DragOut::moved(const Touch& touch)
{
    if (&touch != finger_)
        return;
    if (phase_ == Phase::DRAGGING) {
        if (carried_)
            carried_->setPosition(carried_->parent()->toLocal(touch.location()));
        steps_.dragged(touch);
    } else if (phase_ == Phase::PRESSED) {
        // The step may already drop what it picks up.
        if (steps_.picksUp(touch) && phase_ == Phase::PRESSED)
            phase_ = Phase::DRAGGING;
    }
}

void DragOut::lifted(const Touch& touch)
{
    if (&touch != finger_)
        return;
    // Read before drop(), which changes the phase and would make a plain press look like a drag. A
    // drag that a step has already dropped still counts as one.
    const bool hasDragged = phase_ != Phase::PRESSED;
    drop();
    // Cleared before the last step runs, so that step finds the drag already over.
    finger_ = nullptr;
    steps_.released(hasDragged);
}

void squash(Node& icon)
{
    icon.runAction(
        act::sequence({act::scaleTo(kBeat, Vec2(1.2f, 0.8f), ease::sineIn),
                       act::scaleTo(kBeat, Vec2(0.8f, 1.2f), ease::sineOut), act::scaleTo(kBeat, 1, ease::sineOut)}));
}

void squashAndHop(Node& icon)
{
    squash(icon);
    icon.runAction(act::sequence(
        {act::delay(kBeat), act::moveBy(kBeat, kHop, ease::sineOut), act::moveBy(kBeat, -kHop, ease::sineIn)}));
}

} // namespace verdalune::display::ui::kit
