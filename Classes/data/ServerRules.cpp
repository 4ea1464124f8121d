/*
 * Turns the server's JSON rules into fields of the Catalogue. applyServerRules passes one document
 * through a reader per area; these hand single entries to small record readers, often through map
 * or mapNumbered. Rows given as arrays are read by column position, so the column numbers here are
 * the format itself. Containers filled by appending are cleared first, so that applying the rules
 * again replaces them instead of adding to them. Story quests are translated through
 * catalogue.productServerIds, which nothing here fills: it must be ready before the call.
 */
#include "data/CatalogueReaders.h"

#include "NolvAssert.h"
#include "utils/Json.h"

#include <algorithm>
#include <array>
#include <limits>

namespace verdalune::data {
namespace {

using utils::Json;

constexpr int kMinute = 60;
constexpr int kHour = 3600;

// Doubles as a key of the currency table in readResource and as the test that tells coin packages
// from plain prices.
constexpr int kCoinCurrency = 5;
/// Of the resources paid out in coins, this one is the plain price of coins; the others are packages.
constexpr int kCoinPriceRecordId = 90;

// Converts a duration given in units of `unit` seconds into seconds. The bound is applied before
// the multiplication, so the product always fits an int.
int readSeconds(const Json& duration, int unit)
{
    // The division rounds down: for hours the limit is 2147483647 / 3600 = 596523, and 596523 *
    // 3600 = 2147482800 still fits.
    const int limit = std::numeric_limits<int>::max() / unit;
    return duration.asIntBetween(-limit, limit) * unit;
}

/// What `read` makes of each member of an object whose members are named by numbers.
template <class Read>
auto mapNumbered(const Json& object, Read read)
{
    // The element type follows from what `read` returns, so one helper serves store levels, mine
    // plans, daily missions and golden egg rewards. The records keep the order of members(); a
    // caller that needs them by number has to sort them, as readClanRules does.
    std::vector<std::invoke_result_t<Read, int, const Json&>> records;
    for (const auto& [key, value] : object.members())
        records.push_back(read(numberOfKey(key, value), value));
    return records;
}

// Serves both the storage and the silo table, so the two must share this column order.
StorgaSiloLevelsData readStoreLevel(int level, const Json& row)
{
    return {.level = level,
            .capacity = row.at(0).asInt(),
            .requiredGold = row.at(1).asInt(),
            .requiredIron = row.at(2).asInt(),
            .requiredStone = row.at(3).asInt(),
            .requiredCoin = row.at(4).asInt(),
            .requiredReputation = row.at(5).asInt()};
}

// The columns do not follow the order of the fields: the skip price sits in column 6, behind the
// three shares, and the duration in column 2 is in hours.
MinePlan readMinePlan(int id, const Json& row)
{
    // The shares arrive as percentages and are kept as fractions: 25 becomes 0.25.
    const auto share = [&](std::size_t column) { return row.at(column).asFloat() / 100; };
    return {.id = id,
            .requiredLevel = row.at(0).asInt(),
            .coinCost = row.at(1).asInt(),
            .rainbowSkipPrice = row.at(6).asInt(),
            .duration = readSeconds(row.at(2), kHour),
            .stoneShare = share(3),
            .ironShare = share(4),
            .goldShare = share(5)};
}

// Rebuilds the level table and the experience thresholds together, since both come from the same
// rows and have to stay in step.
void readLevels(const Json& levels, Catalogue& catalogue)
{
    // Two slot counts are added below. With each held to 1073741823, their sum is at most
    // 2147483646 and cannot overflow.
    constexpr int kMostQuestSlots = std::numeric_limits<int>::max() / 2;
    catalogue.levels.clear();
    catalogue.levelXps.clear();
    for (const auto& [key, row] : levels.members()) {
        // The first row gives no threshold. The test works because it runs before the row itself
        // is stored: three rows with different numbers lead to two calls of appendLevelThreshold.
        // Moving it below the assignment would add a threshold for the first row too.
        if (!catalogue.levels.empty())
            appendLevelThreshold(catalogue.levelXps, row.at(0));
        const int level = numberOfKey(key, row);
        catalogue.levels[level] = {.level = level,
                                   .gardenCap = row.at(2).asInt(),
                                   .rewardReputation = row.at(1).asInt(),
                                   .factoryCap = row.at(3).asInt(),
                                   .questSlots = row.at(4).asIntBetween(0, kMostQuestSlots) +
                                                 row.at(7).asIntBetween(0, kMostQuestSlots)};
    }
}

// The rows carry no number of their own, so the index is their place in the list, counted from 1.
// Coin comes before reputation in a row, the reverse of the fields.
std::vector<FieldExtentionPriceData> readExtentionPrices(const Json& rows)
{
    // Lives outside the lambda to keep counting from row to row; the numbering relies on map
    // visiting the rows in order.
    int index = 0;
    return rows.map([&](const Json& row) {
        return FieldExtentionPriceData{.index = ++index,
                                       .reputation = row.at(1).asInt(),
                                       .coin = row.at(0).asInt(),
                                       .stone = row.at(2).asInt(),
                                       .iron = row.at(3).asInt(),
                                       .gold = row.at(4).asInt()};
    });
}

// Everything is assigned whole, apart from the levels, which readLevels clears and fills row by
// row.
void readFarmRules(const Json& data, Catalogue& catalogue)
{
    catalogue.factoryMaxSlots = data["factoryMaxSlotCount"].asInt();
    catalogue.factoryInitialSlots = data["factorySlotDefaultCount"].asInt();
    catalogue.factorySlotPrices = data["factorySlotsPrice"].map(&Json::asInt);
    readLevels(data["levelInfoes"], catalogue);
    catalogue.productLevelXps = data["productLevelUpInfo"].map(&Json::asInt);
    catalogue.storageLevels = mapNumbered(data["stockInfoes"], readStoreLevel);
    catalogue.siloLevels = mapNumbered(data["siloInfoes"], readStoreLevel);
    catalogue.fieldExtentionPrices = readExtentionPrices(data["fieldExtentionInfoes"]);
    catalogue.minePlans = mapNumbered(data["mineInfoes"], readMinePlan);
    catalogue.receivedProductsMaxSlots = data["maxSecondaryStockSlots"].asInt();
    catalogue.receivedProductsInitialSlots = data["secondaryStockDefaultCapacity"].asInt();
    catalogue.receivedProductsSlotPrices = data["secondaryStockSlotInflatedCost"].map(&Json::asInt);
}

// Takes the catalogue only to translate the server's product ids into the client's own through
// productServerIds.
StoryQuest readStoryQuest(const Json& entry, const Catalogue& catalogue)
{
    StoryQuest quest{.id = entry["id"].asInt(), .coinReward = entry["coin"].asInt(), .xpReward = entry["xp"].asInt()};
    for (const Json& item : entry["storiedQuestDetailsView"].elements())
        quest.items.push_back(
            {clientIdOf(catalogue.productServerIds, item["productId"].asInt()), item["count"].asInt()});
    for (const Json& line : entry["dialogues"].elements())
        quest.dialogues.push_back({line["character"].asString(), line["text"].asString(), line["flip"].isTrue()});
    return quest;
}

// Builds one achievement from its list of levels. The list must not be empty, as the type is taken
// from the first entry; readQuestsAndRewards skips empty lists for this reason. A level without an
// avatar part gets kNoAvatarPart.
GdAchievement readAchievement(const Json& levels)
{
    GdAchievement achievement{static_cast<ACHIEVEMENT_TYPE>(levels.at(0)["achievementType"].asInt())};
    for (const Json& level : levels.elements())
        achievement.levels.push_back({.id = level["id"].asInt(),
                                      .targetValue = level["targetValue"].asInt(),
                                      .rainbowReward = level["rainbow"].asInt(),
                                      .avatarPartId = level["avatarPartId"].intOr(kNoAvatarPart)});
    // Sorting has to come before the numbering, which makes the level number follow the target and
    // not the server's order: targets 50, 10, 20 become 10 as level 1, 20 as level 2 and 50 as
    // level 3. Equal targets keep the order in which they were sent.
    std::ranges::stable_sort(achievement.levels, {}, &GdAchievementLevel::targetValue);
    int number = 0;
    for (GdAchievementLevel& level : achievement.levels)
        level.levelNumber = ++number;
    return achievement;
}

// The server's numbers are mapped case by case, so the enums can be reordered without changing
// what is read. After an unknown number the field keeps the value that AvatarPart starts with, if
// nolv_assert returns.
AvatarPart readAvatarPart(const Json& entry)
{
    AvatarPart part{.id = entry["id"].asInt(), .price = entry["price"].asInt()};
    switch (entry["obtainType"].asInt()) {
    case 1: part.obtainKind = AvatarObtainKind::RAINBOW; break;
    case 2: part.obtainKind = AvatarObtainKind::NOT_FOR_SALE; break;
    case 3: part.obtainKind = AvatarObtainKind::FREE; break;
    default: nolv_assert("server sent invalid avatar part obtain type");
    }
    switch (entry["avatarPartType"].asInt()) {
    case 1: part.type = AVATAR_PART_TYPE::PATTERN; break;
    case 2: part.type = AVATAR_PART_TYPE::STICKER; break;
    case 3: part.type = AVATAR_PART_TYPE::COLOR; break;
    default: nolv_assert("server sent invalid avatar part type");
    }
    return part;
}

/// A day whose reward is of a type that we do not know is left out.
std::map<int, DailyLoginReward> readDailyRewards(const Json& days)
{
    // The server counts reward types from 1 and the enum from 0, so the highest number accepted is
    // the value of REPUTATION plus one. A type added to the enum behind REPUTATION needs a change
    // here.
    constexpr int kRewardTypes = static_cast<int>(DAILY_REWARD_TYPE::REPUTATION) + 1;
    std::map<int, DailyLoginReward> rewards;
    for (const auto& [key, reward] : days.members()) {
        const int type = reward.at(0).asInt();
        // The range is checked before the cast, so a number outside the enum is never stored. Type
        // 1 becomes the enum value 0.
        if (type >= 1 && type <= kRewardTypes)
            rewards[numberOfKey(key, reward)] = {static_cast<DAILY_REWARD_TYPE>(type - 1), reward.at(1).asInt()};
    }
    return rewards;
}

// Each row is one level of the mission. The mission's number serves as its type as well.
GdDailyMission readDailyMission(int id, const Json& rows)
{
    using Kind = DailyMissionRewardKind;
    GdDailyMission mission{.id = id, .type = id};
    for (const Json& row : rows.elements()) {
        // The size is taken before the level is added, so indices start at 0 and follow the order
        // of the rows.
        GdDailyMissionLevel level{.index = static_cast<int>(mission.levels.size()), .target = row.at(0).asInt()};
        // A kind's value is also its column. A level pays in one kind only: the last that is given.
        for (const Kind kind : {Kind::COIN, Kind::RAINBOW, Kind::REPUTATION}) {
            // Zero means that nothing is paid in this kind. A row with both a coin and a
            // reputation amount ends up with reputation, because that kind is tried later and
            // overwrites the first. With zeros throughout, the level keeps its default reward.
            if (const int amount = row.at(static_cast<std::size_t>(kind)).asInt()) {
                level.rewardAmount = amount;
                level.rewardKind = kind;
            }
        }
        mission.levels.push_back(level);
    }
    return mission;
}

void readQuestsAndRewards(const Json& data, Catalogue& catalogue)
{
    catalogue.dailyQuestMinLevel = data["dailyQuestMinLevel"].asInt();
    catalogue.currentQuestMinLevel = data["currentQuestMinLevel"].asInt();
    catalogue.storyQuests =
        data["storiedQuests"].map([&](const Json& entry) { return readStoryQuest(entry, catalogue); });
    catalogue.achievements.clear();
    for (const Json& levels : data["achievements"].elements()) {
        // readAchievement reads the first entry without checking that there is one.
        if (levels.size() > 0)
            catalogue.achievements.push_back(readAchievement(levels));
    }
    catalogue.avatarParts = data["avatarParts"].map(readAvatarPart);
    catalogue.dailyLoginRewards = readDailyRewards(data["dailyLoginRewards"]);
    catalogue.dailyChainRewards = readDailyRewards(data["dailyChainRewards"]);
    catalogue.emailVerificationReward = data["emailVerificationRainbowReward"].asInt();
    // The table of missions is optional. Clearing it before the test keeps missions from an
    // earlier call from surviving when the new rules have none.
    catalogue.dailyMissions.clear();
    if (data.has("dailyMission"))
        catalogue.dailyMissions = mapNumbered(data["dailyMission"], readDailyMission);
}

// Sends an entry to the coin packages or to the rainbow prices, or drops it when its currency is
// not in the table.
void readResource(const Json& entry, Catalogue& catalogue)
{
    using Resource = TO_BUY_CORE_RESOURCE_TYPE;
    static const std::map<int, Resource> currencies{{1, Resource::GOLD},
                                                    {2, Resource::IRON},
                                                    {3, Resource::STONE},
                                                    {kCoinCurrency, Resource::COIN},
                                                    {6, Resource::REPUTATION}};
    const int id = entry["id"].asInt();
    const int currency = entry["currencyType"].asInt();
    const int quantity = entry["quantity"].asInt();
    const int rainbow = entry["rainbow"].asInt();
    // With currency 5, id 12 becomes a coin package, while id 90 falls through and becomes the
    // rainbow price of COIN. Currency 4 matches neither branch. The two records take quantity and
    // rainbow in opposite order.
    if (currency == kCoinCurrency && id != kCoinPriceRecordId)
        catalogue.coinPackages.push_back({id, entry["name"].asString(), rainbow, quantity});
    else if (currencies.contains(currency))
        catalogue.rainbowPrices.push_back({id, currencies.at(currency), quantity, rainbow});
}

SpecialOfferPackage readPackage(const Json& entry)
{
    return {.id = entry["id"].asInt(),
            .name = entry["name"].asString(),
            .sku = entry["sku"].asString(),
            .realMoneyPrice = entry["realMoneyPrice"].asInt(),
            .coinCount = entry["coinCount"].asInt(),
            .rainbowCount = entry["rainbowCount"].asInt(),
            .reputationCount = entry["reputationCount"].asInt(),
            .ironCount = entry["ironCount"].asInt(),
            .stoneCount = entry["stoneCount"].asInt(),
            .goldCount = entry["goldCount"].asInt(),
            .minimumPurchaseCountRequired = entry["minimumPurchaseCountRequired"].asInt()};
}

// True when the other five amounts are zero. The rainbow count itself is not looked at, so an
// offer that holds nothing counts too.
bool holdsOnlyRainbow(const SpecialOfferPackage& offer)
{
    return !offer.coinCount && !offer.reputationCount && !offer.ironCount && !offer.goldCount && !offer.stoneCount;
}

void readShops(const Json& data, Catalogue& catalogue)
{
    // readResource only appends, so both lists have to start empty.
    catalogue.rainbowPrices.clear();
    catalogue.coinPackages.clear();
    for (const Json& entry : data["resources"].elements())
        readResource(entry, catalogue);
    catalogue.specialOffers = data["packageInfoes"].map(readPackage);
    std::erase_if(catalogue.specialOffers, holdsOnlyRainbow);
    catalogue.changeNicknameCost = data["changeNicknameCost"].asInt();
}

// The expiry time comes in hours and the caching time in minutes, and both are stored in seconds.
// The cool-down time is stored as it comes.
GdMarketData readMarket(const Json& data)
{
    return {.minLevel = data["marketMinLevel"].asInt(),
            .maxSlots = data["marketMaxSlotsCount"].asInt(),
            .defaultSlots = data["marketDefaultSlotsCount"].asInt(),
            .slotPriceCoefficient = data["marketSlotPriceCoefficient"].asFloat(),
            .slotInflatedCosts = data["marketSlotInflatedCost"].map(&Json::asInt),
            .coolDownTime = data["marketCoolDownTime"].asInt(),
            .expireTime = readSeconds(data["marketExpireTime"], kHour),
            .cachingTime = readSeconds(data["marketCachingMinutes"], kMinute),
            .skipCost = data["marketSkipCost"].asInt(),
            .forceRefreshCost = data["marketForceRefreshCost"].asInt()};
}

// Flattens the table of levels into one record for each cell that is not zero: a row for level 3
// with 5 in column 0 and zeros elsewhere gives the single perk {3, MINE_OUTPUT_BOOST, 5}.
std::vector<GdPerk> readPerks(const Json& levels)
{
    using enum GD_PERK_TYPE;
    // The place in this array is the column in the row, so reordering it would give the values to
    // the wrong perks.
    constexpr std::array kColumns{MINE_OUTPUT_BOOST,           CLAN_QUEST_XP_BOOST,      CLAN_QUEST_COIN_BOOST,
                                  CLAN_FACTORY_TIME_REDUCTION, DAILY_QUEST_XP_BOOST,     DAILY_QUEST_COIN_BOOST,
                                  CURRENT_QUEST_XP_BOOST,      CURRENT_QUEST_COIN_BOOST, CLAN_QUEST_GOLDEN_EGG_BONUS};
    std::vector<GdPerk> perks;
    for (const auto& [key, row] : levels.members()) {
        for (std::size_t column = 0; column < kColumns.size(); ++column) {
            if (const int value = row.at(column).asInt())
                perks.push_back({numberOfKey(key, row), kColumns[column], value});
        }
    }
    return perks;
}

/// The levels count only as far as they follow each other from 1.
std::vector<int> readClanLevels(const Json& levels)
{
    // Reported here because the loop below takes a missing key for the normal end of the table.
    if (!levels.isObject())
        levels.fail("expected an object");
    std::vector<int> goldenEggs;
    // Keys "1", "2" and "4" give two entries, for the gap at 3 ends the loop. Element 0 belongs to
    // level 1.
    for (int level = 1; levels[std::to_string(level)].exists(); ++level)
        goldenEggs.push_back(levels[std::to_string(level)].asInt());
    return goldenEggs;
}

void readClanRules(const Json& data, Catalogue& catalogue)
{
    catalogue.clanBase = {data["makeClanPrice"].asInt(), data["clanCapacity"].asInt()};
    catalogue.perks = readPerks(data["clanLevelPerkInfo"]);
    catalogue.donationCoolDownSkipCost = data["clanDonationCoolDownTimeSkipCost"].asInt();
    // Sent in minutes and stored in seconds, unlike the quest's cool-down and duration below,
    // which are stored unchanged.
    catalogue.donationCoolDownTime = readSeconds(data["clanDonationCoolDownTime"], kMinute);
    catalogue.clanQuestCoolDownTime = data["clanQuestCooldownTime"].asInt();
    catalogue.clanLevelGoldenEggs = readClanLevels(data["clanLevelUpInfo"]);
    catalogue.clanQuestMinimumMembers = data["minimumRequirementMembersForQuest"].asInt();
    catalogue.clanQuestClaimPercentage = data["minRequiredPercentForClaimClanQuest"].asInt();
    catalogue.clanQuestMinutes = data["clanQuestTime"].asInt();
    catalogue.clanQuestGoldenEggs = mapNumbered(data["clanMemberCountGoldenEgg"], [](int members, const Json& eggs) {
        return ClanQuestGoldenEggReward{members, eggs.asInt()};
    });
    // mapNumbered does not order by number, so the rewards are put in ascending order of member
    // count here.
    std::ranges::sort(catalogue.clanQuestGoldenEggs, {}, &ClanQuestGoldenEggReward::memberCount);
}

} // namespace

// No reader uses what another one has stored, so their order is free. The market is replaced as a
// whole.
void applyServerRules(const Json& data, Catalogue& catalogue)
{
    readFarmRules(data, catalogue);
    readQuestsAndRewards(data, catalogue);
    readShops(data, catalogue);
    catalogue.market = readMarket(data);
    readClanRules(data, catalogue);
    catalogue.apiVersion = data["apiVersion"].asString();
    catalogue.debugMode = data["debugMode"].isTrue();
}

} // namespace verdalune::data
