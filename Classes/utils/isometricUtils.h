#pragma once

#include "engine/base/Geometry.h"

/// The arithmetic of the map's grid, whose cells are diamonds of 64 by 32 design units.
namespace verdalune::utils::isometricUtils {

engine::Vec2 gridToPixel(int row, int column);

/// The cell under a point of the map, as (row, column).
engine::Vec2 pixelToGrid(int x, int y);

/// The nearest cell position.
engine::Vec2 snapToGrid(engine::Vec2 point);

} // namespace verdalune::utils::isometricUtils
