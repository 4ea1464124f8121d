// The real rules and requests against the development server. The two sides do their sums independently, and the
// client is told to report any difference instead of correcting it.

#include "net/DevelopmentServer.h"

namespace verdalune::net::played {
namespace {

constexpr std::int64_t kNeighbour = 1001;
const std::string kWheat = "crop_wheat";

// Makes no expectation itself. `settle` fails the test on a recorded assertion, and `TearDown`
// compares the farm as played with the farm that a new login loads, so a step is checked by its
// lasting effect.
TEST_F(DevelopmentServer, AgreesOnBuildingsAndLand)
{
    startWith("'preset':'grown','emptyLand':true");
    const unsigned factory = buy(GD_ITEM_TYPE::FACTORY, -10, 186);
    wait(3);
    play.skipBuildingBuildTime(factory);
    wait(6);
    play.claimBuiltBuilding(factory);
    play.moveBuilding(factory, -9, 186, true);
    play.addProcessedProdcutToQueue(productOf(factory).id, factory, platform.now());

    const unsigned tree = buy(GD_ITEM_TYPE::TREE, 3, 181);
    play.plantFruit(catalogue().getTreeFruit(world().getBuildingData(tree).typeId)->id, tree);
    const unsigned coop = buy(GD_ITEM_TYPE::ANIMAL, -4, 199);
    play.addAnimalToCoop(coop);
    play.feedAnimal(coop, 1, productOf(coop).id);
    // For SPECIAL, `buy` looks only for the garden item. The plot is planted without a settle in
    // between, so the client uses it before waiting for the server's answer to the purchase.
    play.plantCrop(kWheat, buy(GD_ITEM_TYPE::SPECIAL, 0, 184));
    buy(GD_ITEM_TYPE::PROP, 0, 188);
    play.sellBuilding(buy(GD_ITEM_TYPE::PROP, -2, 190));

    for (const unsigned id : world().getAllBuildingIds()) {
        if (world().getBuildingData(id).typeId == kSiloItem)
            play.moveBuilding(id, -3, 179, true);
    }
    // Finds the lowest locked extension: if 1 and 2 are unlocked, it buys 3.
    int extension = 1;
    while (world().isExtentionUnlocked(extension))
        ++extension;
    play.buyFieldExtention(extension);
}

TEST_F(DevelopmentServer, AgreesOnCrops)
{
    startWith("'preset':'grown','specialty':'crop_wheat','received':[{'product':'crop_wheat','level':5,'count':1}]");
    for (const int y : {184, 186, 188})
        play.harvestCrop(at(0, y));
    // `settle` sends the touch-ended events, so the harvest drag is over and answered before the
    // planting drag begins.
    settle();
    for (const int y : {184, 186, 188})
        play.plantCrop(kWheat, at(0, y));
    settle();
    play.plantCrop("crop_corn", at(-8, 184), false, platform.now(), true);
    play.plantCrop("crop_corn", at(-8, 186), true, platform.now(), true);
    play.skipCropGrowTime(at(-4, 184));
    play.harvestCrop(at(-4, 184));
    settle();
    play.reviveWetheredCrop(at(-6, 184), {});
    settle();
    play.harvestCrop(at(-6, 184));

    const data::GdCrop& wheat = *catalogue().getCrop(kWheat);
    // The clock has stood still since the replanting, so this stops at exactly the wheat's grow
    // time. One plot is harvested at that boundary, while the other two go on to decay.
    wait(wheat.growTime);
    play.harvestCrop(at(0, 184));
    // One second past the decay time, counted from ripeness. The plot at (0, 188) stays
    // uncollected, so the final comparison covers an untouched withered crop too.
    wait(wheat.decayTime + 1);
    EXPECT_TRUE(play.pickWitheredCrop(at(0, 186), {}));
}

TEST_F(DevelopmentServer, AgreesOnADragAcrossPlotsAndATree)
{
    startWith("'preset':'grown'");
    // No settle between the three calls: the finger stays down, so a fruit harvest falls in the
    // middle of one crop drag. The touch-ended events come only with `TearDown`.
    play.harvestCrop(at(0, 184));
    play.harvestFruit(at(-9, 190));
    play.harvestCrop(at(0, 186));
}

TEST_F(DevelopmentServer, AgreesOnTreesAnimalsAndFactories)
{
    startWith("'preset':'grown'");
    // Must be without fruit in the preset, because it is planted below and harvested at the end.
    const unsigned bareTree = at(3, 178);
    const data::GdFruit& fruit = *catalogue().getTreeFruit(world().getBuildingData(bareTree).typeId);
    play.harvestFruit(at(-9, 190));
    play.skipFruitGrowTime(at(3, 181));
    play.harvestFruit(at(3, 181));
    play.plantFruit(fruit.id, bareTree);

    const unsigned coop = at(-11, 175);
    // Each animal plays another part: 1 is only fed, 2 is skipped ahead and harvested, and 3 is
    // harvested as the preset left it.
    play.feedAnimal(coop, 1, productOf(coop).id);
    play.skipAnimalTime(coop, 2);
    play.harvestAnimal(coop, 2);
    play.harvestAnimal(coop, 3);
    play.addAnimalToCoop(coop);
    play.sellAnimal(coop);

    const unsigned bakery = at(3, 194);
    play.pickFactoryReadyProduct(at(-2, 179));
    play.addSlotToFactory(bakery);
    // Three orders go into one queue. The first is skipped after 7 seconds and picked. The second
    // gets its process time and two seconds more after that skip. The third is never picked, so it
    // is left for the comparison at the end.
    for (int order = 0; order < 3; ++order)
        play.addProcessedProdcutToQueue(productOf(bakery).id, bakery, platform.now());
    wait(7);
    play.skipFactoryProductProcessTime(bakery);
    wait(1);
    play.pickFactoryReadyProduct(bakery);
    wait(productOf(bakery).processTime + 1);
    play.pickFactoryReadyProduct(bakery);
    wait(fruit.growTime);
    play.harvestFruit(bareTree);
}

// The game looks at its factories once a second; a device that slept, or a frame that took long, can let more time
// pass.
TEST_F(DevelopmentServer, AgreesOnAnOrderGivenAfterTheLastOneEndedUnnoticed)
{
    startWith("'preset':'young'");
    const unsigned bakery = at(-10, 186);
    const data::GdFactoryProduct& bread = productOf(bakery);
    const auto loaves = [&] { return world().getResourceCount(bread.id, PRODUCT_COUNTING_METHOD::PRIMARY_ONLY); };
    const auto collectWhatIsReady = [&] {
        while (check.checkPickFactoryReadyProduct(bakery) == kValid)
            play.pickFactoryReadyProduct(bakery);
        settle();
    };
    const int before = loaves();
    play.addProcessedProdcutToQueue(bread.id, bakery, platform.now());
    // With a process time of 60, the first loaf is done at 60 and the second is ordered at 180. At
    // 210 just one may be ready; a second loaf counted from 60 would be there too, since 120. At
    // 270 the second, due at 240, must be ready as well.
    wait(3 * bread.processTime);
    play.addProcessedProdcutToQueue(bread.id, bakery, platform.now());
    wait(bread.processTime / 2);
    collectWhatIsReady();
    EXPECT_EQ(loaves(), before + 1) << "the second loaf is baking since it was ordered";
    wait(bread.processTime);
    collectWhatIsReady();
    EXPECT_EQ(loaves(), before + 2);
}

TEST_F(DevelopmentServer, AgreesOnTheMineTheStoresAndWhatRainbowBuys)
{
    startWith("'preset':'grown','siloLevel':1,'storageLevel':1,'clan':{'goldenEggs':100000}");
    const std::vector<data::MinePlan>& plans = catalogue().getMinePlans();
    play.startMinePlan(plans.at(0).id);
    play.startMinePlan(plans.at(1).id);
    wait(11);
    play.skipMineTime(plans.at(1).id);
    play.claimMineOutput({});
    play.upgradeSilo();
    play.upgradeStorage();
    play.buySecondaryStorageSlot();
    play.setSpecialty("crop_corn");
    play.buyCoinPackageWithRainbow(catalogue().getCoinPackagesWithRainbow().at(0).id);
    const auto* gold = catalogue().getCoreResourceRainbowPriceRecord(data::TO_BUY_CORE_RESOURCE_TYPE::GOLD);
    play.buyCoreResourceWithRainbow(CORE_RESOURCE_TYPE::GOLD, 2 * gold->quantity);

    // Takes the first part that is still locked and that the rules let the player buy; the
    // catalogue must hold one.
    const auto part = std::ranges::find_if(catalogue().getAvatarParts(), [this](const data::AvatarPart& candidate) {
        return !world().isAvatarPartUnlocked(candidate.id) && check.checkBuyAvatarPart(candidate.id) == kValid;
    });
    play.buyAvatarPart(part->id);
    play.setAvatarPart(part->id);
    settle();
    play.setPlayerName("Golnar", [] { ADD_FAILURE(); });
}

TEST_F(DevelopmentServer, AgreesOnQuestsAndRewards)
{
    startWith(withEverything() + ",'clan':{'goldenEggs':100000},'counters':{'1':500},"
                                 "'calendar':{'day':3,'canClaim':true,'chainDay':3,'chainClaimed':0}");
    // Fetches the daily quest that is submitted further down, after the settles in between have
    // brought the answer.
    world().updateDailyQuestFromServer();
    play.getDailyMission();
    play.claimDailyLoginReward();
    play.claimDailyChainReward();
    settle();
    play.submitCurrentQuest(0);
    play.discardCurrentQuest(1);
    wait(13);
    play.skipCurrentQuestCooldown(1, false);
    play.sumbitDailyQuest();
    play.adSeen();
    play.playerRatedGame();
    play.submitStoryQuest();
    int claimed = 0;
    for (const int levelId : world().getCurrentAchievementsIds()) {
        if (check.checkClaimAchievementReward(levelId) == kValid)
            claimed += play.claimAchievementReward(levelId);
    }
    // Guards against a loop that found nothing to claim and so tested nothing.
    EXPECT_GT(claimed, 0);
}

// A cool-down skipped while the discard still waits for its answer stays skipped, so a further tap on the skip button
// finds nothing to pay for.
TEST_F(DevelopmentServer, AgreesOnACoolDownSkippedBeforeTheDiscardIsAnswered)
{
    startWith(withEverything());
    play.discardCurrentQuest(1);
    // Must stay directly after the discard: a settle between them would let the answer arrive
    // first, and the case would be gone.
    play.skipCurrentQuestCooldown(1, false);
    settle();
    EXPECT_EQ(check.checkSkipCurrentQuestCooldown(1), gameplay::MECHANIC_CHECK_RESULT::INVALID_QUEST_SLOT_STATE)
        << "the answer to the discard started the skipped cool-down again";
    play.skipCurrentQuestCooldown(1, false);
}

TEST_F(DevelopmentServer, AgreesOnLevellingUpAndTheDailyMission)
{
    startWith("'preset':'young','resources':{'rainbow':5000},'siloLevel':10");
    const int level = world().getLevel();
    // `HasFailure` ends the loop after a recorded failure, since the level might then never be
    // reached.
    while (world().getLevel() < level + 2 && !HasFailure()) {
        for (const unsigned id : world().getAllBuildingIds()) {
            if (world().getBuildingData(id).typeId == kGardenItem && check.checkHarvestCrop(id) == kValid)
                play.harvestCrop(id);
        }
        settle();
        for (const unsigned id : world().getAllBuildingIds()) {
            if (world().getBuildingData(id).typeId == kGardenItem &&
                check.checkPlantCrop(kWheat, id, platform.now(), false) == kValid)
                play.plantCrop(kWheat, id);
        }
        wait(catalogue().getCrop(kWheat)->growTime);
        // With a full silo the harvest checks could refuse, and the loop would go round without
        // gaining a level.
        ASSERT_GT(world().getSiloFreeSpace(), 1);
    }

    constexpr int kHarvestMission = 1;
    play.getDailyMission();
    settle();
    play.claimDailyMission(kHarvestMission);
}

TEST_F(DevelopmentServer, AgreesOnTheMarket)
{
    startWith(withEverything() + ",'offers':[{'product':'crop_wheat','count':2,'price':5,'sold':true}]");
    const std::int64_t sold = world().getOwnMakretSlots().at(0).slotId;
    play.claimMarketCoin(sold);
    play.skipMarketSlotCooldownTime(sold);
    play.putProductToMarket(world().getOwnMakretSlots().at(1).slotId, kWheat, 1, 1, 5, true);
    std::int64_t bought = 0;
    // Has to fill in the new slot's id before it returns, as the next line uses it.
    play.buyMarketSlot(&bought);
    play.putProductToMarket(bought, "crop_corn", 3, 2, gameplay::Gameplay::kOwnProductLevel, false);

    world().refreshGlobalMarket();
    wait(17);
    play.forceRefreshMarket(false);
    settle();
    // The purchase is started from the callback, since the slots are known only there. The settle
    // in `TearDown` waits for both requests.
    world().loadOtherPlayerMarket(world().getGlobalMarket().entries.at(0).playerId, [this](const auto& slots) {
        const auto offer = std::ranges::find(slots, MarketSlotState::ON_SALE, &OwnMarketSlot::getState);
        play.buyMarketProduct(offer->slotId, {}, [] { ADD_FAILURE(); });
    });
}

TEST_F(DevelopmentServer, AgreesOnFriendsAndVisits)
{
    startWith("'preset':'grown'");
    play.addFriend(kNeighbour, {});
    world().refreshLeaderboard();
    world().updateClanLeaderboard();
    bridge.likeFarm(kNeighbour);
    bridge.visitPlayer(kNeighbour, [this](const gameplay::OtherPlayerFarmState* farm) {
        for (const auto& plot : farm->farms)
            play.reviveOtherPlayerFarm(kNeighbour, static_cast<int>(plot.serverId), {});
    });
    settle();
    world().loadFriendsList();
    settle();
    EXPECT_TRUE(world().isPlayerFriend(kNeighbour));
    EXPECT_FALSE(world().getLeaderboard().empty());
    EXPECT_FALSE(world().getClanLeaderboard().empty());
    play.removeFriend(kNeighbour);
}

TEST_F(DevelopmentServer, AgreesOnJoiningAnOpenClan)
{
    startWith("'preset':'grown'");
    // The first suggestion must be a clan that admits without approval, as `hasClan` is expected
    // right after the settle.
    bridge.getSuggestedClans([this](const std::vector<OtherClanRecord>& clans) {
        play.sendClanMembershipRequest(clans.at(0).id, clans.at(0).name, clans.at(0).membershipMode, {}, {});
    });
    settle();
    EXPECT_TRUE(world().hasClan());
    // Answered during the settle in `TearDown`, before `logIn` resets the world, so both counts
    // describe the same clan.
    bridge.visitClan(world().getClanId(), [](const otherClanVisitData& clan) {
        EXPECT_EQ(clan.members.size(), world().getClanMembers().size());
    });
}

TEST_F(DevelopmentServer, AgreesOnApplicantsAndTheClanFactory)
{
    startWith("'preset':'grown','clan':{'name':'Sarv','goldenEggs':100000}");
    // Stops at the exact second at which the clan factory ends: at 1000, with an end time of 1600,
    // it waits 600.
    wait(static_cast<int>(world().getClanFactoryEndTime() - platform.now()));
    play.claimClanFactroyProduct();
    // Starts a chain of requests: applicants, confirmation, member list. One settle waits for all
    // three, and the final count is the player plus the applicant.
    bridge.getClanPendingRequests(
        [this](const std::vector<ClanJoinRequest>& applicants, const auto&) {
            play.confirmClanRequest(
                applicants.at(0).playerId, true, [] { world().loadOwnClanMembmers(); }, [](int) { ADD_FAILURE(); });
        },
        [] { ADD_FAILURE(); });
    settle();
    EXPECT_EQ(world().getClanMembers().size(), 2);
}

TEST_F(DevelopmentServer, AgreesOnLifeInAClan)
{
    startWith(withEverything() + ",'clan':{'role':'leader','goldenEggs':100000}");
    world().loadOwnClanMembmers();
    settle();
    play.startClanQuest();
    settle();
    play.submitClanQuest();
    settle();
    world().updateOwnClanDataFromServer([this] { play.claimClanQuestEgg(); });
    settle();
    play.sendDonationRequest("Wheat, please");
    wait(19);
    play.skipDonationCoolDownTime(false);
    bridge.getClanChatHistory([](const auto&) {}, [] { ADD_FAILURE(); });
    bridge.getClanPendingRequests(
        [this](const auto&, const std::vector<DonationRequest>& requests) {
            // Requests of others are met with wheat. In the player's own request only the first
            // slot is handled, and a request without slots is skipped.
            for (const DonationRequest& request : requests) {
                if (request.playerId != bridge.getPlayerId())
                    play.donateProduct(kWheat, gameplay::Gameplay::kOwnProductLevel, false, request.playerId);
                else if (!request.slots.empty())
                    play.handleDonation(request.slots[0].detailId, request.slots[0].productId, request.slots[0].level,
                                        true);
            }
        },
        [] { ADD_FAILURE(); });
    settle();
    // A copy without the player, so it stays as it is when a member is kicked: `others[0]` leaves
    // the clan, and `others[1]` is still there to become leader. The clan needs at least three
    // members for this.
    std::vector<ClanMember> others = world().getClanMembers();
    std::erase_if(others, [this](const ClanMember& member) { return member.playerId == bridge.getPlayerId(); });
    play.kickClanMember(others.at(0).playerId);
    settle();
    play.chageClanMemberRole(others.at(1).playerId, CLAN_MEMBER_ROLE::LEADER);
    settle();
    play.leaveClan();
    settle();
    play.makeClan("Sarv", "Salam", 1, 1, 2, catalogue().getStatesData().at(0).code, CLAN_MEMBERSHIP_MODE::PRIVATE);
    // `editClan` reads the clan's id from the world, so the creation has to be answered first.
    settle();
    play.editClan(world().getClanId(), "Dorud", 2, 3, 4, CLAN_MEMBERSHIP_MODE::PUBLIC);
}

} // namespace
} // namespace verdalune::net::played
