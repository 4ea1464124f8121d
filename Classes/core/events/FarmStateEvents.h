#pragma once

#include <string>

// Changes of the buildings, the land and what is produced on it.
namespace verdalune::core::events::gameplay_events {

/// A farm file was loaded.
struct GAME_LOADED
{};

struct BuildingRemovedEvent
{
    unsigned buildingId = 0;
};

struct BuildingStateChangedEvent
{
    unsigned buildingId = 0;
};

struct ExtentionUnlockedEvent
{
    int extensionId = 0;
};

struct AnimalPurchasedEvent
{
    std::string animalTypeKey;
};

struct AnimalRemovedEvent
{
    unsigned coopId = 0;
    int slot = 0;
};

struct FactoryProdcutReadyEvent
{
    unsigned factoryId = 0;
    std::string productKey;
    int finishTime = 0;
};

struct MinePlanReadyEvent
{
    int planId = 0;
};

/// The server told what a claimed mine run yielded.
struct MineRewardRecieved
{
    int planId = 0;
    int stone = 0;
    int iron = 0;
    int gold = 0;
};

} // namespace verdalune::core::events::gameplay_events
