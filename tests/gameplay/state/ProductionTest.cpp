/*
 * Pins down when crops, trees, animals, mine runs, factory orders and buildings change state,
 * together with skip prices, footprints and item prices. The timed tests give something a start
 * time, then pass a time to a query or move the platform clock, and compare the states around the
 * boundary. Some queries also update what they read: asking for a factory's orders moves the queue
 * forward and announces finished goods, so the order of calls matters.
 */
#include "gameplay/state/StateFixture.h"

#include "core/events/FarmStateEvents.h"
#include "gameplay/SkipPrice.h"

namespace verdalune::gameplay::state_test {
namespace {

using namespace core::events::gameplay_events;
using Production = StateFixture;
using Buildings = StateFixture;

// Reduces orders to type, state and start time, so that one expectation covers a whole queue in
// order. In a READY order the start time field holds the moment it was finished.
std::vector<std::tuple<std::string, OrderState, int>> summary(const std::vector<FactoryProduct>& orders)
{
    std::vector<std::tuple<std::string, OrderState, int>> lines;
    for (const FactoryProduct& order : orders)
        lines.emplace_back(order.typeId, order.state, order.startTime);
    return lines;
}

TEST(SkipPrice, IsTheRemainingShareRoundedUpInSinglePrecision)
{
    // Half of 5 is 2.5, which rounds up to 3. Overdue work and a duration of zero cost nothing.
    EXPECT_EQ(skipPrice(30, 60, 5), 3);
    EXPECT_EQ(skipPrice(60, 100, 25), 16) << "0.6f times 25 lies just above 15";
    EXPECT_EQ(skipPrice(-30, 60, 5), 0);
    EXPECT_EQ(skipPrice(1, 0, 5), 0);
}

TEST_F(Production, ACropGrowsRipensAndWithers)
{
    const unsigned garden = place(kGarden);
    EXPECT_EQ(world.getGardenState(garden, 1000), GardenState::EMPTY);
    world.addProcessingResource({kWheat, garden, 1000});
    // Wheat planted at 1000 is ripe from 1060 and withered from 1180. Both limits belong to the
    // later state, and a time before planting counts as growing.
    const std::pair<int, GardenState> cases[]{{999, GardenState::GROWING},
                                              {1059, GardenState::GROWING},
                                              {1060, GardenState::RIPE},
                                              {1179, GardenState::RIPE},
                                              {1180, GardenState::WITHERED}};
    for (const auto& [time, state] : cases)
        EXPECT_EQ(world.getGardenState(garden, time), state) << time;

    world.reviveCrop(garden);
    EXPECT_EQ(world.getGardenState(garden, 9999), GardenState::RIPE);
}

TEST_F(Production, TheServersPlantingTimeDoesNotUndoASkip)
{
    const unsigned garden = place(kGarden);
    world.addProcessingResource({kWheat, garden, 1000});
    world.setGarndeStartTime(garden, 970);
    EXPECT_EQ(world.getCropRainbowSkip(garden), 3);
    world.skipCropGrowTime(garden);
    // Taken at face value, a start at 1000 would leave the wheat its full 60 seconds and make it
    // GROWING in the check below.
    world.setGarndeStartTime(garden, 1000);
    EXPECT_EQ(world.getGardenState(garden, 1000), GardenState::RIPE);
}

TEST_F(Production, TreesAndMineRunsAreReadyAtTheirEndAndAnimalsASecondLater)
{
    const unsigned tree = place(kAppleTree);
    world.addProcessingResource({kApple, tree, 1000});
    EXPECT_EQ(world.getTreeState(tree, 1199), TreeState::GROWING);
    EXPECT_EQ(world.getTreeState(tree, 1200), TreeState::RIPE);

    const unsigned coop = place(kCoop);
    world.addAnimal({kHen, coop, kEgg, 1, ANIMAL_STATE::WORKING, 1000});
    EXPECT_EQ(world.getAnimalSate(coop, 1, 1080), ANIMAL_STATE::WORKING);
    EXPECT_EQ(world.getAnimalSate(coop, 1, 1081), ANIMAL_STATE::READY);
    // The query for 1081 also stored READY in the animal, so the list shows it without being given
    // a time.
    EXPECT_EQ(world.getAllAnimals().at(0).state, ANIMAL_STATE::READY);

    const unsigned mine = place(kMineItem);
    world.startMinePlan(1);
    platform.setTime(4599);
    EXPECT_EQ(world.getBuildingState(mine), BUILDING_STATE::WORKING);
    platform.setTime(4600);
    EXPECT_EQ(world.getMinePlanState(1), MinePlanState::READY);
    EXPECT_EQ(world.getBuildingState(mine), BUILDING_STATE::IDLE);
}

TEST_F(Production, TheMineRunThatEndedFirstIsCollectedFirst)
{
    platform.setTime(50'000);
    world.startMinePlan(1);
    world.startMinePlan(2);
    // The skip ends plan 2 while plan 1 is still running, so the removal has to go by what is
    // ready and not by what was started first.
    world.skipMineTime(2);
    int plan = 0;
    world.removeFirstReadyMinePlan(&plan);
    EXPECT_EQ(plan, 2);
    EXPECT_FALSE(world.doesMineHaveReadyOutput());

    world.reset();
    world.removeFirstReadyMinePlan(&plan);
    EXPECT_THAT(assertions.take(), ElementsAre("invalid mine state"));
}

TEST_F(Production, AFactoryLeftAloneCatchesUpInTheOrderPlaced)
{
    const unsigned bakery = place(kBakery);
    world.setFactorySlotCount(bakery, 3);
    world.addFactoryProduct({kBread, bakery, 1000, 0, OrderState::PROCESSING});
    world.addFactoryProduct({kCake, bakery, 1100, 0, OrderState::QUEUED}); // As a login gives it: a time to come.
    world.addFactoryProduct({kBread, bakery, 1010, 0, OrderState::QUEUED});
    EventRecorder<FactoryProdcutReadyEvent> ready;
    // The listener asks for the orders again while they are being brought up to date. The count of
    // 2 below shows that no good is announced twice.
    addListener<FactoryProdcutReadyEvent>([&] { world.getFactoryResources(bakery); });

    platform.setTime(1100);
    EXPECT_EQ(world.getFactoryResources(bakery).at(0).state, OrderState::PROCESSING);
    platform.setTime(1200);
    // Bread takes 100 seconds and cake 50. The first bread ends at 1100, the cake runs from there
    // to 1150, and the second bread starts at 1150 although it was queued with 1010. It would end
    // at 1250, so half its time is left to skip.
    EXPECT_THAT(summary(world.getFactoryResources(bakery)),
                ElementsAre(std::tuple{kBread, OrderState::READY, 1100}, std::tuple{kCake, OrderState::READY, 1150},
                            std::tuple{kBread, OrderState::PROCESSING, 1150}));
    EXPECT_EQ(ready.count(), 2);
    EXPECT_EQ(world.getFactoryFreeSlotCount(bakery), 2);
    EXPECT_EQ(world.getFactoryProductRainbowSkip(bakery), 2);

    world.removeFirstReadyFactoryProduct(bakery);
    // Skipping at 1200 dates the finish to 1199. An order at its exact end still counts as
    // PROCESSING, as the check at 1100 shows.
    world.skipFactoryProductProcessTime(bakery);
    EXPECT_THAT(summary(world.getFactoryResources(bakery)),
                ElementsAre(std::tuple{kCake, OrderState::READY, 1150}, std::tuple{kBread, OrderState::READY, 1199}));
}

TEST_F(Production, TheGoodThatWasFinishedFirstIsTakenFirst)
{
    const unsigned bakery = place(kBakery);
    world.addFactoryProduct({kBread, bakery, 990, 0, OrderState::READY});
    world.addFactoryProduct({kCake, bakery, 950, 0, OrderState::READY});
    // The cake was added later but finished at 950, before the bread at 990: the time decides, not
    // the place in the list.
    world.removeFirstReadyFactoryProduct(bakery);
    EXPECT_THAT(summary(world.getFactoryResources(bakery)), ElementsAre(std::tuple{kBread, OrderState::READY, 990}));
}

TEST_F(Buildings, TheWatcherReportsChangesAndSurvivesAListenerThatSells)
{
    world.addBuilding({1, kBakery, 1000});
    world.addBuilding({2, kBakery, 1000});
    world.addBuilding({3, kBakery, 1000});
    EventRecorder<BuildingStateChangedEvent> changes;
    // Building 2 is sold during the event for building 1, while the watcher still has buildings to
    // go through. It must then neither report 2 nor miss 3.
    addListener<BuildingStateChangedEvent>([&] { world.removeBuilding(2); });

    world.checkForbuildingStateChangeEvent();
    platform.setTime(1099);
    world.checkForbuildingStateChangeEvent();
    EXPECT_EQ(changes.count(), 0);

    platform.setTime(1100);
    world.checkForbuildingStateChangeEvent();
    world.checkForbuildingStateChangeEvent();
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.events[1].buildingId, 3U);
    EXPECT_EQ(world.getBuildingState(3), BUILDING_STATE::UNCLAIMED);
}

TEST_F(Buildings, AFlippedFootprintIsTurnedAndMayBeTouched)
{
    const unsigned bakery = place(kBakery);
    world.editBuilding(bakery, {bakery, kBakery, 0, 10, 20, true, true});
    // The building stands at 10, 20. Turned, it ends before x 13 and reaches y 23; with its sides
    // the other way round, this answer and the next would be reversed.
    EXPECT_TRUE(world.isPositionFree({13, 20, 1, 1}, kNoBuilding));
    EXPECT_FALSE(world.isPositionFree({12, 23, 1, 1}, kNoBuilding));
    EXPECT_TRUE(world.isPositionFree({12, 23, 1, 1}, bakery));
}

TEST_F(Buildings, PricesClimbWithWhatIsOwned)
{
    // The price is asked before each placement, so these belong to zero, one and two bakeries
    // owned.
    for (const int price : {100, 300, 300}) {
        EXPECT_EQ(world.getItemPrice(kBakery), price);
        place(kBakery);
    }
    EXPECT_EQ(world.getItemPrice(kFountain), 3);
    EXPECT_EQ(world.getItemCoinPrice(kFountain), 70);

    const unsigned coop = place(kCoop);
    // The coop counts as a factory beside the three bakeries.
    EXPECT_EQ(world.getNumberOfFactories(), 4);
    for (const int slot : {1, 4, 2})
        world.addAnimal({.typeId = kHen, .coopId = coop, .slot = slot});
    EXPECT_EQ(world.getAnimalPrice(kHen), 30);
    EventRecorder<AnimalRemovedEvent> removed;
    // Given a coop, the removal takes the animal in the highest slot, 4, and not the one added
    // last, in slot 2.
    world.removeAnimal(coop);
    EXPECT_EQ(removed.events.at(0).slot, 4);
    EXPECT_EQ(world.getNumberOfAnimals(), 2);
}

TEST_F(Buildings, WhatDoesNotExistAssertsAndGivesNothing)
{
    changeCatalogue([](data::Catalogue& catalogue) { catalogue.items.front().prices.clear(); });
    EXPECT_EQ(world.getBuildingData(7).typeId, "");
    EXPECT_EQ(world.getItemPrice(kGarden), 0);
    EXPECT_EQ(world.getFactoryAddSlotRainbow(7), 0);
    EXPECT_EQ(world.getMarketSlotForModifaction(7), nullptr);
    EXPECT_EQ(world.getMarketSlot(7).slotId, 0);
    EXPECT_EQ(world.findDailyMissionLevel(7).target, 0);
    world.setAvatarPart(7);
    EXPECT_EQ(world.getPlayerAvatar(), Avatar{});
    // Seven calls above fail and leave one assertion each. Reading the avatar is not one of them;
    // it shows that the refused part changed nothing.
    EXPECT_EQ(assertions.take().size(), 7U);
}

} // namespace
} // namespace verdalune::gameplay::state_test
