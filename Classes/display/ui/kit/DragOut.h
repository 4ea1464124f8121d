#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui::kit {

/// The gesture that takes something out of a menu: a finger lands on it, leaves it, travels and lifts. One finger is
/// followed at a time, and no other reaches the menu or the farm meanwhile. A cancelled touch counts as lifted.
///
/// Make it a member of the menu. The drag goes on when the menu closes under it.
class DragOut
{
public:
    struct Steps
    {
        /// Whether the menu takes the touch.
        std::function<bool(const Touch&)> pressed;
        /// Asked on every movement until it says that the drag has begun.
        std::function<bool(const Touch&)> picksUp;
        /// Every movement after that.
        std::function<void(const Touch&)> dragged;
        std::function<void(bool hasDragged)> released;
    };

    void attach(Node& menu, Steps steps);

    /// Puts a picture under the finger, beside the menu, until the finger lifts.
    Sprite* carry(const std::string& path);
    /// Removes the picture and ignores the finger's further movements.
    void drop();

private:
    bool began(const Touch& touch);
    void moved(const Touch& touch);
    void lifted(const Touch& touch);

    enum class Phase
    {
        PRESSED,
        DRAGGING,
        DROPPED,
    };

    Node* menu_ = nullptr;
    Steps steps_;
    Ref<const Touch> finger_;
    Phase phase_ = Phase::PRESSED;
    WeakRef<Sprite> carried_;
};

/// The start that an icon gives when it is picked up.
void squash(Node& icon);
void squashAndHop(Node& icon);

} // namespace verdalune::display::ui::kit
