/*
 * Covers what the player owns: coins, xp and other core resources, and the products in silo,
 * storage and the received stock. Changes go in through direct calls or dispatched reward events,
 * and the tests compare both the resulting amounts and the events sent on the way. Xp is more than
 * a number here, since crossing a level hands out rewards that alter other resources. Tests that
 * count events therefore create their recorders after the setup that would trigger them, or
 * include that setup in the count.
 */
#include "gameplay/state/StateFixture.h"

#include "core/events/FarmStateEvents.h"
#include "core/events/ResourceEvents.h"
#include "gameplay/events/RewardEvents.h"

namespace verdalune::gameplay::state_test {
namespace {

using namespace core::events::gameplay_events;
using core::events::dispatchEvent;
using CoreResources = StateFixture;
using Stores = StateFixture;

// Counts the player's own stock alone; the other method adds the received products.
constexpr auto kOwn = PRODUCT_COUNTING_METHOD::PRIMARY_ONLY;
constexpr auto kAll = PRODUCT_COUNTING_METHOD::WITH_RECEIVED;

TEST_F(CoreResources, OverspendingStopsAtZero)
{
    EventRecorder<COIN_CHANGED> changes;
    world.addCoin(30);
    world.spendCoin(50);
    EXPECT_EQ(world.getCoin(), 0U);
    EXPECT_EQ(changes.events.at(0).delta, 30);
    // The event reports what was really taken, 30, and not the 50 asked for.
    EXPECT_EQ(changes.events.at(1).delta, -30);
}

TEST_F(CoreResources, ALevelIsReachedAtItsThresholdAndRewardedOnce)
{
    EventRecorder<LEVEL_UP> levelUps;
    world.AddXp(99);
    EXPECT_EQ(world.getLevel(), 1);
    EXPECT_EQ(world.getCurrentQuestSlotCount(), 2);

    world.AddXp(1);
    EXPECT_EQ(world.getLevel(), 2);
    EXPECT_EQ(world.getResourceCount(kCorn, kOwn), 1);
    EXPECT_EQ(world.getReputation(), 5U);
    EXPECT_EQ(world.getCurrentQuestSlot(2).slot, 2);

    world.AddXp(900);
    EXPECT_EQ(world.getLevel(), 4);
    // Level 2 gave 5 and level 4 gives 20. The skipped level 3, worth 10 in the next test, is not
    // paid out, and the jump sends a single LEVEL_UP.
    EXPECT_EQ(world.getReputation(), 25U) << "only the new level's reward";
    EXPECT_EQ(levelUps.count(), 2);
}

TEST_F(CoreResources, AFallingLevelGrantsNothing)
{
    world.AddXp(250);
    EventRecorder<LEVEL_UP> levelUps;
    world.AddXp(-100);
    EXPECT_EQ(world.getLevel(), 2);
    EXPECT_EQ(world.getReputation(), 10U);
    // Level 2 grants corn, yet none is here: the climb to 250 xp passed over that level, and
    // falling back to it grants nothing.
    EXPECT_THAT(world.getResources(), IsEmpty());
    EXPECT_EQ(levelUps.count(), 0);
}

TEST_F(CoreResources, ReconciliationEndsOnTheServersValuesEvenAcrossALevel)
{
    world.addCoin(500);
    world.addIron(4);
    EventRecorder<LEVEL_UP> levelUps;
    const PlayerCoreResourcesRecord server{120, 450, 7, 1, 2, 3, 5, 0};
    // The difference is local minus server. Applying it lifts xp from 0 to 120 and so crosses
    // level 2, whose reputation reward must not end up on top of the server's values.
    world.applyClientServerCoreResourceDiff(world.getCurrentCoreResourcesState() - server);
    EXPECT_EQ(world.getCurrentCoreResourcesState(), server);
    EXPECT_EQ(levelUps.count(), 1);
}

TEST_F(CoreResources, GiftsAndMineOutputAreCreditedOnceAfterAnyNumberOfResets)
{
    // The reset comes before the events to show that it does not subscribe the world a second
    // time, which would credit every gift twice. Coins end at 105, made of 100 from the daily
    // quest and 5 from a gift code.
    world.reset();
    for (int type = 0; type <= 6; ++type)
        dispatchEvent(GiftCodeRewardReceivedEvent{type + 1, static_cast<DAILY_QUEST_GIFT_TYPE>(type)});
    dispatchEvent(DailyQuestRewardReceived{100, DAILY_QUEST_GIFT_TYPE::COIN});
    // The clan has to be set before the mine reward arrives, because its eggs decide the perk that
    // is recorded as 1 iron below.
    world.setClanData({.goldenEggs = 300});
    dispatchEvent(MineRewardRecieved{.planId = 1, .stone = 10, .iron = 20, .gold = 30});

    EXPECT_EQ(world.getCurrentCoreResourcesState(), (PlayerCoreResourcesRecord{0, 105, 4, 31, 22, 13, 6, 300}));
    EXPECT_EQ(world.getPerkResourceModifactionRecordAndResetIt().iron, 1);
    EXPECT_EQ(world.getPerkResourceModifactionRecordAndResetIt().iron, 0);
}

TEST_F(Stores, ConsumingTakesTheHighestLevelsFirst)
{
    world.setProductXp(kEgg, 100);
    world.addResource(kEgg, 3);
    // The arguments are level, then count: 4 eggs of level 1, 2 of level 4 and 1 of level 2,
    // beside 3 own eggs. That makes the 10 seen as the old count.
    world.addProductToReceivedProducts(kEgg, 1, 4);
    world.addProductToReceivedProducts(kEgg, 4, 2);
    world.addProductToReceivedProducts(kEgg, 2, 1);
    // Clears what the setup recorded, so that the record read later holds the consumption alone.
    world.getProductsChangeRecordAndResetIt();
    EventRecorder<ProductCountChangedEvent> counts;
    hear<ProductCountChangedEvent>("count");
    hear<RECEIVED_PRODUCTS_CHANGED>("received");
    hear<STORAGE_CHANGED>("storage");
    hear<SILO_CHANGED>("silo");

    const ConsumedProductsRecord consumed = world.removeHigherLevelProducts({{kEgg, 5}});

    // Own eggs are level 2 at 100 xp. Five units take both of level 4, then the received one of
    // level 2, and then two own eggs; at equal levels the received stock goes first.
    EXPECT_THAT(consumed.secondaryStock, ElementsAre(ReceivedProduct{kEgg, 2, 4}, ReceivedProduct{kEgg, 1, 2}));
    EXPECT_THAT(consumed.primaryStock, ElementsAre(Resource{kEgg, 2}));
    EXPECT_THAT(world.getReceivedProducts(), ElementsAre(ReceivedProduct{kEgg, 4, 1}));
    EXPECT_THAT(heard, ElementsAre("count", "received", "storage"));
    EXPECT_EQ(counts.events.at(0).oldCount, 10);
    EXPECT_EQ(counts.events.at(0).newCount, 5);
    EXPECT_THAT(world.getProductsChangeRecordAndResetIt().changes,
                ElementsAre(playerProductsChangeRecord::ChangedProductRecord{kEgg, -2, -3}));
    EXPECT_EQ(world.getLevelAvg(consumed), 1) << "(4 + 2 + 2) levels over 5 units";
}

TEST_F(Stores, TakingMoreThanIsHeldEmptiesTheEntry)
{
    world.addResource(kWheat, 2);
    world.addResource(kBread, 1);
    EXPECT_THAT(world.removeHigherLevelProducts({{kWheat, 5}}).primaryStock, ElementsAre(Resource{kWheat, 2}));
    world.removeProductForMarket(kBread, 3, false, -1);
    // Both removals empty their entry, but taking 3 of 1 bread for the market also asserts, while
    // the call for wheat just reports the 2 it took.
    EXPECT_THAT(assertions.take(), ElementsAre("invalid call"));
    EXPECT_THAT(world.getResources(), IsEmpty());
}

TEST_F(Stores, EachKindFillsItsOwnStore)
{
    world.addResource(kWheat, 49);
    world.addResource(kApple, 3);
    world.addResource(kEgg, 4);
    world.addProductToReceivedProducts(kEgg, 3, 1);
    world.addProductToReceivedProducts(kEgg, 3, 1);
    // Wheat and apples share the silo: 49 and 3 exceed its space by 2. Adding is not refused, so
    // free space can be negative.
    EXPECT_EQ(world.getSiloFreeSpace(), -2);
    EXPECT_EQ(world.getStorageFreeSpace(), 16);
    EXPECT_EQ(world.getReceivedProducsFreeSpace(), 1);

    world.removeProductForDonation(kEgg, true, 3);
    EXPECT_EQ(world.getResourceCount(kEgg, kOwn), 4);
    EXPECT_EQ(world.getResourceCount(kEgg, kAll), 5);

    world.addReceivedProductSlot();
    EXPECT_EQ(world.getNextReceivedProductsSlotPrice(), 20);
    world.addReceivedProductSlot();
    EXPECT_EQ(world.getNextReceivedProductsSlotPrice(), 0);
    EXPECT_THAT(assertions.take(), ElementsAre("invalid state or data"));
}

TEST_F(Stores, ProductLevelAndProgressFollowTheThresholds)
{
    EventRecorder<ProductLevelChangedEvent> changes;
    // The thresholds are 100 and 300, so 150 xp is a quarter of the way through level 2. The last
    // level shows full progress, and negative xp counts as level 1 with none.
    const std::tuple<float, int, float> cases[]{{50, 1, 0.5F}, {100, 2, 0}, {150, 2, 0.25F}, {300, 3, 1}, {-5, 1, 0}};
    for (const auto& [xp, level, progress] : cases) {
        world.setProductXp(kWheat, xp);
        EXPECT_EQ(world.getProductLevel(kWheat), level) << xp;
        EXPECT_EQ(world.getProductLevelProgress(kWheat), progress) << xp;
    }
    // The level changes at 100, at 300 and on the drop to -5; the other two values stay within
    // their level.
    EXPECT_EQ(changes.count(), 3);

    changeCatalogue([](data::Catalogue& catalogue) { catalogue.productLevelXps = {0, 100}; });
    EXPECT_EQ(world.getProductLevel(kWheat), 1);
    EXPECT_EQ(world.getProductLevelProgress(kWheat), 0);
}

TEST_F(Stores, ProductsUnlockByLevel)
{
    EXPECT_TRUE(world.isNextUnlockedCrop(kCorn));
    // Next means the first one still locked, not one that opens at the next level: cake is still
    // missing from the list at level 2.
    EXPECT_TRUE(world.isNextUnlockedProdcut(kCake));
    EXPECT_FALSE(world.isNextUnlockedProdcut(kBread));
    world.AddXp(100);
    EXPECT_THAT(world.getUnlockedProducts(), ElementsAre(kWheat, kBread, kEgg, kCorn, kApple));
    EXPECT_FALSE(world.isNextUnlockedCrop(kCorn));
}

} // namespace
} // namespace verdalune::gameplay::state_test
