#pragma once

#include "display/Menu.h"

namespace verdalune::display::ui {

/// The base of the two windows that spring up in the room left of the open chat panel. Touches beside the window go to
/// what lies behind it, and it closes when the player leaves the clan.
class DonationPopup : public Menu, private EventListener
{
public:
    void openMenu() override;
    void closeMenu() override;

protected:
    /// Call it once the window is built on its back plate.
    void standOn(Node* back);
    /// What the close button does.
    void cancel();

private:
    void scaleBetween(float from, float to, float seconds, engine::Ease curve);
};

} // namespace verdalune::display::ui
