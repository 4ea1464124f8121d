#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

namespace verdalune::core::events::gameplay_events {

/// The player tapped a building of the own farm. Both points are on the screen.
struct BuildingClickedEvent
{
    unsigned buildingId = 0;
    engine::Vec2 menuPosition;  ///< The centre of the building's touch polygon.
    engine::Vec2 touchPosition; ///< The building's hotspot.
    engine::Node* buildingNode = nullptr;
};

} // namespace verdalune::core::events::gameplay_events
