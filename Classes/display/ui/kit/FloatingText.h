#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui::kit {

/// A short text that rises from a point and fades. It is hidden between times.
class FloatingText : public Node
{
public:
    FloatingText();

    /// Starts from a screen point, moved sideways where the text would leave the screen.
    void show(const std::string& shapedText, Vec2 point);
    void hide();
    Label& label() const { return *label_; }

    /// `confirmTap` for a menu that shows the request to tap again on a text of its own.
    bool confirmTap(Node& control);

private:
    Label* label_;
};

/// How much room a flashed text takes, for placing it clear of what stands beside it.
Size flashSize(const std::string& raw);

/// Where the request to tap again shows for a control: at its middle, moved sideways as far as the text needs to stay
/// clear of the edges of the frame that holds the control.
Vec2 confirmPoint(const Node& control);

} // namespace verdalune::display::ui::kit
