#pragma once

// The catalogue's records of shops, rewards, the market and clans. Times are in seconds.

#include <string>
#include <vector>

namespace verdalune::data {

enum class TO_BUY_CORE_RESOURCE_TYPE
{
    COIN,
    GOLD,
    STONE,
    IRON,
    REPUTATION
};

/// What `quantity` units of a core resource cost in rainbow.
struct CoreResourceRainbowPrice
{
    int id = 0;
    TO_BUY_CORE_RESOURCE_TYPE resource = TO_BUY_CORE_RESOURCE_TYPE::COIN;
    int quantity = 0;
    int rainbow = 0;
};

struct RainbowPackage
{
    int id = 0;
    std::string name;
    std::string sku;
    int realMoneyPrice = 0;
    int rainbowCount = 0;
};

struct CoinPackageWithRainbow
{
    int id = 0;
    std::string name;
    int rainbowPrice = 0;
    int coinQuantity = 0;
};

struct SpecialOfferPackage
{
    int id = 0;
    std::string name;
    std::string sku;
    int realMoneyPrice = 0;
    int coinCount = 0;
    int rainbowCount = 0;
    int reputationCount = 0;
    int ironCount = 0;
    int stoneCount = 0;
    int goldCount = 0;
    int minimumPurchaseCountRequired = 0;
};

enum class DAILY_REWARD_TYPE
{
    GOLD,
    IRON,
    STONE,
    RAINBOW,
    COIN,
    REPUTATION
};

struct DailyLoginReward
{
    DAILY_REWARD_TYPE type = DAILY_REWARD_TYPE::GOLD;
    int count = 0;
};

/// The kinds of daily mission. Each is also the id of its mission.
namespace daily_missions {
inline constexpr int kHarvestCrop = 1;
inline constexpr int kSubmitCurrentQuest = 2;
inline constexpr int kDonateProduct = 4;
inline constexpr int kReviveOtherFarm = 8;
inline constexpr int kCollectFactoryProduct = 16;
inline constexpr int kBuyFromMarket = 32;
} // namespace daily_missions

enum class DailyMissionRewardKind
{
    NONE,
    COIN,
    RAINBOW,
    REPUTATION
};

struct GdDailyMissionLevel
{
    int index = 0;
    int target = 0;
    int rewardAmount = 0;
    DailyMissionRewardKind rewardKind = DailyMissionRewardKind::NONE;

    bool operator==(const GdDailyMissionLevel&) const = default;
};

struct GdDailyMission
{
    int id = 0;   ///< One of `daily_missions`.
    int type = 0; ///< Equal to the id.
    std::vector<GdDailyMissionLevel> levels;
};

struct GdMarketData
{
    int minLevel = 0;
    int maxSlots = 0;
    int defaultSlots = 0;
    float slotPriceCoefficient = 0;
    std::vector<int> slotInflatedCosts; ///< The price of each further slot.
    int coolDownTime = 0;
    int expireTime = 0;
    int cachingTime = 0;
    int skipCost = 0;
    int forceRefreshCost = 0;
};

struct ClanBaseData
{
    int makeClanPrice = 0;
    int clanCapacity = 0;
};

enum class GD_PERK_TYPE
{
    MINE_OUTPUT_BOOST,
    CLAN_QUEST_XP_BOOST,
    CLAN_QUEST_COIN_BOOST,
    DAILY_QUEST_XP_BOOST,
    DAILY_QUEST_COIN_BOOST,
    CURRENT_QUEST_XP_BOOST,
    CURRENT_QUEST_COIN_BOOST,
    CLAN_QUEST_GOLDEN_EGG_BONUS,
    CLAN_FACTORY_TIME_REDUCTION, ///< In hours.
};

struct GdPerk
{
    int clanLevel = 0;
    GD_PERK_TYPE type = GD_PERK_TYPE::MINE_OUTPUT_BOOST;
    int value = 0;

    bool operator==(const GdPerk&) const = default;
};

struct ClanQuestGoldenEggReward
{
    int memberCount = 0;
    int goldenEggs = 0;
};

} // namespace verdalune::data
