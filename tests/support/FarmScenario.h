#pragma once

#include "display/Ground.h"
#include "display/GroundBuilding.h"
#include "display/TouchPanZoomLayer.h"
#include "display/ground/Grid.h"
#include "support/GameScenario.h"

namespace support {

/// A game scenario that knows its way about the farm on the screen.
class FarmScenario : public GameScenario
{
protected:
    using Cell = verdalune::display::Cell;
    using GroundBuilding = verdalune::display::GroundBuilding;

    explicit FarmScenario(engine::Size frameSize = {1138, 640}) : GameScenario(frameSize) {}

    verdalune::display::Ground& ground() const;
    verdalune::display::TouchPanZoomLayer& camera() const;

    /// The shown building whose footprint starts at a cell, on the own or a visited farm. Throws when there is none.
    GroundBuilding& buildingAt(Cell cell) const;
    /// The first shown building of an item. Throws when there is none.
    GroundBuilding& building(const std::string& itemKey) const;

    /// Where a cell's bottom vertex is on the screen.
    engine::Vec2 screenPointOf(Cell cell) const;
    /// The middle of a building's footprint on the screen: a point that nothing low beside it covers.
    static engine::Vec2 on(const GroundBuilding& building);
    engine::Vec2 on(Cell cell) const { return on(buildingAt(cell)); }

    /// Puts a cell in the middle of the screen, as far as the map's edges allow.
    void lookAt(Cell cell, float zoom = 1);
};

} // namespace support
