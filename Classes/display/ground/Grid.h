#pragma once

#include "display/Shorthands.h"

namespace verdalune::data {
struct GdItem;
}

/// Where things stand on a farm's isometric map, and which of them is in front.
namespace verdalune::display {

class GroundBuilding;

/// A cell of the grid: x runs up and to the left, y up and to the right.
struct Cell
{
    int x = 0;
    int y = 0;

    bool operator==(const Cell&) const = default;
};

// What floats above everything that stands on the map.
constexpr int kPreviewZ = 10000;
constexpr int kBadgeZ = 10001;
constexpr int kEditArrowZ = 10002;

/// A touch that travels this far is no tap.
constexpr float kTapTravel = 50;

/// The cell's bottom vertex on the map.
Vec2 pixelOf(Cell cell);
Cell nearestCell(Vec2 mapPoint);
/// The cell that a footprint starts at.
Cell cellOf(const Rect& footprint);
Rect footprintOf(const data::GdItem& item, Cell cell, bool flipped);

/// The z of something whose foot is at this height on the map.
int depthAt(float y);
int getBuildingZOrder(float y, int size);

/// Shows a building at a cell without making that its place.
void showAt(GroundBuilding& building, Cell cell, bool flipped);
/// Makes a cell the place of a building: its position, mirroring, footprint and depth.
void standAt(GroundBuilding& building, Cell cell, bool flipped);
/// Adds the node of an item, with the item's own look, to a ground's layer.
GroundBuilding& addBuildingNode(Node& layer, const data::GdItem& item, Cell cell, bool flipped);

/// Has the camera scroll when a finger that drags a building is near an edge of the screen.
void scrollAtScreenBorder(const Touch& touch);

} // namespace verdalune::display
