/*
 * Converts between grid cells and map points, and puts building nodes in their place. A new node
 * passes through addBuildingNode, which gives it its item and look before standAt records where it
 * stands. showAt moves and mirrors the node but leaves its gridRect, flipped flag and z alone, so
 * the recorded place outlasts a mere display elsewhere.
 */
#include "display/ground/Grid.h"

#include "core/events/CameraEvents.h"
#include "display/GroundBuilding.h"
#include "engine/scene/Director.h"
#include "utils/isometricUtils.h"

namespace verdalune::display {

using namespace utils::isometricUtils;

Vec2 pixelOf(Cell cell)
{
    return gridToPixel(cell.x, cell.y);
}

Cell nearestCell(Vec2 mapPoint)
{
    const Vec2 snapped = snapToGrid(mapPoint);
    const Vec2 cell = pixelToGrid(static_cast<int>(snapped.x), static_cast<int>(snapped.y));
    return {static_cast<int>(cell.x), static_cast<int>(cell.y)};
}

Cell cellOf(const Rect& footprint)
{
    return {static_cast<int>(footprint.x), static_cast<int>(footprint.y)};
}

Rect footprintOf(const data::GdItem& item, Cell cell, bool flipped)
{
    const Size cells = item.descriptor.gridSize;
    return {Vec2(cell.x, cell.y), flipped ? Size(cells.height, cells.width) : cells};
}

int depthAt(float y)
{
    return static_cast<int>(10000 - y);
}

// Sorts a larger building as if its foot were 16 higher for each cell beyond the first. Size 3 at
// y 300 counts as 332, which gives z 9668, behind a size 1 building at the same y with 9700.
int getBuildingZOrder(float y, int size)
{
    return depthAt(y + static_cast<float>(16 * (size - 1)));
}

void showAt(GroundBuilding& building, Cell cell, bool flipped)
{
    building.stopActions(GroundBuilding::kHopTag); // The rest of a hop would take it off the grid.
    building.setPosition(pixelOf(cell));
    building.setScaleX(flipped ? -1 : 1);
}

void standAt(GroundBuilding& building, Cell cell, bool flipped)
{
    showAt(building, cell, flipped);
    building.flipped = flipped;
    building.gridRect = footprintOf(*building.item, cell, flipped);
    // Must follow showAt, because the depth is taken from the position set there.
    building.setZOrder(
        getBuildingZOrder(building.position().y, static_cast<int>(building.item->descriptor.gridSize.width)));
}

GroundBuilding& addBuildingNode(Node& layer, const data::GdItem& item, Cell cell, bool flipped)
{
    GroundBuilding& building = *create<GroundBuilding>();
    // Set before standAt, which reads the item for footprint and depth. The node keeps a pointer,
    // so the item must outlive it.
    building.item = &item;
    building.setName(item.id);
    building.setCurrentDesc(item.descriptor);
    if (item.type == data::GD_ITEM_TYPE::PROP)
        building.setAnimation("animation");
    standAt(building, cell, flipped);
    return *layer.addChild(&building);
}

void scrollAtScreenBorder(const Touch& touch)
{
    constexpr float kBorder = 160;
    // With an extent of 1000, 159 gives -1, 160 to 840 give 0, and 841 gives 1.
    const auto direction = [](float at, float extent) { return at < kBorder ? -1 : at > extent - kBorder ? 1 : 0; };
    const Size screen = engine::Director::instance().designSize();
    const Vec2 finger = touch.locationInView();
    const events::BuildingPlacementReachedScreenBorderEvent border{direction(finger.x, screen.width),
                                                                   direction(finger.y, screen.height)};
    if (border.dirX != 0 || border.dirY != 0)
        dispatchEvent(border);
}

} // namespace verdalune::display
