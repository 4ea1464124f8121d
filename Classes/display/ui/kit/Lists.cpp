/*
 * Sets up scroll views and places their items on a grid. Offsets run down from the content's
 * top-left corner, so layOut sizes the content first and then adds its height to each offset.
 */
#include "display/ui/kit/Lists.h"

namespace verdalune::display::ui::kit {

ScrollView* scrollArea(Node& parent, const Rect& area, ScrollView::Axis axis)
{
    auto* view = parent.add<ScrollView>(area.size(), axis);
    view->setPosition(area.origin());
    view->setBounces(true);
    view->setShowsBar(false);
    view->setSwallowsTouches(false);
    return view;
}

Vec2 Grid::offsetOf(std::size_t index) const
{
    // Columns must be at least 1. With 3 columns, index 4 is column 1, row 1.
    const Vec2 cell(index % columns, index / columns);
    return {first.x + cell.x * pitch.x, -first.y - cell.y * pitch.y};
}

void layOut(ScrollView& view, const Grid& grid)
{
    const auto& children = view.content().children();
    layOut(view, grid, {children.begin(), children.end()});
}

void layOut(ScrollView& view, const Grid& grid, const std::vector<Node*>& items)
{
    // This changes only the content's height; the items themselves stay spaced by the pitch.
    const float rowHeight = grid.rowHeight > 0 ? grid.rowHeight : grid.pitch.y;
    const float height = static_cast<float>(grid.rowsFor(items.size())) * rowHeight;
    view.setContentSize({view.size().width, std::max(height, grid.minimumHeight)});
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i]->setPosition(Vec2(0, view.contentSize().height) + grid.offsetOf(i));
}

} // namespace verdalune::display::ui::kit
