#pragma once

#include <string>
#include <vector>

/// The plain records through which everything talks about the player's farm. Times are seconds of the game clock.
namespace verdalune::gameplay::CommonDataTypes {

/// Never the instance id of a building.
inline constexpr unsigned kNoBuilding = ~0U;

/// The items that the rules know by name.
inline constexpr const char* kGardenItem = "item_special_garden";
inline constexpr const char* kSiloItem = "item_special_silo";
inline constexpr const char* kStorageItem = "item_special_storage";
inline constexpr const char* kClanOfficeItem = "item_special_clan_office";
inline constexpr const char* kTownHallItem = "item_special_town_hall";
inline constexpr const char* kMineItem = "item_special_mine";
inline constexpr const char* kMarketItem = "item_special_market";

/// The product experience of a crop, fruit or good before the level of its ingredients is added.
inline constexpr int kBaseOutcomeXp = 10;

enum class CORE_RESOURCE_TYPE
{
    XP,
    COIN,
    GOLD,
    IRON,
    STONE,
    RAINBOW,
    REPUTATION,
    GOLDEN_EGG
};
enum class ANIMAL_STATE
{
    STARVING,
    WORKING,
    READY
};
enum class BUILDING_STATE
{
    UNDER_CONSTRUCTION,
    UNCLAIMED,
    IDLE,
    WORKING
};
enum class PRODUCT_COUNTING_METHOD
{
    PRIMARY_ONLY,
    WITH_RECEIVED
};
enum class GardenState
{
    EMPTY,
    GROWING,
    RIPE,
    WITHERED
};
enum class TreeState
{
    BARE,
    GROWING,
    RIPE
};
enum class MinePlanState
{
    NOT_RUNNING,
    RUNNING,
    READY
};
enum class OrderState
{
    PROCESSING,
    QUEUED,
    READY
};

/// One placed item: a garden plot, tree, factory, coop, decoration or special building.
struct Building
{
    unsigned instanceId = 0;
    std::string typeId;
    int buildStartTime = 0;
    int posX = 0;
    int posY = 0;
    bool flip = false;    ///< Mirrored: the width and height of its footprint are exchanged.
    bool claimed = false; ///< The player has accepted the finished construction.
};

/// One animal, identified by its coop and its slot (1 to 4).
struct WsAnimal
{
    std::string typeId;
    unsigned coopId = 0;
    std::string targetProduct; ///< Empty while it is starving.
    int slot = 0;
    ANIMAL_STATE state = ANIMAL_STATE::STARVING;
    int startTime = 0; ///< When it was fed or, once ready, when it was found ready.
    int outcomeXp = 0;
};

/// Units of one product in the silo or storage, or one line of a list of required products.
struct Resource
{
    std::string typeId;
    unsigned count = 0;

    bool operator==(const Resource&) const = default;
};

/// Units that came from another player. They keep the level the sender gave them.
struct ReceivedProduct
{
    std::string typeId;
    unsigned count = 0;
    int level = 0;

    bool operator==(const ReceivedProduct&) const = default;
};

/// A crop on a garden plot or a fruit on a tree.
struct ProcessingResource
{
    std::string typeId;
    unsigned buildingInstanceId = 0;
    int startTime = 0;
    bool revived = false; ///< A revived crop stays ripe until it is harvested.
    int outcomeXp = 0;
};

/// One product ordered in a factory.
struct FactoryProduct
{
    std::string typeId;
    unsigned buildingInstanceId = 0;
    int startTime = 0; ///< When processing began, when it was ordered (queued) or when it was completed (ready).
    int outcomeXp = 0;
    OrderState state = OrderState::PROCESSING;

    bool operator<(const FactoryProduct& other) const { return startTime < other.startTime; }
};

/// One running or finished run of a mine plan.
struct mineSlot
{
    int startTime = 0; ///< 0 after the run was finished with rainbow.
    int planId = 0;
};

/// What one action took out of the stores; it is sent to the server with the action.
struct ConsumedProductsRecord
{
    std::vector<Resource> primaryStock;
    std::vector<ReceivedProduct> secondaryStock;
};

/// A snapshot of the core resources, or the difference between two snapshots.
struct PlayerCoreResourcesRecord
{
    int xp = 0;
    int coin = 0;
    int rainbow = 0;
    int gold = 0;
    int iron = 0;
    int stone = 0;
    int reputation = 0;
    int goldenEgg = 0;

    PlayerCoreResourcesRecord operator-(const PlayerCoreResourcesRecord& other) const;
    bool operator==(const PlayerCoreResourcesRecord&) const = default;
};

/// The net change of each product since the record was last read, in order of first change.
struct playerProductsChangeRecord
{
    struct ChangedProductRecord
    {
        std::string typeId;
        int primaryDelta = 0;
        int receivedDelta = 0;

        bool operator==(const ChangedProductRecord&) const = default;
    };

    std::vector<ChangedProductRecord> changes;
};

/// Clan-perk bonuses that were granted but not yet shown to the player.
struct PerkResourceModifactionRecord
{
    int xp = 0;
    int coin = 0;
    int gold = 0;
    int iron = 0;
    int stone = 0;
    int goldenEgg = 0;
};

} // namespace verdalune::gameplay::CommonDataTypes
