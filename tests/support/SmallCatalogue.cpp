/*
 * Builds a complete game catalogue in memory from literal values, so that tests can work out
 * expected results by hand. Five helpers fill separate groups of fields in one Catalogue, and the
 * result is either returned or set on the shared GameData instance. The tables refer to each other
 * through the id constants: a product names its building, its ingredients and its type by id. A
 * change to one row can therefore call for a change in another table, and in the tests that count
 * on its numbers.
 */
#include "support/SmallCatalogue.h"

#include "data/GameData.h"

namespace support {
namespace {

using namespace verdalune::data;
using namespace ids;

// clang-format off
void addItems(Catalogue& catalogue)
{
    using enum GD_ITEM_TYPE;
    const AssetDescriptor small{.gridSize = {2, 2}};
    // The position in this list matters, because the server ids below are counted from it. The
    // first entry of prices equals requiredCoin in each row, so change the two together. The
    // fountain sets neither sellPrice nor sellable and keeps the defaults of the struct.
    catalogue.items = {
        {.id = kGarden, .type = SPECIAL, .requiredLevel = 1, .requiredCoin = 10, .rewardXp = 1, .prices = {10, 20},
         .sellPrice = 2, .sellable = true, .descriptor = small},
        {.id = kBakery, .type = FACTORY, .requiredLevel = 1, .requiredCoin = 100, .buildTime = 100, .rainbowSkip = 10,
         .rewardXp = 8, .prices = {100, 300}, .sellPrice = 25, .sellable = true, .descriptor = {.gridSize = {4, 3}}},
        {.id = kCoop, .type = ANIMAL, .requiredLevel = 1, .requiredCoin = 50, .rewardXp = 4, .prices = {50},
         .sellPrice = 12, .sellable = true, .descriptor = {.gridSize = {4, 4}}},
        {.id = kAppleTree, .type = TREE, .requiredLevel = 2, .requiredCoin = 40, .rewardXp = 3, .prices = {40},
         .sellPrice = 10, .sellable = true, .descriptor = small},
        {.id = kBench, .type = PROP, .requiredLevel = 1, .requiredCoin = 5, .prices = {5}, .sellPrice = 1,
         .sellable = true, .descriptor = small},
        {.id = kFountain, .type = PROP, .requiredLevel = 1, .requiredCoin = 70, .requiredRainbow = 3, .prices = {70},
         .descriptor = small},
    };
    // Incremented before use, so the numbers start at 1: the garden gets 1, the bakery 2, and so
    // on to the fountain with 6. A row inserted in the middle shifts the numbers after it.
    int serverId = 0;
    for (const GdItem& item : catalogue.items)
        catalogue.itemServerIds[item.id] = ++serverId;
    // Added after the numbering, so these six get no entry in itemServerIds. The loop variable is
    // a std::string because two string literals cannot be joined with +; "silo" becomes
    // "item_special_silo".
    for (const std::string name : {"silo", "storage", "town_hall", "clan_office", "mine", "market"})
        catalogue.items.push_back({.id = "item_special_" + name, .type = SPECIAL, .prices = {0}, .descriptor = small});
}

// A new product needs its row here and also one in productTypes, plus one in productServerIds if
// it is to have a server id.
void addProducts(Catalogue& catalogue)
{
    catalogue.crops = {
        {.id = kWheat, .displayName = "wheat", .requiredLevel = 1, .growTime = 60, .decayTime = 120,
         .reviveRainbow = 2, .rewardXp = 2, .rainbowSkip = 6, .rainbowPrice = 1, .meanPrice = 10, .icon = "wheat.png"},
        {.id = kCorn, .displayName = "corn", .requiredLevel = 2, .growTime = 300, .decayTime = 600,
         .reviveRainbow = 3, .rewardXp = 4, .rainbowSkip = 10, .rainbowPrice = 2, .meanPrice = 20, .icon = "corn.png"},
    };
    catalogue.fruits = {
        {.id = kApple, .treeId = kAppleTree, .displayName = "apple", .rainbowSkip = 8, .growTime = 200,
         .meanPrice = 30, .rewardXp = 5, .icon = "apple.png", .requirementProductId = kWheat, .requirementCount = 2},
    };
    // The cake gives a chain of two steps: wheat makes an egg in the coop, then an egg and one
    // more wheat make a cake in the bakery. Its required level is 3 while the bakery needs only 1,
    // so owning the building is not the same as meeting the product's level.
    catalogue.factoryProducts = {
        {.id = kBread, .displayName = "bread", .factoryId = kBakery, .requiredLevel = 1, .rewardXp = 6,
         .processTime = 100, .meanPrice = 40, .rainbowSkip = 4, .requirements = {{kWheat, 3}}, .icon = "bread.png"},
        {.id = kCake, .displayName = "cake", .factoryId = kBakery, .requiredLevel = 3, .rewardXp = 15,
         .processTime = 50, .meanPrice = 90, .rainbowSkip = 12, .requirements = {{kWheat, 1}, {kEgg, 1}},
         .icon = "cake.png"},
        {.id = kEgg, .displayName = "egg", .factoryId = kCoop, .requiredLevel = 1, .rewardXp = 3,
         .processTime = 80, .meanPrice = 25, .rainbowSkip = 4, .requirements = {{kWheat, 1}}, .icon = "egg.png"},
    };
    // The egg is listed here as the hen's product and above as a factory product of the same coop;
    // both rows have to agree on the coop.
    catalogue.animals = {
        {.id = kHen, .coopId = kCoop, .requiredLevel = 1, .requiredCoin = 20, .prices = {20, 30}, .sellPrice = 5,
         .rewardXp = 1, .products = {kEgg}},
    };
    catalogue.clanProducts = {
        {.id = kSaffron, .provinceCode = 1, .meanPrice = 500, .productionTime = 7200, .name = "saffron",
         .icon = "saffron.png"},
    };
    using enum GdProductType;
    // The egg counts as a factory product although an animal gives it. The hen has a type too, but
    // no server id below.
    catalogue.productTypes = {{kWheat, CROP}, {kCorn, CROP}, {kApple, FRUIT}, {kBread, FACTORY_PRODUCT},
                              {kCake, FACTORY_PRODUCT}, {kEgg, FACTORY_PRODUCT}, {kHen, ANIMAL},
                              {kSaffron, CLAN_PRODUCT}};
    // These run from 11 to 17 and the item ids from 1 to 6, so no number stands for both an item
    // and a product.
    catalogue.productServerIds = {{kWheat, 11}, {kCorn, 12}, {kApple, 13}, {kBread, 14}, {kCake, 15}, {kEgg, 16},
                                  {kSaffron, 17}};
}

// The rows are positional and their column order differs between tables: storage and silo list
// gold, iron, stone, while field prices list stone, iron, gold. The three shares of each mine plan
// add up to 1, as in 0.7 + 0.2 + 0.1.
void addProgression(Catalogue& catalogue)
{
    // level, gardens, reputation, factories, quest slots
    catalogue.levels = {{1, {1, 3, 0, 2, 2}}, {2, {2, 6, 5, 3, 3}}, {3, {3, 9, 10, 4, 3}}, {4, {4, 12, 20, 5, 4}}};
    // Three values against four rows of levels, one fewer than there are levels.
    catalogue.levelXps = {100, 250, 1000};
    catalogue.productLevelXps = {100, 300};
    catalogue.productXpReductionRate = 0.5F;
    // level, capacity, gold, iron, stone, coin, reputation
    catalogue.storageLevels = {{1, 20, 0, 0, 0, 0, 0}, {2, 40, 1, 2, 3, 100, 4}};
    // Level 2 differs from storage level 2 in capacity and in each cost, so reading the wrong
    // table gives a different number.
    catalogue.siloLevels = {{1, 50, 0, 0, 0, 0, 0}, {2, 75, 4, 3, 2, 200, 1}};
    // index, reputation, coin, stone, iron, gold
    catalogue.fieldExtentionPrices = {{1, 1, 100, 2, 3, 4}, {2, 5, 200, 6, 7, 8}};
    // id, level, coin, rainbow skip, seconds, shares of stone, iron and gold
    catalogue.minePlans = {{1, 1, 50, 10, 3600, 0.7F, 0.2F, 0.1F}, {2, 2, 100, 20, 7200, 0.5F, 0.3F, 0.2F},
                           {3, 3, 200, 40, 14400, 0.2F, 0.4F, 0.4F}};
    catalogue.factoryInitialSlots = 2;
    catalogue.factoryMaxSlots = 4;
    // One price for each slot that can be added: 4 at most less 2 at the start leaves two. The
    // received products below follow the same rule with 5 less 3.
    catalogue.factorySlotPrices = {6, 9};
    catalogue.receivedProductsInitialSlots = 3;
    catalogue.receivedProductsMaxSlots = 5;
    catalogue.receivedProductsSlotPrices = {10, 20};
}

void addQuestsAndRewards(Catalogue& catalogue)
{
    catalogue.dailyQuestMinLevel = 3;
    catalogue.currentQuestMinLevel = 2;
    catalogue.currentQuestCoolDownTime = 600;
    catalogue.currentQuestCoolDownSkipRainbow = 10;
    catalogue.storyQuests = {{.id = 1, .coinReward = 30, .xpReward = 10, .items = {{kWheat, 2}}},
                             {.id = 2, .coinReward = 60, .xpReward = 20, .items = {{kBread, 1}}}};
    // id, number, target, rainbow, avatar part
    catalogue.achievements = {
        {ACHIEVEMENT_TYPE::crop_generated, {{11, 1, 4, 1, kNoAvatarPart}, {12, 2, 10, 2, 202}}},
        {ACHIEVEMENT_TYPE::coin_gained, {{21, 1, 1000, 0, kNoAvatarPart}}},
    };
    using enum AVATAR_PART_TYPE;
    // Part 202 is not for sale; it is the part named by the second crop_generated achievement
    // above. Rows with two values keep the default way of obtaining and the default price.
    catalogue.avatarParts = {{101, PATTERN}, {102, PATTERN, AvatarObtainKind::RAINBOW, 7}, {201, STICKER},
                             {202, STICKER, AvatarObtainKind::NOT_FOR_SALE}, {301, COLOR}, {302, COLOR}};
    // The enum is spelled out because COIN and RAINBOW are also names in DailyMissionRewardKind,
    // which this function brings into scope further down.
    catalogue.dailyLoginRewards = {{1, {DAILY_REWARD_TYPE::COIN, 50}}, {2, {DAILY_REWARD_TYPE::IRON, 2}}};
    catalogue.dailyChainRewards = {{3, {DAILY_REWARD_TYPE::GOLD, 1}}, {7, {DAILY_REWARD_TYPE::RAINBOW, 5}}};
    using enum DailyMissionRewardKind;
    catalogue.dailyMissions = {{1, 1, {{0, 5, 40, COIN}, {1, 10, 2, RAINBOW}, {2, 20, 3, REPUTATION}}}};
    catalogue.emailVerificationReward = 15;
}

void addShopsAndClans(Catalogue& catalogue)
{
    using enum TO_BUY_CORE_RESOURCE_TYPE;
    // id, resource, quantity, rainbow
    catalogue.rainbowPrices = {{90, COIN, 100, 1}, {1, GOLD, 1, 5}, {2, IRON, 1, 3}, {3, STONE, 1, 2},
                               {4, REPUTATION, 10, 4}};
    catalogue.coinPackages = {{.id = 7, .name = "purse", .rainbowPrice = 8, .coinQuantity = 1000}};
    catalogue.specialOffers = {{.id = 5, .name = "starter", .sku = "starter_pack_1", .realMoneyPrice = 20000,
                                .coinCount = 1000, .ironCount = 5}};
    catalogue.changeNicknameCost = 25;
    // Two slot costs cover the two slots between defaultSlots and maxSlots.
    catalogue.market = {.minLevel = 2, .maxSlots = 4, .defaultSlots = 2, .slotPriceCoefficient = 1.5F,
                        .slotInflatedCosts = {20, 40}, .coolDownTime = 600, .expireTime = 7200, .cachingTime = 1800,
                        .skipCost = 10, .forceRefreshCost = 5};

    using enum GD_PERK_TYPE;
    catalogue.states = {{"Khorasan", 1}, {"Fars", 2}};
    catalogue.clanBase = {.makeClanPrice = 500, .clanCapacity = 20};
    catalogue.clanLevelGoldenEggs = {0, 100, 300};
    // The seven rows that start with 2 have seven different values, so a boost taken from the
    // wrong row shows up in the result. Of the rows that start with 3, one raises
    // CLAN_QUEST_XP_BOOST from 10 to 15 and two bring in new perks.
    catalogue.perks = {{2, CLAN_QUEST_XP_BOOST, 10}, {2, CLAN_QUEST_COIN_BOOST, 20}, {2, DAILY_QUEST_XP_BOOST, 30},
                       {2, DAILY_QUEST_COIN_BOOST, 40}, {2, CURRENT_QUEST_XP_BOOST, 50},
                       {2, CURRENT_QUEST_COIN_BOOST, 25}, {2, CLAN_QUEST_GOLDEN_EGG_BONUS, 2},
                       {3, CLAN_QUEST_XP_BOOST, 15}, {3, MINE_OUTPUT_BOOST, 1}, {3, CLAN_FACTORY_TIME_REDUCTION, 1}};
    catalogue.clanQuestGoldenEggs = {{5, 10}, {10, 20}};
    catalogue.clanQuestMinimumMembers = 5;
    catalogue.clanQuestMinutes = 60;
    // A whole number of percent, unlike productXpReductionRate, which is written as the fraction
    // 0.5.
    catalogue.clanQuestClaimPercentage = 50;
    catalogue.clanQuestCoolDownTime = 900;
    catalogue.donationCoolDownTime = 3600;
    catalogue.donationCoolDownSkipCost = 12;
}
// clang-format on

} // namespace

// Returns a new value on each call, so a test may alter its copy without affecting another. The
// helpers write to different fields and can run in any order.
Catalogue smallCatalogue()
{
    Catalogue catalogue;
    addItems(catalogue);
    addProducts(catalogue);
    addProgression(catalogue);
    addQuestsAndRewards(catalogue);
    addShopsAndClans(catalogue);
    return catalogue;
}

// GameData is one instance for the whole process, so call this before the code under test looks
// anything up.
void installSmallCatalogue()
{
    GameData::getInstance().setCatalogue(smallCatalogue());
}

} // namespace support
