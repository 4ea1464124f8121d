/*
 * Puts a farm into situations where something is missing and looks at how the rules respond. The
 * checks are asked directly for the reason of a refusal, and raise no assertion themselves. The
 * actions are then run in spite of it: one on something that does not exist asserts and leaves the
 * farm as it was, while one that is merely not allowed asserts and is still applied. The table
 * tests call startOver() before each row, so rows share no state and can be reordered. Within a
 * row the situation comes first, then the check or action.
 */
#include "gameplay/rules/RulesFixture.h"

namespace verdalune::gameplay::rules_test {
namespace {

using enum MECHANIC_CHECK_RESULT;

// The helpers write products, animals and orders straight into the world, past the checks of the
// game, so a state can be set up that the player could not afford or has not reached. Those that
// set up a single building return its id, which lets a row nest them inside the call it tests.
class Refusals : public RulesFixture
{
protected:
    /// A plot or a tree on which the product was started that many seconds ago.
    unsigned growing(const std::string& itemId, const std::string& productId, int age)
    {
        // The age decides the state. Wheat aged 0 is still growing, at 60 seconds it is ripe, at
        // 179 it is still ripe and at 180 it has withered; the rows use exactly these edges.
        const unsigned id = place(itemId);
        world.addProcessingResource({productId, id, now() - age});
        return id;
    }

    unsigned coopWithHen(ANIMAL_STATE state)
    {
        const unsigned id = place(kCoop);
        // A starving hen has no product yet, while in the other states she is on an egg. The state
        // is given outright instead of following from the time, and she is number 1 in her coop,
        // which is the number the rows pass.
        world.addAnimal({kHen, id, state == ANIMAL_STATE::STARVING ? "" : kEgg, 1, state, now()});
        return id;
    }

    unsigned bakeryWithBread(OrderState state)
    {
        const unsigned id = place(kBakery);
        // The order starts now even when it is READY, because the given state counts here and not
        // the time passed.
        world.addFactoryProduct({kBread, id, now(), 0, state});
        return id;
    }

