/*
 * Opens and closes a menu with transitions and can make it take every touch while it is active.
 * The open flag changes as the closing transition is started, so a menu on its way out already
 * lets touches pass.
 */
#include "display/Menu.h"

#include "display/ui/transitions.h"

namespace verdalune::display {

void Menu::openMenu()
{
    isOpen_ = true;
    setVisible(true);
    ui::transitions::runInTransitionMenu(this);
}

void Menu::closeMenu()
{
    isOpen_ = false;
    ui::transitions::runOutTransitionMenu(this);
}

void Menu::takeAllTouches(OutsideTouch outside)
{
    const auto began = [this, outside](const Touch& touch) {
        if (!isActive())
            return false;
        if (outside == OutsideTouch::CLOSES_ON_PRESS && !touch.isWheel() && isOutside(touch.location()))
            closeMenu();
        // The press that closes the menu is swallowed too, so it doesn't act on what lies beneath.
        return true;
    };
    const auto ended = [this, outside](const Touch& touch) {
        if (outside == OutsideTouch::CLOSES_ON_RELEASE && isActive() && isOutside(touch.startLocation()) &&
            isOutside(touch.location()))
            closeMenu();
    };
    addTouchListener({.began = began, .ended = ended});
}

bool Menu::isOutside(Vec2 point) const
{
    return !(background_ ? getBackCascadeBoundingBox() : cascadeBox()).contains(point);
}

} // namespace verdalune::display
