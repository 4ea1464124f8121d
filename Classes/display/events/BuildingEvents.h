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
    engine::Vec2 menuPosition;            ///< The centre of the building's touch polygon.
    engine::Vec2 touchPosition;           ///< The building's hotspot.
    engine::Node* buildingNode = nullptr; ///< The layer that the building stands in.
};

/// A finger came down on a coop, nearest to this one of its working animals.
struct AnimalClickedEvent
{
    unsigned buildingId = 0;
    int animalIndex = 0; ///< The animal's slot.
    engine::Vec2 worldPosition;
    engine::Node* animalNode = nullptr; ///< The layer that the coop stands in.
};

} // namespace verdalune::core::events::gameplay_events
