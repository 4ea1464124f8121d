#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui::kit {

/// A small menu that is pinned to a point of the farm. It follows that point when the camera moves, and closes when it
/// leaves the screen or the player touches the ground.
class BuildingMenu : public Node, protected EventListener
{
public:
    /// Pins the menu to a screen point, which from then on moves with `anchor`. The menu starts from its resting look,
    /// whatever it was doing.
    void openMenu(Vec2 point, const Node* anchor);
    /// Does nothing unless the menu is open.
    void closeMenu();

    /// False from the moment it starts to close.
    bool isOpen() const { return anchor_ != nullptr; }
    /// Whether the menu is open and on the screen, and so takes touches.
    bool isActive() const { return isOpen() && isShown(); }
    /// What the menu covers of the screen once it has finished opening.
    Rect restingBox();

protected:
    enum class Transition
    {
        POP,
        FADE, ///< and closes without a sound
        NONE,
    };

    enum class OffScreen
    {
        CLOSES,
        STAYS_OPEN,
    };

    /// Whether the menu keeps to its point while it opens. It never closes for the camera before it is fully open,
    /// since the camera may still be sliding it onto the screen.
    enum class WhileOpening
    {
        FOLLOWS,
        HOLDS_STILL,
    };

    explicit BuildingMenu(Transition transition, OffScreen offScreen = OffScreen::CLOSES,
                          WhileOpening whileOpening = WhileOpening::FOLLOWS);

    /// Closes at once and without a sound.
    void vanish();

    virtual void onOpening() {}
    virtual void onClosing() {}
    /// The point that the menu is pinned to, given the one it is opened at; both in the anchor's coordinates.
    virtual Vec2 pinFor(Vec2 point) const { return point; }
    virtual void placeAt(Vec2 pin) { setPosition(pin); }

private:
    engine::Action opening();
    engine::Action closing() const;
    void onCameraChange();

    Transition transition_;
    OffScreen offScreen_;
    WhileOpening whileOpening_;
    WeakRef<const Node> anchor_;
    Vec2 anchorPoint_;
};

/// How far a box has to move to lie on the screen. Where it is too large, the right and the top edge win.
Vec2 offsetIntoScreen(const Rect& box);

} // namespace verdalune::display::ui::kit
