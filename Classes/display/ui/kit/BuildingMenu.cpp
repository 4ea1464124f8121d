/*
 * Pins a menu to a point of the farm, plays its opening and closing, and keeps it on its point as
 * the camera moves. The anchor doubles as the open state: openMenu() sets it and vanish() clears
 * it. The pin is stored in the anchor's coordinates and turned back into world coordinates at a
 * camera change, which is how the menu follows. Opening and closing share one action tag, so
 * either can cut the other short, and an open menu that has a tagged action is still opening.
 */
#include "display/ui/kit/BuildingMenu.h"

#include "Game.h"
#include "core/events/CameraEvents.h"
#include "core/events/GroundEvents.h"
#include "display/ui/kit/Nodes.h"

namespace verdalune::display::ui::kit {
namespace {

constexpr int kTransitionTag = 3003;
constexpr float kPopSeconds = 0.3f;
constexpr float kFadeSeconds = 0.2f;
/// A menu that was moved to the very edge is still on the screen.
constexpr float kEdgeTolerance = 1;

} // namespace

BuildingMenu::BuildingMenu(Transition transition, OffScreen offScreen, WhileOpening whileOpening)
    : transition_(transition), offScreen_(offScreen), whileOpening_(whileOpening)
{
    setVisible(false);
    addListener<events::GROUND_CLICKED>([this] { closeMenu(); });
    addListener<events::CAMERA_MOVED_OR_ZOOMED>([this] { onCameraChange(); });
}

void BuildingMenu::openMenu(Vec2 point, const Node* anchor)
{
    stopActions(kTransitionTag);
    setVisible(true);
    setScale(1);
    setOpacity(255);
    anchor_ = anchor;
    anchorPoint_ = pinFor(anchor->toLocal(point));
    // Runs before placeAt(), so whatever an override changes in the menu is settled by the time it
    // is placed.
    onOpening();
    placeAt(anchor->toWorld(anchorPoint_));
    runAction(opening(), kTransitionTag);
}

void BuildingMenu::closeMenu()
{
    if (!isOpen())
        return;
    // This clears the anchor first, so the menu already counts as closed while its transition
    // plays, and another call returns at once. It also hides the menu, so a transition has to show
    // it again to be seen.
    vanish();
    if (transition_ != Transition::NONE) {
        setVisible(true);
        runAction(act::sequence({closing(), act::hide()}), kTransitionTag);
    }
    onClosing();
    if (transition_ != Transition::FADE)
        playCancel();
}

void BuildingMenu::vanish()
{
    anchor_ = nullptr;
    stopActions(kTransitionTag);
    setVisible(false);
}

// A menu that pops open starts at scale 0, where its box would be empty, so the box is measured at
// full scale and the current scale is then put back.
Rect BuildingMenu::restingBox()
{
    const float scale = scaleX();
    setScale(1);
    const Rect box = cascadeBox();
    setScale(scale);
    return box;
}

engine::Action BuildingMenu::opening()
{
    switch (transition_) {
    case Transition::POP: setScale(0); return act::scaleTo(kPopSeconds, 1, ease::backOut);
    // The delay stretches the action from 0.2 to 0.3 seconds, so the menu counts as opening for as
    // long as with a pop.
    case Transition::FADE: setOpacity(0); return act::spawn({act::fadeIn(kFadeSeconds), act::delay(kPopSeconds)});
    case Transition::NONE: break;
    }
    // Without a transition the delay still holds the tag, which keeps onCameraChange() from
    // closing the menu in its first 0.3 seconds.
    return act::delay(kPopSeconds);
}

engine::Action BuildingMenu::closing() const
{
    if (transition_ == Transition::FADE)
        return act::fadeOut(kFadeSeconds);
    return act::spawn(
        {act::scaleTo(kPopSeconds, 0, ease::in(2)), act::sequence({act::delay(0.1f), act::fadeOut(0.1f)})});
}

void BuildingMenu::onCameraChange()
{
    const bool isOpening = hasAction(kTransitionTag);
    if (!isOpen() || (isOpening && whileOpening_ == WhileOpening::HOLDS_STILL))
        return;
    placeAt(anchor_->toWorld(anchorPoint_));
    // While the menu opens, the camera may still be sliding the farm, and the menu with it, onto the screen.
    if (!isOpening && offScreen_ == OffScreen::CLOSES && offsetIntoScreen(cascadeBox()).length() > kEdgeTolerance)
        closeMenu();
}

Vec2 offsetIntoScreen(const Rect& box)
{
    const auto along = [](float low, float high, float limit) {
        // With a limit of 600, a span from 550 to 650 gives -50, one from -20 to 80 gives 20, and
        // one from 10 to 90 gives 0.
        return high > limit ? limit - high : std::max(-low, 0.f);
    };
    return {along(box.x, box.maxX(), screenWidth()), along(box.y, box.maxY(), Game::kDesignHeight)};
}

} // namespace verdalune::display::ui::kit
