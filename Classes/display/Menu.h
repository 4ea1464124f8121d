#pragma once

#include "display/Shorthands.h"

namespace verdalune::display {

/// The base of every full-screen menu and modal popup. Each is built once, hidden, and then opened and closed; it
/// counts as open until it is first closed.
class Menu : public Node
{
public:
    /// A menu that has more to do when it opens or closes overrides these and calls them.
    virtual void openMenu();
    virtual void closeMenu();

    bool isOpen() const { return isOpen_; }
    /// Whether the menu is open and on the screen, and so takes touches.
    bool isActive() const { return isOpen_ && isShown(); }

    /// The screen box of the frame.
    Rect getBackCascadeBoundingBox() const { return background_->cascadeBox(); }
    /// Null when the menu has not named a frame.
    Node* background() const { return background_; }

protected:
    enum class OutsideTouch
    {
        IGNORED,
        CLOSES_ON_PRESS,
        CLOSES_ON_RELEASE, ///< when it also began outside
    };

    /// Names the menu's frame, which is one of its descendants.
    void setBackground(Node* background) { background_ = background; }

    /// Makes the menu swallow, while it is active, every touch that its controls leave. Outside is measured by the
    /// frame if there is one, else by the whole menu.
    void takeAllTouches(OutsideTouch outside = OutsideTouch::IGNORED);

private:
    bool isOutside(Vec2 point) const;

    Node* background_ = nullptr;
    bool isOpen_ = true;
};

} // namespace verdalune::display
