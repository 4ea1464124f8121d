#pragma once

#include "display/Shorthands.h"
#include "engine/widgets/ScrollView.h"

namespace verdalune::display::ui::kit {

/// A scroll view as the menus have them: bouncing, without a bar, and letting the menu see its touches. Controls in
/// it made with `onTap` or `onRowTap` take no touch where they are scrolled out of sight.
ScrollView* scrollArea(Node& parent, const Rect& area, ScrollView::Axis axis = ScrollView::Axis::VERTICAL);

/// Where the items of a list or a grid go, counted from the top of a scroll view's content.
struct Grid
{
    Vec2 first; ///< the first item's x, and how far below the top it lies
    Vec2 pitch; ///< from one column to the next (negative runs to the left), and from one row down to the next
    std::size_t columns = 1;
    float rowHeight = 0; ///< the content's height for each row; the pitch when 0
    float minimumHeight = 0;

    std::size_t rowsFor(std::size_t count) const { return (count + columns - 1) / columns; }
    /// The place of an item relative to the top-left corner.
    Vec2 offsetOf(std::size_t index) const;
};

/// Sizes the view's content for all its children and puts them on the grid in their order. Short content stays at the
/// top.
void layOut(ScrollView& view, const Grid& grid);
/// The same for some of the children.
void layOut(ScrollView& view, const Grid& grid, const std::vector<Node*>& items);

} // namespace verdalune::display::ui::kit
