/*
 * Gathers the game's static data into one plain value: server ids, farm goods, level tables,
 * quests and rewards, shop packages and clan rules. It has no methods and checks nothing, so
 * whoever fills it answers for its consistency. Numbers start at 0 and containers empty, which
 * makes a field that was not read look the same as one read as zero or empty.
 */
#pragma once

#include "data/EconomyRecords.h"
#include "data/FarmRecords.h"
#include "data/ProgressionRecords.h"

#include <cstdint>
#include <map>
#include <unordered_map>

namespace verdalune::data {

/// Everything that GameData knows, as one value. The readers fill a Catalogue of their own, which replaces the one in
/// use only when it was read to the end, so a bad file or answer never leaves half a catalogue behind.
struct Catalogue
{
    using ServerIds = std::unordered_map<std::string, int>;

    ServerIds itemServerIds;
    ServerIds productServerIds;

    // Do not keep pointers to elements of these lists across a replacement of the catalogue.
    std::vector<GdItem> items;
    std::vector<GdClanBuilding> clanBuildings;
    std::vector<GdCrop> crops;
    std::vector<GdFruit> fruits;
    std::vector<GdFactoryProduct> factoryProducts;
    std::vector<GdClanProduct> clanProducts;
    std::vector<GdAnimal> animals;
    // Ordered by key, so iterating gives a stable order, unlike the server id maps above.
    std::map<std::string, GdProductType> productTypes;
    std::vector<GdMapTile> mapTiles;
    std::vector<gdMapTileImage> mapTileImages;
    std::vector<GdState> states;
    AssetDescriptor risedGardenDescriptor;
    AssetDescriptor underConstructionDescriptor;

    // Looked up by number and may have gaps, whereas the experience lists below go by position.
    std::map<int, PerLevelData> levels;
    std::vector<int> levelXps;
    std::vector<int> productLevelXps;
    float productXpReductionRate = 0;
    // Storage and silo share a type, so the compiler does not notice if the two are mixed up.
    std::vector<StorgaSiloLevelsData> storageLevels;
    std::vector<StorgaSiloLevelsData> siloLevels;
    std::vector<FieldExtentionPriceData> fieldExtentionPrices;
    std::vector<MinePlan> minePlans;
    int animalsPerHouse = 0;
    int factoryInitialSlots = 0;
    int factoryMaxSlots = 0;
    std::vector<int> factorySlotPrices;
    int receivedProductsMaxSlots = 0;
    int receivedProductsInitialSlots = 0;
    std::vector<int> receivedProductsSlotPrices;

    std::vector<StoryQuest> storyQuests;
    int dailyQuestMinLevel = 0;
    int globalQuestMinLevel = 0;
    int currentQuestMinLevel = 0;
    int currentQuestCoolDownTime = 0;
    int currentQuestCoolDownSkipRainbow = 0;
    std::vector<GdAchievement> achievements;
    std::vector<AvatarPart> avatarParts;
    std::map<int, DailyLoginReward> dailyLoginRewards;
    // Same type as the login rewards above; only the field tells them apart.
    std::map<int, DailyLoginReward> dailyChainRewards;
    std::vector<GdDailyMission> dailyMissions;

    std::vector<CoreResourceRainbowPrice> rainbowPrices;
    std::vector<CoinPackageWithRainbow> coinPackages;
    std::vector<SpecialOfferPackage> specialOffers;
    GdMarketData market;
    int emailVerificationReward = 0;
    int changeNicknameCost = 0;

    ClanBaseData clanBase;
    std::vector<GdPerk> perks;
    std::vector<int> clanLevelGoldenEggs;
    std::vector<ClanQuestGoldenEggReward> clanQuestGoldenEggs; ///< Ascending by member count.
    int donationCoolDownTime = 0;
    int donationCoolDownSkipCost = 0;
    int clanQuestMinimumMembers = 0;
    // Wider than the int times around it; narrowing it to int could lose range.
    std::int64_t clanQuestMinutes = 0;
    int clanQuestClaimPercentage = 0;
    int clanQuestCoolDownTime = 0;

    // Assigning a catalogue carries these two settings along with the data.
    std::string apiVersion;
    bool debugMode = false;
};

} // namespace verdalune::data
