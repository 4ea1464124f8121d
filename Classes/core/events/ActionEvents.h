#pragma once

#include <string>

// What the player has just done. Gameplay raises these after it has changed the farm.
namespace verdalune::core::events::gameplay_events {

struct ItemPurchasedEvent
{
    std::string itemKey;
};

/// A factory or a coop was added or sold.
struct NUMBER_OF_FACTORIES_CHANGED
{};
struct NUMBER_OF_GARDENS_CHANGED
{};
/// A construction was claimed or a coop was bought.
struct BUILDING_ADDED_ACHIEVMENT
{};

struct CropPlantedEvent
{
    unsigned fieldId = 0;
    std::string cropKey;
};

/// Raised for a garden's crop and also for a factory's product.
struct CropHarvestedEvent
{
    unsigned fieldId = 0;
    std::string cropKey;
};

/// A crop, fruit, animal product or factory product was collected.
struct ProductGenerateEvent
{
    std::string productKey;
    unsigned buildingId = 0;
    int amount = 0;
};

struct BuildTimeSkippedEvent
{
    unsigned buildingId = 0;
};

struct CropGrowTimeSkippedEvent
{
    unsigned fieldId = 0;
};

struct FruitGrowTimeSkippedEvent
{
    unsigned treeId = 0;
};

struct AnimalTimeSkippedEvent
{
    unsigned coopId = 0;
    int animalSlot = 0;
};

struct CurrentQuestSubmitedEvent
{
    int slotIndex = 0;
};

struct DAILY_QUEST_SUBMITED
{};

/// An action counted for a daily mission; the type is one of `data::daily_missions`.
struct DAILY_MISSION_ACCOMPLISHED
{
    int missionType = 0;
};

/// The daily missions arrived from the server.
struct DAILY_MISSION_UPDATED
{};

/// The counter of an achievement has just reached the target of this level.
struct AchievementUnlockedEvent
{
    int achievementId = 0;
};

struct AchievementRewardClaimedEvent
{
    int achievementId = 0;
};

struct PLAYER_PRODUCT_SOLD_IN_MARKET_AND_COIN_COLLECTED_BY_PLAYER
{};
/// Raised by the visited farm once the server has accepted the help.
struct OTHER_PLAYER_FARM_REVIVED
{};
struct JOINED_CLAN
{};
struct DONATED_PRODUCT
{};

} // namespace verdalune::core::events::gameplay_events

namespace verdalune::core::events::gameplay_messages {

/// A donated unit was accepted or discarded.
struct DonationHandled
{
    int donationSlotId = 0;
    bool claimed = false;
};

} // namespace verdalune::core::events::gameplay_messages
