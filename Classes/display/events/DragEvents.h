#pragma once

#include <string>

namespace engine {
class Touch;
}

// Drags that start in a menu and act on the farm. The menu only reports the finger; the ground finds what is under it.
namespace verdalune::core::events::gameplay_events {

struct CropSelectedToPlantEvent
{
    std::string cropKey;
};

struct SelectedCropMovedEvent
{
    const engine::Touch* touch = nullptr;
};

struct TreeMenuProductIconSelectedToPlantEvent
{
    std::string fruitKey;
};

struct TreeMenuProductIconMovedEvent
{
    const engine::Touch* touch = nullptr;
};

struct HarvestHandMovedEvent
{
    const engine::Touch* touch = nullptr;
};

struct ReviveWandMovedEvent
{
    const engine::Touch* touch = nullptr;
};

struct AnimalFeedTouchMoved
{
    const engine::Touch* touch = nullptr;
    std::string productKey; ///< What the animal is to make, not what it eats.
};

struct AnimalHarvestTouchMoved
{
    const engine::Touch* touch = nullptr;
};

/// An item or an animal has left the shop under a finger.
struct BuildingSelectedToPlaceEvent
{
    std::string itemKey;
};

struct BuildingPlacementTouchMovedEvent
{
    const engine::Touch* touch = nullptr;
};

struct BuildingPlacementTouchEndedEvent
{
    const engine::Touch* touch = nullptr;
    bool cancelled = false; ///< The system took the touch away: the player has chosen no spot.
};

} // namespace verdalune::core::events::gameplay_events