    void placeMany(const std::string& itemId, int count)
    {
        // The count is compared before it is lowered, so a count of 4 places four, and zero or
        // less places none.
        while (count-- > 0)
            place(itemId);
    }
};

// clang-format off

TEST_F(Refusals, EachCheckNamesTheFirstThingThatIsMissing)
{
    struct Case
    {
        // Run before the check. Helpers called inside `check` come later still, so a building
        // placed there already finds the coins, level or stock that the situation left.
        std::function<void()> situation;
        std::function<MECHANIC_CHECK_RESULT()> check;
        MECHANIC_CHECK_RESULT expected;
    };
    const auto asItIs = [] {};
    const auto noCoin = [&] { setCoin(0); };
    const auto noRainbow = [&] { setRainbow(0); };
    const auto levelOne = [&] { dropToLevelOne(); };
    // Takes away the wheat the farm starts with, which serves both as seed for a crop and as the
    // ingredient the apple tree and the hen need.
    const auto noWheat = [&] { world.removeHigherLevelProducts({{kWheat, 10}}); };
    // The one place left is too little for a wheat crop but enough for an apple, so the same
    // situation gives SILO_FULL in one row and VALID in another. With one wheat more, even the
    // apple is refused.
    const auto siloHasOnePlace = [&] { world.addResource(kWheat, 39); };
    const auto siloIsFull = [&] { world.addResource(kWheat, 40); };
    // Fills the store for eggs and bread, which is separate from the silo that holds crops and
    // fruit.
    const auto storageIsFull = [&] { world.addResource(kBread, 20); };
    // Returns the check instead of running it, so that the situation can come first. The item is
    // captured by copy, because the reference it is passed by may no longer be valid when the
    // check is finally called.
    const auto buy = [&](const std::string& item) { return [=, this] { return checks.checkAddbuilding(item, 110, 0, false); }; };
    // Several rows fix the order of the checks. A second bench on an occupied place reports
    // missing coins at 4 and the place at 5, so coins are looked at first. Skipping a ripe crop
    // without rainbow reports the garden's state, so the state comes before the price. The cake
    // rows show that an egg among the received products counts as an ingredient, just like one in
    // stock.
    const Case cases[] = {
        {[&] { place(kBench); setCoin(4); }, buy(kBench), COIN_NEEDED},
        {[&] { place(kBench); setCoin(5); }, buy(kBench), PLACE_OCCUPIED},
        {[&] { setCoin(69); }, buy(kFountain), COIN_NEEDED},
        {[&] { setRainbow(2); }, buy(kFountain), RAINBOW_NEEDED},
        {levelOne, buy(kAppleTree), LEVEL_NEEDED},
        {[&] { placeMany(kBakery, 4); }, buy(kCoop), FACTORY_CAP_REACHED},
        {[&] { placeMany(kGarden, 9); }, buy(kGarden), GARDEN_CAP_REACHED},
        {asItIs, [&] { return checks.checkSkipBuildingBuildTime(place(kBakery)); }, INVALID_BUILDING_STATE},
        {[&] { game.addbuilding(kBakery, 0, 0, false); noRainbow(); }, [&] { return checks.checkSkipBuildingBuildTime(1); }, RAINBOW_NEEDED},

        {levelOne, [&] { return checks.checkPlantCrop(kCorn, place(kGarden), now(), true); }, LEVEL_NEEDED},
        {noWheat, [&] { return checks.checkPlantCrop(kWheat, place(kGarden), now(), false); }, SEED_NEEDED},
        {noRainbow, [&] { return checks.checkPlantCrop(kWheat, place(kGarden), now(), true); }, RAINBOW_NEEDED},
        {siloHasOnePlace, [&] { return checks.checkHarvestCrop(growing(kGarden, kWheat, 60)); }, SILO_FULL},
        {noRainbow, [&] { return checks.checkSkipCropGrowTime(growing(kGarden, kWheat, 0)); }, RAINBOW_NEEDED},
        {noRainbow, [&] { return checks.checkSkipCropGrowTime(growing(kGarden, kWheat, 60)); }, INVALID_GARDEN_STATE},
        {noRainbow, [&] { return checks.checkReviveWetheredCrop(growing(kGarden, kWheat, 180)); }, RAINBOW_NEEDED},
        {noRainbow, [&] { return checks.checkReviveWetheredCrop(growing(kGarden, kWheat, 179)); }, INVALID_GARDEN_STATE},

        {levelOne, [&] { return checks.checkPlantFruit(kApple, place(kAppleTree), now()); }, LEVEL_NEEDED},
        {noWheat, [&] { return checks.checkPlantFruit(kApple, place(kAppleTree), now()); }, INSUFFICIENT_RESOURCES},
        {siloHasOnePlace, [&] { return checks.checkHarvestFruit(growing(kAppleTree, kApple, 200)); }, VALID},
        {siloIsFull, [&] { return checks.checkHarvestFruit(growing(kAppleTree, kApple, 200)); }, SILO_FULL},
        {noRainbow, [&] { return checks.checkSkipFruitGrowTime(growing(kAppleTree, kApple, 0)); }, RAINBOW_NEEDED},
        {asItIs, [&] { return checks.checkSkipFruitGrowTime(place(kAppleTree)); }, INVALID_TREE_STATE},

        {noCoin, [&] { return checks.checkAddAnimalToCoop(place(kCoop)); }, COIN_NEEDED},
        {asItIs, [&] { return checks.checkSellAnimal(place(kCoop)); }, ANIMAL_COOP_EMPTY},
        {noWheat, [&] { return checks.checkFeedAnimal(coopWithHen(ANIMAL_STATE::STARVING), 1, kEgg, now()); }, INSUFFICIENT_RESOURCES},
        {storageIsFull, [&] { return checks.checkHarvestAnimal(coopWithHen(ANIMAL_STATE::READY), 1, now()); }, STORAGE_FULL},
        {noRainbow, [&] { return checks.checkSkipAnimalTime(coopWithHen(ANIMAL_STATE::WORKING), 1); }, RAINBOW_NEEDED},
        {asItIs, [&] { return checks.checkSkipAnimalTime(coopWithHen(ANIMAL_STATE::READY), 1); }, INVALID_ANIMAL_STATE},

        {levelOne, [&] { return checks.checkAddProcessedProdcutToQueue(kCake, place(kBakery)); }, LEVEL_NEEDED},
        {asItIs, [&] { return checks.checkAddProcessedProdcutToQueue(kCake, place(kBakery)); }, INSUFFICIENT_RESOURCES},
        {[&] { world.addProductToReceivedProducts(kEgg, 1, 1); }, [&] { return checks.checkAddProcessedProdcutToQueue(kCake, place(kBakery)); }, VALID},
        {storageIsFull, [&] { return checks.checkPickFactoryReadyProduct(bakeryWithBread(OrderState::READY)); }, STORAGE_FULL},
        {noRainbow, [&] { return checks.checkskipFactoryProductProcessTime(bakeryWithBread(OrderState::PROCESSING)); }, RAINBOW_NEEDED},
        {asItIs, [&] { return checks.checkskipFactoryProductProcessTime(bakeryWithBread(OrderState::READY)); }, INVALID_BUILDING_STATE},
        {noRainbow, [&] { return checks.checkAddSlotToFactory(place(kBakery)); }, RAINBOW_NEEDED},

        {levelOne, [&] { return checks.checkStartMinePlan(2); }, LEVEL_NEEDED},
        {noCoin, [&] { return checks.checkStartMinePlan(2); }, COIN_NEEDED},
        {asItIs, [&] { return checks.checkSkipMineTime(1); }, INVALID_MINE_STATE},
        {[&] { world.startMinePlan(1); noRainbow(); }, [&] { return checks.checkSkipMineTime(1); }, RAINBOW_NEEDED},
        {noCoin, [&] { return checks.checkUpgradeSilo(); }, INSUFFICIENT_RESOURCES},
        {[&] { world.spendReputation(7); }, [&] { return checks.checkUpgradeStorage(); }, INSUFFICIENT_RESOURCES},
        {[&] { setRainbow(2); }, [&] { return checks.checkBuyCoreResourceWithRainbow(CORE_RESOURCE_TYPE::COIN, 300); }, RAINBOW_NEEDED},
        {noRainbow, [&] { return checks.checkBuyCoinPackageWithRainbow(7); }, RAINBOW_NEEDED},
        {noRainbow, [&] { return checks.checkBuyAvatarPart(102); }, RAINBOW_NEEDED},
        {[&] { game.buyAvatarPart(102); }, [&] { return checks.checkBuyAvatarPart(102); }, AVATAR_PART_ALREADY_BOUGHT},
        {asItIs, [&] { return checks.checkSetAvatarPart(102); }, AVATAR_PART_IS_NOT_UNLOCKED},

        {asItIs, [&] { return checks.checkSubmitStoryQuest(); }, NO_STORY_QUEST},
        {levelOne, [&] { return checks.checkBuyMarketSlot(); }, MARKET_IS_NOT_UNLOCKED},
        {levelOne, [&] { return checks.checkClaimMarketCoin(1); }, MARKET_IS_NOT_UNLOCKED},
        {[&] { world.addToFriendList({.playerId = 43}); }, [&] { return checks.checkAddFriend(43); }, FRIEND_ALREADY_ADDED},
        {asItIs, [&] { return checks.checkRemoveFriend(43); }, PLAYER_IS_NOT_FRIEND},
        {[&] { setCoin(499); }, [&] { return checks.checkMakeClan("", "", 0, 0, 0, 0, {}); }, COIN_NEEDED},
        {[&] { world.addProductToReceivedProducts(kEgg, 1, 3); }, [&] { return checks.checkClaimDonation(); }, SECONDARY_STORAGE_FULL},
        {[&] { world.setClanData({.province = 2}); }, [&] { return checks.checkClaimClanFactroyProduct(); }, CLAN_FACTORY_PRODUCT_NOT_READY},
    };
    int row = 0;
    for (const Case& each : cases) {
        startOver();
        each.situation();
        // The names are compared rather than the values, so that a failure prints a readable
        // reason instead of a number.
        EXPECT_EQ(mechanicCheckResultToString(each.check()), mechanicCheckResultToString(each.expected)) << "row " << row;
        EXPECT_THAT(assertions.take(), IsEmpty()) << "row " << row++;
    }
}

TEST_F(Refusals, AnActionOnSomethingThatDoesNotExistAssertsAndChangesNothing)
{
    const auto asItIs = [] {};
    // The rows cover unknown ids, empty buildings, levels and slots that are already at their
    // limit, and amounts that cannot be bought. The first building placed after startOver() has
    // the id 1, which is what the actions rely on.
    const std::pair<std::function<void()>, std::function<void()>> situationsAndActions[] = {
        {asItIs, [&] { game.sellBuilding(7); }},
        {[&] { place(kBench); }, [&] { game.sellBuilding(7); }},
        {asItIs, [&] { game.addbuilding("hut", 0, 0, false); }},
        {[&] { place(kGarden); }, [&] { game.harvestCrop(1); game.skipCropGrowTime(1); game.plantCrop("x", 1); }},
        {[&] { place(kAppleTree); }, [&] { game.harvestFruit(1); game.skipFruitGrowTime(1); }},
        {[&] { place(kCoop); }, [&] { game.sellAnimal(1); game.feedAnimal(1, 1, kEgg); game.harvestAnimal(1, 1); }},
        {[&] { place(kBakery); }, [&] { game.pickFactoryReadyProduct(1); game.skipFactoryProductProcessTime(1); }},
        {[&] { world.setFactorySlotCount(place(kBakery), 4); }, [&] { game.addSlotToFactory(1); }},
        {[&] { world.setStorageLevel(2); world.setSiloLevel(2); }, [&] { game.upgradeStorage(); game.upgradeSilo(); }},
        {[&] { world.unlockExtention(1); world.unlockExtention(2); }, [&] { game.buyFieldExtention(3); }},
        {asItIs, [&] { game.claimMineOutput({}); game.startMinePlan(9); game.skipMineTime(1); }},
        {asItIs, [&] { game.submitStoryQuest(); game.sumbitDailyQuest(); game.submitCurrentQuest(9); }},
        {asItIs, [&] { game.putProductToMarket(9, kWheat, 1, 1, -1, false); game.claimMarketCoin(9); }},
        {asItIs, [&] { game.buyAvatarPart(999); game.setAvatarPart(999); game.claimAchievementReward(999); }},
        {asItIs, [&] { game.buyCoreResourceWithRainbow(CORE_RESOURCE_TYPE::RAINBOW, 100); }},
        {asItIs, [&] { game.buyCoreResourceWithRainbow(CORE_RESOURCE_TYPE::GOLD, -1); }},
        {asItIs, [&] { game.editClan(9, "", 0, 0, 0, {}); EXPECT_FALSE(world.hasClan()); }},
        {[&] { world.setClanData({.province = 2}); }, [&] { game.claimClanFactroyProduct(); }},
    };
    int row = 0;
    for (const auto& [situation, action] : situationsAndActions) {
        SCOPED_TRACE(row++);
        startOver();
        situation();
        // Taken after the situation, so the comparison below covers what the action did and not
        // what the preparation changed.
        const std::string farm = world.getJson(false);
        action();
        EXPECT_EQ(world.getJson(false), farm);
        EXPECT_THAT(world.getReceivedProducts(), IsEmpty());
        // At least one assertion is required per row; the number is left open because some rows
        // run several actions.
        EXPECT_THAT(assertions.take(), testing::Not(IsEmpty()));
    }
}

// clang-format on

TEST_F(Refusals, ARefusedActionAssertsAndIsAppliedAllTheSame)
{
    // The crop is ripe and the silo is then filled, so the harvest is refused for lack of room
    // only.
    const unsigned plot = growing(kGarden, kWheat, 60);
    world.addResource(kWheat, 40);
    EXPECT_TRUE(game.harvestCrop(plot));
    EXPECT_THAT(assertions.take(), ElementsAre("invalid harvestCrop mechanic invocation"));
    // The silo goes over its limit: of the 52, 40 were added above, and the other 12 are the
    // starting stock and the harvest together. A refusal is thus a report to the developer and
    // does not protect the state.
    EXPECT_EQ(stock(kWheat), 52);

    // 250 is not an amount on offer, yet the coins are handed out for 2 rainbow. In the table
    // above, 2 rainbow are too few for 300 coins.
    EXPECT_EQ(changeBy([&] { game.buyCoreResourceWithRainbow(CORE_RESOURCE_TYPE::COIN, 250); }),
              (Change{.coin = 250, .rainbow = -2}));
    EXPECT_THAT(assertions.take(), ElementsAre("invalid count", "invalid count"));
}

// The values 38 and 45 pin the numbers on either side of the gap, so a new result that shifts them
// is noticed. 39 lies inside it: it comes back as its number in text and raises the one assertion
// expected at the end.
TEST_F(Refusals, TheGapInTheResultsHasNoName)
{
    EXPECT_EQ(mechanicCheckResultToString(MECHANIC_CHECK_RESULT{38}), "SECONDARY_STORAGE_FULL");
    EXPECT_EQ(mechanicCheckResultToString(MECHANIC_CHECK_RESULT{45}), "CLAN_FACTORY_PRODUCT_NOT_READY");
    EXPECT_EQ(mechanicCheckResultToString(MECHANIC_CHECK_RESULT{39}), "39");
    EXPECT_THAT(assertions.take(), testing::SizeIs(1));
}

} // namespace
} // namespace verdalune::gameplay::rules_test
