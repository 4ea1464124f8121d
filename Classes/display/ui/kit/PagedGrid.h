#pragma once

#include "display/ui/kit/Lists.h"

namespace verdalune::display::ui::kit {

/// Where cells go that fill one page after another, row by row, in a horizontal scroll view.
struct PagedGrid
{
    Grid page;
    std::size_t rows = 1;
    Size pageSize;

    /// The cells of the pages that `count` items take, which are whole and at least one.
    std::size_t cellsFor(std::size_t count) const { return pagesFor(count) * cellsPerPage(); }

    Size contentSizeFor(std::size_t count) const
    {
        return {pageSize.width * static_cast<float>(pagesFor(count)), pageSize.height};
    }

    Vec2 positionOf(std::size_t index) const
    {
        const std::size_t pageIndex = index / cellsPerPage();
        const Vec2 topLeft{pageSize.width * static_cast<float>(pageIndex), pageSize.height};
        return topLeft + page.offsetOf(index % cellsPerPage());
    }

    std::size_t cellsPerPage() const { return rows * page.columns; }

    std::size_t pagesFor(std::size_t count) const
    {
        return std::max<std::size_t>(1, (count + cellsPerPage() - 1) / cellsPerPage());
    }
};

} // namespace verdalune::display::ui::kit
