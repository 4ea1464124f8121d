/*
 * Finds the ground, the camera and the buildings of the running game scene and turns grid cells
 * into points on the screen. Everything is looked up afresh on each call, so no reference is kept
 * from one scene to the next, but the game scene must be up. Cells become map pixels through
 * pixelOf(), and a node's toWorld() takes those to the screen.
 */
#include "support/FarmScenario.h"

#include "GameScene.h"

#include <stdexcept>

namespace support {

using namespace verdalune::display;

Ground& FarmScenario::ground() const
{
    return dynamic_cast<GameScene&>(stage.scene()).getGround();
}

TouchPanZoomLayer& FarmScenario::camera() const
{
    return *stage.shown<TouchPanZoomLayer>().at(0);
}

GroundBuilding& FarmScenario::buildingAt(Cell cell) const
{
    for (GroundBuilding* candidate : stage.shown<GroundBuilding>()) {
        // Buildings without an item are passed over before their footprint is compared.
        if (candidate->item && cellOf(candidate->gridRect) == cell)
            return *candidate;
    }
    throw std::runtime_error("no building at " + std::to_string(cell.x) + ", " + std::to_string(cell.y));
}

GroundBuilding& FarmScenario::building(const std::string& itemKey) const
{
    for (GroundBuilding* candidate : stage.shown<GroundBuilding>()) {
        if (candidate->isItem(itemKey))
            return *candidate;
    }
    throw std::runtime_error("no building is a " + itemKey);
}

Vec2 FarmScenario::screenPointOf(Cell cell) const
{
    return camera().toWorld(pixelOf(cell));
}

Vec2 FarmScenario::on(const GroundBuilding& building)
{
    const Rect& cells = building.gridRect;
    const Cell farCorner{static_cast<int>(cells.maxX()), static_cast<int>(cells.maxY())};
    // Opposite corners are turned into pixels first and averaged there, since a middle taken in
    // whole cells would lose the halves.
    return building.parent()->toWorld((pixelOf(cellOf(cells)) + pixelOf(farCorner)) / 2);
}

void FarmScenario::lookAt(Cell cell, float zoom)
{
    camera().setScale(zoom);
    // The scale has to be set first, because the offset depends on it. With a centre of (569,
    // 320), a zoom of 2 and the cell at pixel (100, 50), the position becomes (369, 220).
    camera().setPosition(camera().size().centre() - pixelOf(cell) * camera().scaleX());
    stage.step();
}

} // namespace support
