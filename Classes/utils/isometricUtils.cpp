/*
 * Converts between grid cells, map points and the nearest cell position.
 */
#include "utils/isometricUtils.h"

#include <cmath>

namespace verdalune::utils::isometricUtils {

namespace {

constexpr int kCellWidth = 64;
constexpr int kCellHeight = 32;
constexpr int kHalfWidth = kCellWidth / 2;
constexpr int kHalfHeight = kCellHeight / 2;

} // namespace

engine::Vec2 gridToPixel(int row, int column)
{
    // Row 2, column 3 gives x = 32 * 1 + 32 = 64 and y = 64 + 32 = 96.
    const int x = kHalfWidth * (column - row) + kHalfWidth;
    return {x, kCellHeight * row + x / 2};
}

engine::Vec2 pixelToGrid(int x, int y)
{
    const int alongRows = (2 * y - x) / 2;
    // Flooring a fraction keeps negative points in the right cell, where integer division would
    // round them towards cell 0.
    return {std::floor(static_cast<double>(alongRows) / kCellHeight),
            std::floor(static_cast<double>(x + alongRows - kHalfWidth) / kHalfWidth)};
}

engine::Vec2 snapToGrid(engine::Vec2 point)
{
    // Every other line of cells is shifted by half a cell.
    const long line = std::lround(point.y / kHalfHeight);
    const float shift = line % 2 != 0 ? kHalfWidth : 0;
    return {shift + kCellWidth * std::round((point.x - shift) / kCellWidth), kHalfHeight * line};
}

} // namespace verdalune::utils::isometricUtils
