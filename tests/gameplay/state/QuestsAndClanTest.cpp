/*
 * Checks the generation of quests, the progress of achievements and missions, market prices and
 * slots, and the life of a clan with its donation requests. The tests drive the world directly,
 * without a server, and read the result back from it or from recorded events. Where a list has an
 * end, such as achievement or mission levels, they also step past it. Several clan tests change
 * the state first and then check that leaving or a reset really cleared it.
 */
#include "gameplay/state/StateFixture.h"

#include "core/events/ClanStateEvents.h"
#include "engine/base/Random.h"
#include "gameplay/events/RewardEvents.h"

namespace verdalune::gameplay::state_test {
namespace {

using namespace core::events::gameplay_events;
using Quests = StateFixture;
using Market = StateFixture;
using Clan = StateFixture;

TEST_F(Quests, GeneratedQuestsMeetTheBudgetAndPayInProportion)
{
    // A fixed seed makes the 200 quests repeatable; the xp then lifts the player to level 4, so
    // that more products can be asked for.
    engine::random::seed(1);
    world.AddXp(1000);
    std::set<std::size_t> sizes;
    for (int i = 0; i < 200; ++i) {
        const CurrentQuest quest = world.generateCurrentQuest(40);
        int xp = 0;
        for (const QuestItem& item : quest.items)
            xp += item.count * data::GameData::getInstance().getProductRewardXp(item.productId);
        sizes.insert(quest.items.size());
        EXPECT_GE(xp, 40);
        EXPECT_LT(xp, 55);
        // Items worth 40 xp, for example, need a mean of the two rewards within 22 of 160.
        EXPECT_NEAR((quest.xpReward + quest.coinReward) / 2.0, 4 * xp, xp / 2.0 + 2);
    }
    EXPECT_THAT(sizes, ElementsAre(1, 2, 3, 4));
}

TEST_F(Quests, ProductsWorthNothingOrTooMuchAreNeverAskedFor)
{
    changeCatalogue([](data::Catalogue& catalogue) {
        catalogue.crops.front().rewardXp = 0;
        catalogue.factoryProducts.front().rewardXp = 40;
        catalogue.factoryProducts.back().rewardXp = 15;
    });
    // A reward equal to the budget already rules a product out, as a reward of 0 does. Eggs are
    // what remains at 40, and at a budget of 15 nothing does.
    EXPECT_THAT(world.generateCurrentQuest(40).items, ElementsAre(QuestItem{kEgg, 3}));
    EXPECT_THAT(world.generateCurrentQuest(15).items, IsEmpty());

    changeCatalogue([](data::Catalogue& catalogue) {
        catalogue.crops.clear();
        catalogue.factoryProducts.clear();
    });
    EXPECT_EQ(world.generateCurrentQuest(40).coinReward, 0);
}

TEST_F(Quests, ARenewedSlotCoolsDownUntilSkipped)
{
    world.renewCurrentQuestSlot(1, true);
    platform.setTime(1299);
    EXPECT_EQ(world.getCurrentQuestCooldownRainbowSkip(1), 5);
    world.skipQuestCooldownTime(1);
    // The skip moves the start back instead of clearing it: 698 is 601 seconds before the clock's
    // 1299.
    EXPECT_EQ(world.getCurrentQuestSlot(1).cooldownStartTime, 698);
}

TEST_F(Quests, AchievementsAndMissionsStayOnTheirLastLevel)
{
    EventRecorder<AchievementParamValueChangedEvent> changes;
    world.setAchievementParamValue(data::ACHIEVEMENT_TYPE::donation, 3);
    world.setAchievementParamValue(data::ACHIEVEMENT_TYPE::donation, 5);
    EXPECT_EQ(changes.events.at(1).oldValue, 3);
    world.addAchievementToUnlockedList(11);
    world.addAchievementToUnlockedList(21);
    // Unlocking 11 moves its line on to 12, while 21 has no successor and stays.
    EXPECT_THAT(world.getCurrentAchievementsIds(), ElementsAre(12, 21));

    world.setNewDailyMission({2000, {{1, 0, 0}}});
    // The third claim finds no further level: the target stays at 20, and from then on the mission
    // counts as claimed.
    for (const int target : {10, 20, 20}) {
        EXPECT_FALSE(world.isDailyMissionClaimed(1));
        world.dailyMissionClaimed(1);
        EXPECT_EQ(world.findDailyMissionLevel(1).target, target);
    }
    EXPECT_TRUE(world.isDailyMissionClaimed(1));
}

TEST_F(Market, PricesFollowTheMarketRules)
{
    // Two eggs at 37.5 make 75; rounding each one down first would give 74.
    EXPECT_EQ(world.getProductMaxSellPriceInMarket(kEgg, 1, 2), 75) << "not floored per unit at level 1";
    EXPECT_EQ(world.getProductMaxSellPriceInMarket(kWheat, 3, 2), 38);
    world.setGlobalMarket({2000});
    EXPECT_EQ(world.getGlobalMarketRefreshTimeRainbowConst(), 3);

    world.setOwnMarket({{.state = MarketSlotState::COOLING_DOWN, .slotId = 7, .readyForPutTime = 1300}, {.slotId = 3}});
    std::int64_t newSlot = 0;
    world.addNewSlotToOwnMarket(&newSlot);
    // The new id is one above the highest, 7, and follows neither the last slot in the list nor
    // the number of slots.
    EXPECT_EQ(newSlot, 8);
    EXPECT_EQ(world.getNextMarketSlotPrice(), 40);
    EXPECT_EQ(world.getMarketSlotCoolDownSkipRainbow(7), 5);
    platform.setTime(1300);
    EXPECT_EQ(world.getMarketSlot(7).getState(), MarketSlotState::EMPTY);
}

TEST_F(Clan, GoldenEggsRaiseTheLevelAndItsPerks)
{
    EventRecorder<CLAN_LEVEL_CHANGED> levelChanges;
    world.setClanData({.id = 9, .province = 1, .factoryStartTime = 1000});
    // Claims add up to 99, 100 and 300 eggs. The perk rises at the second and third, which gives
    // the two level changes counted below.
    for (const auto& [eggs, perk] : {std::pair{99, 0}, {1, 10}, {200, 15}}) {
        world.claimGoldenEgg(eggs);
        EXPECT_EQ(world.getClanPerkCurrentValue(data::GD_PERK_TYPE::CLAN_QUEST_XP_BOOST), perk);
    }
    EXPECT_EQ(levelChanges.count(), 2);
    EXPECT_EQ(world.getClanFactoryEndTime(), 4600);
}

TEST_F(Clan, NoChangeOfTheClanMakesAFormerMemberAMemberAgain)
{
    world.setClanID(9);
    world.leaveClan();
    world.claimGoldenEgg(5);
    world.addNewMemberToClan({.playerId = 4});
    world.clanQuestStarted(2000);
    world.oneSubmittedClanQuest(4);
    world.clanQuestCoolDown();
    EXPECT_FALSE(world.hasClan());
    EXPECT_THAT(world.getClanMembers(), IsEmpty());
    // Each also accepts an empty list, so this fixes the kind of assertion and not how many there
    // are.
    EXPECT_THAT(assertions.take(), testing::Each("nullable value is not set"));
}

TEST_F(Clan, ADonationRequestIsFinishedWithThreeClaimedUnits)
{
    world.addRequestDonation({.playerId = 4, .message = "old"});
    // A second request by the same player replaces the first, which the message "new" confirms
    // below.
    world.addRequestDonation({.playerId = 4, .message = "new"});
    for (const int detail : {71, 72, 73}) {
        world.setDonationSlot(4, {kEgg, 1, detail});
        // The request belongs to player 4 but can be looked up through the detail id of a slot: 71
        // stands for the whole request and stays unfinished until the third unit is claimed.
        EXPECT_FALSE(world.isDonationFinished(71));
        world.claimDonationSlot(detail);
    }
    EXPECT_TRUE(world.isDonationFinished(71));
    EXPECT_EQ(world.findDonationRequest(72).message, "new");
    world.deleteDonationSlot(72);
    EXPECT_FALSE(world.donationRequestHasMember(72));
    world.deleteDonationRequest(4);
    EXPECT_FALSE(world.donationRequestIsActive(4));
}

TEST_F(Clan, AResetForgetsMissionsAndDonationRequests)
{
    world.setNewDailyMission({2000, {{1, 0, 0}}});
    world.addRequestDonation({.playerId = 4});
    world.reset();
    EXPECT_THAT(world.getOwnDailyMission().entries, IsEmpty());
    EXPECT_FALSE(world.donationRequestIsActive(4));
}

} // namespace
} // namespace verdalune::gameplay::state_test
