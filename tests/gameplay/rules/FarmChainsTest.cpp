/*
 * Plays chains of farm actions against a small game whose clock the tests move by hand. Most tests
 * are tables: a row does one step, states what it changes in the player's balances and then asks a
 * check what is allowed next. Rows build on the state left by the rows before, so their order and
 * their waits belong together. Recorded events, stocks and the platform's logs are read after the
 * table and cover the whole chain.
 */
#include "core/events/FarmStateEvents.h"
#include "gameplay/rules/RulesFixture.h"

namespace verdalune::gameplay::rules_test {
namespace {

using enum MECHANIC_CHECK_RESULT;
using FarmChains = RulesFixture;

// clang-format off

TEST_F(FarmChains, ACropIsSownGrowsWithersAndIsRevivedOrCleared)
{
    const unsigned plot = place(kGarden);
    const EventRecorder<ProductGenerateEvent> collected;
    const EventRecorder<DAILY_MISSION_ACCOMPLISHED> missions;
    // Collects what reviving and clearing report back. The clearing that comes too early returns
    // false without an answer, so three calls leave two.
    std::vector<bool> answers;
    const auto answer = [&](bool yes) { answers.push_back(yes); };
    const auto sow = [&] { game.plantCrop(kWheat, plot); };
    const auto canSow = [&] { return checks.checkPlantCrop(kWheat, plot, now(), false); };
    const auto canHarvest = [&] { return checks.checkHarvestCrop(plot); };
    const auto canClear = [&] { return checks.checkPickWitheredCrop(plot); };
    // A row holds a name, the step, the expected change, a check to ask afterwards and its
    // expected answer. Wheat is ripe at 60 seconds, and a skip with 30 left costs 3. Another 120
    // seconds wither it, while a revived crop outlasts 9999. A skip with 5 seconds left takes
    // nothing and leaves the crop growing, so it withers by the usual count: 55 + 125 = 60 + 120.
    play({
        {"sow", sow, {}, canSow, INVALID_GARDEN_STATE},
        {"a second short", [&] { wait(59); }, {}, canHarvest, INVALID_GARDEN_STATE},
        {"ripe on the dot", [&] { wait(1); }, {}, canHarvest, VALID},
        {"harvest", [&] { game.harvestCrop(plot); }, {.xp = 2}, canSow, VALID},
        {"skip half", [&] { sow(); wait(30); game.skipCropGrowTime(plot); }, {.rainbow = -3}, canHarvest, VALID},
        {"too early to clear", [&] { EXPECT_FALSE(game.pickWitheredCrop(plot, answer)); }, {}, canHarvest, VALID},
        {"wither", [&] { wait(120); }, {}, canHarvest, INVALID_GARDEN_STATE},
        {"revive", [&] { game.reviveWetheredCrop(plot, answer); wait(9999); }, {.rainbow = -2}, canHarvest, VALID},
        {"harvest again", [&] { game.harvestCrop(plot); }, {.xp = 2}, canClear, INVALID_GARDEN_STATE},
        {"the last seconds are free of charge", [&] { sow(); wait(55); game.skipCropGrowTime(plot); }, {},
         canHarvest, INVALID_GARDEN_STATE},
        {"wither again", [&] { wait(125); }, {}, canClear, VALID},
        {"clear", [&] { game.pickWitheredCrop(plot, answer); }, {}, canSow, VALID},
    });
    // Three seeds go into the ground and two harvests bring 2 each, as the third crop is cleared
    // away. That leaves 11.
    EXPECT_EQ(stock(kWheat), 10 - 3 + 4);
    EXPECT_THAT(answers, ElementsAre(true, true));
    EXPECT_THAT(collected.events, ElementsAre(FieldsAre(kWheat, plot, 2), FieldsAre(kWheat, plot, 2)));
    EXPECT_THAT(missions.events, ElementsAre(FieldsAre(1), FieldsAre(1)));
    // The skip that cost nothing leaves no entry.
    EXPECT_THAT(platform.analyticsEvents, ElementsAre("rainbow_sink_skip_crop_time", "rainbow_sink_revive_crops"));
}

TEST_F(FarmChains, AMissingSeedIsPaidWithRainbowOrAnAdvert)
{
    EXPECT_EQ(changeBy([&] { game.plantCrop(kCorn, place(kGarden), false, 0, true); }), Change{.rainbow = -2});
    // One short of the price, so this sowing can succeed only by the other way, which leaves the
    // balances alone.
    setRainbow(1);
    EXPECT_EQ(changeBy([&] { game.plantCrop(kCorn, place(kGarden), true, 0, true); }), Change{});
    // However the seed was paid for, the two crops are stored alike apart from their plot.
    EXPECT_THAT(world.getProcessingResources(), ElementsAre(FieldsAre(kCorn, 1U, now(), false, 10),
                                                            FieldsAre(kCorn, 2U, now(), false, 10)));
}

TEST_F(FarmChains, ATreeIsFedAndNeverWithers)
{
    const unsigned tree = place(kAppleTree);
    const auto canPlant = [&] { return checks.checkPlantFruit(kApple, tree, now()); };
    const auto canPick = [&] { return checks.checkHarvestFruit(tree); };
    // An apple takes 200 seconds, so after 50 the skip pays 6 for the 150 that remain. The wait of
    // 99999 would have withered a field crop.
    play({
        {"plant", [&] { game.plantFruit(kApple, tree); }, {}, canPlant, INVALID_TREE_STATE},
        {"a second short", [&] { wait(199); }, {}, canPick, INVALID_TREE_STATE},
        {"much later", [&] { wait(99999); }, {}, canPick, VALID},
        {"pick", [&] { game.harvestFruit(tree); }, {.xp = 5}, canPlant, VALID},
        {"skip three quarters", [&] { game.plantFruit(kApple, tree); wait(50); game.skipFruitGrowTime(tree); },
         {.rainbow = -6}, canPick, VALID},
    });
    // The skipped apple still hangs on the tree, so this planting is refused and noted among the
    // assertions. It takes no wheat: the two earlier ones used 2 each, and 10 - 4 = 6.
    EXPECT_FALSE(game.plantFruit(kApple, tree));
    EXPECT_THAT(assertions.take(), ElementsAre("invalid plantFruit mechanic invocation"));
    EXPECT_EQ(stock(kWheat), 6);
    EXPECT_EQ(stock(kApple), 1);
}

TEST_F(FarmChains, AnAnimalIsBoughtFedCollectedAndSold)
{
    const unsigned coop = place(kCoop);
    // Each purchase writes the slot it filled here, so the fourth leaves 4.
    int slot = 0;
    const auto buy = [&] { game.addAnimalToCoop(coop, &slot); };
    const auto feed = [&] { game.feedAnimal(coop, 1, kEgg); };
    const auto canBuy = [&] { return checks.checkAddAnimalToCoop(coop); };
    const auto canFeed = [&] { return checks.checkFeedAnimal(coop, 1, kEgg, now()); };
    const auto canCollect = [&] { return checks.checkHarvestAnimal(coop, 1, now()); };
    // An egg is not ready at exactly 80 seconds but at 81, unlike wheat, which is ripe at exactly
    // 60. A skip with 40 left costs 2. The first hen costs 20 and the next three 90 together. Four
    // fill the coop, and selling one for 5 makes room again.
    play({
        {"the first hen", buy, {.xp = 1, .coin = -20}, canFeed, VALID},
        {"feed", feed, {}, canFeed, INVALID_ANIMAL_STATE},
        {"not yet on the dot", [&] { wait(80); }, {}, canCollect, INVALID_ANIMAL_STATE},
        {"a second later", [&] { wait(1); }, {}, canCollect, VALID},
        {"collect", [&] { game.harvestAnimal(coop, 1); }, {.xp = 3}, canFeed, VALID},
        {"skip half", [&] { feed(); wait(40); game.skipAnimalTime(coop, 1); }, {.rainbow = -2}, canCollect, VALID},
        {"two dearer hens", [&] { buy(); buy(); }, {.xp = 2, .coin = -60}, canBuy, VALID},
        {"the fourth", buy, {.xp = 1, .coin = -30}, canBuy, ANIMAL_COOP_FULL},
        {"sell", [&] { game.sellAnimal(coop); }, {.coin = 5}, canBuy, VALID},
    });
    EXPECT_EQ(slot, 4);
    // The second egg was skipped to readiness but not collected. Its feeding still counts, so two
    // of the ten wheat are gone.
    EXPECT_EQ(stock(kEgg), 1);
    EXPECT_EQ(stock(kWheat), 8);

    const unsigned gappyCoop = place(kCoop);
    // Puts hens straight into the world to leave a gap. The next one must take the free slot 2;
    // counting the hens and adding one would give 3, which is taken.
    for (const int taken : {1, 3})
        world.addAnimal({.typeId = kHen, .coopId = gappyCoop, .slot = taken});
    game.addAnimalToCoop(gappyCoop, &slot);
    EXPECT_EQ(slot, 2);
}

TEST_F(FarmChains, AFactoryWorksThroughItsQueueInOrder)
{
    const unsigned bakery = place(kBakery);
    world.addResource(kEgg, 1);
    const EventRecorder<BuildingStateChangedEvent> stateChanges;
    const EventRecorder<CropHarvestedEvent> collected;
    const auto order = [&](const std::string& product) { game.addProcessedProdcutToQueue(product, bakery, now()); };
    const auto collect = [&] { game.pickFactoryReadyProduct(bakery); };
    const auto canOrder = [&] { return checks.checkAddProcessedProdcutToQueue(kBread, bakery); };
    const auto canCollect = [&] { return checks.checkPickFactoryReadyProduct(bakery); };
    const auto canGrow = [&] { return checks.checkAddSlotToFactory(bakery); };
    // The queue starts with two places and can grow by two, for 6 and then 9. At 100 seconds the
    // bread cannot be collected yet. By 125 it is done and the cake behind it is under way, so the
    // skip pays for the rest of the cake. Both are then ready and come out in the order they went
    // in.
    play({
        {"bread", [&] { order(kBread); }, {}, canOrder, VALID},
        {"a cake behind it", [&] { order(kCake); }, {}, canOrder, NO_FREE_FACTORY_QUEUE},
        {"a third slot", [&] { game.addSlotToFactory(bakery); }, {.rainbow = -6}, canOrder, VALID},
        {"the last slot", [&] { game.addSlotToFactory(bakery); }, {.rainbow = -9}, canGrow, FACTORY_HAS_MAX_SLOT},
        {"not yet on the dot", [&] { wait(100); }, {}, canCollect, FACTORY_DOES_NOT_HAVE_READY_PRODUCT},
        {"skip half the cake", [&] { wait(25); game.skipFactoryProductProcessTime(bakery); }, {.rainbow = -6},
         canCollect, VALID},
        {"the bread first", collect, {.xp = 6}, canCollect, VALID},
        {"then the cake", collect, {.xp = 15}, canCollect, FACTORY_DOES_NOT_HAVE_READY_PRODUCT},
    });
    EXPECT_EQ(stateChanges.count(), 1);
    // Products of a factory raise CropHarvestedEvent too, with the factory's id in front.
    EXPECT_THAT(collected.events, ElementsAre(FieldsAre(bakery, kBread), FieldsAre(bakery, kCake)));
    // The orders used up the egg, and a product that runs out leaves no entry with 0 behind.
    EXPECT_THAT(world.getResources(), ElementsAre(Resource{kWheat, 6}, Resource{kBread, 1}, Resource{kCake, 1}));
}

TEST_F(FarmChains, AFactoryIsBuiltClaimedMovedAndSold)
{
    // Written by addbuilding and read by reference in the steps and checks, so a row acts on the
    // building whose purchase was last given &id.
    unsigned id = 0;
    const EventRecorder<NUMBER_OF_FACTORIES_CHANGED> countChanges;
    const auto canClaim = [&] { return checks.checkClaimBuiltBuilding(id); };
    const auto canSell = [&] { return checks.checkSellBuilding(id); };
    // Copies x and y, because the check runs after benchAt has returned.
    const auto benchAt = [&](int x, int y) { return [=, this] { return checks.checkAddbuilding(kBench, x, y, false); }; };
    // At 0, 0 the bakery covers x from 0 to 3, so a bench at 3 collides; flipped it ends at 2.
    // After 41 of its 100 seconds the skip costs 6, yet the building must still be claimed before
    // it can be sold. The sale returns 25 of the 100 coins. The second plot is bought without &id,
    // so canSell still asks about the first.
    play({
        {"buy", [&] { game.addbuilding(kBakery, 0, 0, false, &id); }, {.coin = -100}, canClaim, INVALID_BUILDING_STATE},
        {"it is four wide", [] {}, {}, benchAt(3, 0), PLACE_OCCUPIED},
        {"flipped it is three", [&] { game.moveBuilding(id, 0, 0, true); }, {}, benchAt(3, 0), VALID},
        {"skip", [&] { wait(41); game.skipBuildingBuildTime(id); }, {.rainbow = -6}, canSell, INVALID_BUILDING_STATE},
        {"claim", [&] { game.claimBuiltBuilding(id); }, {.xp = 8}, canSell, VALID},
        {"sell", [&] { game.sellBuilding(id); }, {.coin = 25}, benchAt(0, 0), VALID},
        {"a plot needs no building", [&] { game.addbuilding(kGarden, 9, 9, false, &id); }, {.xp = 1, .coin = -10},
         canSell, VALID},
        {"the second is dearer", [&] { game.addbuilding(kGarden, 11, 9, false); }, {.xp = 1, .coin = -20},
         canSell, VALID},
        {"both prices are paid, each in its own currency", [&] { game.addbuilding(kFountain, 0, 0, false, &id); },
         {.coin = -70, .rainbow = -3}, canSell, BUILDING_NOT_SELLABLE},
    });
    EXPECT_EQ(countChanges.count(), 2);
    // The two plots leave no entry, while the fountain leaves two, one for each currency.
    EXPECT_THAT(platform.analyticsEvents,
                ElementsAre("coin_sink_buy_items_factories", "rainbow_sink_skip_factory_build_time",
                            "coin_source_selling_items", "coin_sink_buy_items_props", "rainbow_sink_props"));

    // The fountain stands on this spot, so the bench is refused and nothing is paid.
    EXPECT_EQ(changeBy([&] { EXPECT_FALSE(game.addbuilding(kBench, 0, 0, false)); }), Change{});
    EXPECT_THAT(assertions.take(), ElementsAre("invalid addbuilding mechanic invocation"));
}

TEST_F(FarmChains, TheMineRunsEachPlanOnceAtATime)
{
    const auto canStart = [&] { return checks.checkStartMinePlan(1); };
    const auto canClaim = [&] { return checks.checkClaimMineOutput(); };
    // The callback fails the test if it runs. Claiming ends the plan and changes no balance here.
    const auto claim = [&] { game.claimMineOutput([] { ADD_FAILURE() << "only the server credits the output"; }); };
    // Two plans may run side by side, but a plan cannot start again until it is claimed. Plan 1 is
    // ready at exactly 3600 seconds. canClaim names no plan, so it turns VALID a second time when
    // plan 2 is skipped.
    play({
        {"start", [&] { game.startMinePlan(1); }, {.coin = -50}, canStart, INVALID_MINE_STATE},
        {"another plan", [&] { game.startMinePlan(2); wait(3599); }, {.coin = -100}, canClaim, INVALID_MINE_STATE},
        {"ready on the dot", [&] { wait(1); }, {}, canClaim, VALID},
        {"claim", claim, {}, canStart, VALID},
        {"skip half the other", [&] { game.skipMineTime(2); }, {.rainbow = -10}, canClaim, VALID},
        {"claim it", claim, {}, canClaim, INVALID_MINE_STATE},
    });
}

TEST_F(FarmChains, StoresAndLandGrowUntilTheirPriceListsEnd)
{
    const auto canBuyLand = [&] { return checks.checkBuyFieldExtention(30); };
    const auto canBuySlot = [&] { return checks.checkBuySecondaryStorageSlot(); };
    // A change without field names lists xp, coins and rainbow first and the four core resources
    // after them. The purchases for land 30 go on until nothing is short: the check still fails
    // after gold, iron and reputation and passes after stone. The gift slots cost 10 and then 20,
    // and there is no third.
    play({
        {"storage", [&] { game.upgradeStorage(); }, {0, -100, 0, -1, -2, -3, -4},
         [&] { return checks.checkUpgradeStorage(); }, STORAGE_IS_MAX_LEVEL},
        {"silo", [&] { game.upgradeSilo(); }, {0, -200, 0, -4, -3, -2, -1},
         [&] { return checks.checkUpgradeSilo(); }, SILO_IS_MAX_LEVEL},
        {"land", [&] { game.buyFieldExtention(17); }, {0, -100, 0, -4, -3, -2, -1}, canBuyLand, INSUFFICIENT_RESOURCES},
        {"buy gold", [&] { game.buyCoreResourceWithRainbow(CORE_RESOURCE_TYPE::GOLD, 7); },
         {.rainbow = -35, .gold = 7}, canBuyLand, INSUFFICIENT_RESOURCES},
        {"buy iron", [&] { game.buyCoreResourceWithRainbow(CORE_RESOURCE_TYPE::IRON, 5); },
         {.rainbow = -15, .iron = 5}, canBuyLand, INSUFFICIENT_RESOURCES},
        {"buy reputation", [&] { game.buyCoreResourceWithRainbow(CORE_RESOURCE_TYPE::REPUTATION, 10); },
         {.rainbow = -4, .reputation = 10}, canBuyLand, INSUFFICIENT_RESOURCES},
        {"buy stone", [&] { game.buyCoreResourceWithRainbow(CORE_RESOURCE_TYPE::STONE, 3); },
         {.rainbow = -6, .stone = 3}, canBuyLand, VALID},
        {"buy coins", [&] { game.buyCoinPackageWithRainbow(7); }, {.coin = 1000, .rainbow = -8}, canBuySlot, VALID},
        {"a slot for gifts", [&] { game.buySecondaryStorageSlot(); }, {.rainbow = -10}, canBuySlot, VALID},
        {"the last one", [&] { game.buySecondaryStorageSlot(); }, {.rainbow = -20}, canBuySlot, SLOT_COUNT_IS_MAX},
    });
    EXPECT_TRUE(world.isExtentionUnlocked(17));
    EXPECT_EQ(world.getStorageFreeSpace(), 40);
    EXPECT_EQ(world.getSiloFreeSpace(), 65);
}

// clang-format on

TEST_F(FarmChains, CollectingTheSpecialtyRaisesItAndWearsDownTheRest)
{
    const unsigned plot = place(kGarden);
    // The seconds have to cover the full growing time, 300 for corn and 60 for wheat, since a
    // growing crop cannot be harvested.
    const auto grow = [&](const std::string& crop, int seconds) {
        game.plantCrop(crop, plot);
        wait(seconds);
        game.harvestCrop(plot);
    };
    world.setProductXp(kBread, 5);
    world.addResource(kCorn, 1);
    // Corn is not the specialty here, so collecting it leaves the bread at 5.
    grow(kCorn, 300);
    EXPECT_EQ(world.getProductXp(kBread), 5);

    // The received seed has level 3 and is the one sown, so the wheat gains 10 + 3 = 13. The bread
    // loses 0.5 in the same harvest.
    world.addProductToReceivedProducts(kWheat, 3, 1);
    grow(kWheat, 60);
    EXPECT_EQ(world.getProductXp(kWheat), 13) << "10, and the level of the seed";
    EXPECT_EQ(world.getProductXp(kBread), 4.5F);

    // The limit belongs to the lower level: 100 is still 1, and 100.5 is already 2.
    EXPECT_EQ(game.productLevelFunction(100), 1);
    EXPECT_EQ(game.productLevelFunction(100.5F), 2);
}

TEST_F(FarmChains, StartingAWaitSetsAReminderAndSkippingItCancelsThat)
{
    // One kind of wait: how it starts, how it is cut short, and the delay that its reminder must
    // carry.
    struct Case
    {
        std::function<void()> start;
        std::function<void()> skip;
        int seconds;
    };
    const unsigned tree = place(kAppleTree);
    const unsigned coop = place(kCoop);
    // The feeding case needs a hen in slot 1.
    game.addAnimalToCoop(coop);
    // Captured by reference: the first case fills it in start and reads it in skip.
    unsigned site = 0;
    const Case cases[] = {
        {[&] { game.addbuilding(kBakery, 0, 0, false, &site); }, [&] { game.skipBuildingBuildTime(site); }, 100},
        {[&] { game.plantFruit(kApple, tree); }, [&] { game.skipFruitGrowTime(tree); }, 200},
        {[&] { game.feedAnimal(coop, 1, kEgg); }, [&] { game.skipAnimalTime(coop, 1); }, 80},
        {[&] { game.startMinePlan(1); }, [&] { game.skipMineTime(1); }, 3600},
        {[&] { game.discardCurrentQuest(0); }, [&] { game.skipCurrentQuestCooldown(0, false); }, 599},
    };
    for (const Case& each : cases) {
        each.start();
        // This has to stop the test on failure, as the next line reads the first reminder. A size
        // of 1 also shows that the setup left none behind.
        ASSERT_THAT(platform.notifications, testing::SizeIs(1)) << each.seconds;
        EXPECT_EQ(platform.notifications.begin()->second.delaySeconds, each.seconds);
        each.skip();
        EXPECT_THAT(platform.notifications, IsEmpty()) << each.seconds;
    }
}

TEST_F(FarmChains, AStorePurchaseIsGrantedAndTracked)
{
    // The fourth value is the price that gets tracked and the last the rainbow granted. The second
    // package has no tracking entry, which the end of the test uses.
    data::GameData::getInstance().setRainbowPackages({{1, "", "rainbow_pack_2", 5000, 80}, {2, "", "odd", 1, 7}});
    EXPECT_EQ(changeBy([&] { game.boughtRainbowPackage("rainbow_pack_2"); }), Change{.rainbow = 80});
    // The outer parentheses keep the macro from taking the comma inside the braces for the start
    // of a new argument.
    EXPECT_EQ(changeBy([&] { game.boughtRainbowPackage("starter_pack_1"); }), (Change{.coin = 1000, .iron = 5}));
    EXPECT_EQ(changeBy([&] { game.boughtRainbowPackage("unknown"); }), Change{});
    // Read before the purchase of the odd package. The unknown one granted nothing and is not
    // tracked either.
    EXPECT_THAT(platform.callsOf("trackRevenue"), ElementsAre(testing::StartsWith("IAP_buy_rglrpck03 IRR 5000"),
                                                              testing::StartsWith("IAP_buy_strtrpck01 irr 20000")));

    // The player still gets the 7 rainbow; the missing tracking entry shows up only among the
    // assertions.
    EXPECT_EQ(changeBy([&] { game.boughtRainbowPackage("odd"); }), Change{.rainbow = 7});
    EXPECT_THAT(assertions.take(), ElementsAre("invalid sku for adjust"));
}

} // namespace
} // namespace verdalune::gameplay::rules_test
