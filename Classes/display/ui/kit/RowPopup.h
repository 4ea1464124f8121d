#pragma once

#include "display/ui/Align.h"

namespace verdalune::display::ui::kit {

/// Holds the one `PopupMenu` that a menu shows beside a tapped row. Add it to the menu last, so that it lies on top.
/// The popup goes once an entry has run, or when a touch lands anywhere but on its buttons.
class RowPopup : public Node
{
public:
    struct Entry
    {
        std::string labelId;
        std::function<void()> action;
        bool enabled = true;
        bool needsSecondTap = false;
    };

    enum class Arrow
    {
        LEFT,
        RIGHT,
    };

    /// Which edge of the popup lies how far inside the same edge of the row.
    struct Inset
    {
        Align::INSET_SIDE side;
        float gap;
    };

    RowPopup();

    /// Replaces the present popup by one that is level with the row.
    void open(const Node& row, const std::vector<Entry>& entries, float width, Arrow arrow,
              Inset inset = {Align::LEFT, 100});
    /// Has the present popup go when the view has scrolled that far from where it is now.
    void closeWhenScrolled(ScrollView& view, float distance);
    void close() { removeAllChildren(); }
    bool isOpen() const { return !children().empty(); }
};

} // namespace verdalune::display::ui::kit
