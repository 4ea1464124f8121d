// The chains of quests, the market and the clan, as far as they run without a server.

#include "gameplay/rules/RulesFixture.h"

namespace verdalune::gameplay::rules_test {
namespace {

using enum MECHANIC_CHECK_RESULT;

// Adds two ways to put up a quest by hand, since no server sends one. Both can be called again
// within a chain to replace the quest that is there.
class TradeChains : public RulesFixture
{
protected:
    void offerQuest(const std::string& productId)
    {
        // The quest wants one piece and pays 40 XP and 100 coins before any bonus; the rewards in
        // the chain are measured against these figures.
        world.SetCurrentQuestSlot(0, {.quest = {.items = {{productId, 1}}, .xpReward = 40, .coinReward = 100}});
    }

    void startClanQuest()
    {
        // Works on a copy of the clan and sets it back whole, so that the fields not named here
        // keep their values. The quest can still be handed in 100 seconds from now.
        OwnClan clan = world.getClanData();
        clan.questTime = now() + 100;
        clan.memberCountAtQuestStart = 7;
        clan.quest = {.xpReward = 50, .coinReward = 200, .items = {{kBread, 1}}};
        world.setClanData(clan);
    }
};

// clang-format off

TEST_F(TradeChains, AQuestPaysMoreForBetterProductsAndToAClanMember)
{
    const auto submit = [&] { game.submitCurrentQuest(0); };
    const auto canSubmit = [&] { return checks.checkSubmitCurrentQuest(0); };
    const auto canDiscard = [&] { return checks.checkDiscardCurrentQuest(0); };
    const auto canSkip = [&] { return checks.checkSkipCurrentQuestCooldown(0); };
    // Level 5 bread pays half as much again: 40 XP and 100 coins become 60 and 150. For wheat the
    // clan gives 60 and 125. After a discard the slot is still closed at 594 seconds and open at
    // 595, and skipping then costs nothing. Skipping after 299 seconds costs 5 rainbow, which
    // leaves 95, so setRainbow(1) shows as -94. The single rainbow left is too little for the next
    // skip, but an advert replaces the payment.
    play({
        {"bread is wanted", [&] { offerQuest(kBread); }, {}, canSubmit, QUEST_NOT_FULFILLED},
        {"bread of level 5", [&] { world.addProductToReceivedProducts(kBread, 5, 1); }, {}, canSubmit, VALID},
        {"half as much again", submit, {.xp = 60, .coin = 150}, canDiscard, VALID},
        {"plain wheat", [&] { offerQuest(kWheat); submit(); }, {.xp = 40, .coin = 100}, canDiscard, VALID},
        {"join a clan", [&] { joinClan(); offerQuest(kWheat); }, {.goldenEgg = 100}, canSubmit, VALID},
        {"its perks", submit, {.xp = 60, .coin = 125}, canSkip, INVALID_QUEST_SLOT_STATE},
        {"discard", [&] { game.discardCurrentQuest(0); wait(594); }, {}, canSubmit, INVALID_QUEST_SLOT_STATE},
        {"four seconds of tolerance", [&] { wait(1); }, {}, canDiscard, VALID},
        {"a late skip is no fault", [&] { game.skipCurrentQuestCooldown(0, false); }, {}, canDiscard, VALID},
        {"discard again", [&] { game.discardCurrentQuest(0); wait(299); }, {}, canSkip, VALID},
        {"skip half", [&] { game.skipCurrentQuestCooldown(0, false); }, {.rainbow = -5}, canDiscard, VALID},
        {"short of rainbow", [&] { game.discardCurrentQuest(0); setRainbow(1); }, {.rainbow = -94},
         canSkip, RAINBOW_NEEDED},
        {"an advert pays", [&] { game.skipCurrentQuestCooldown(0, true); }, {}, canDiscard, VALID},
    });
    // The record holds the clan's share alone: 60 - 40 = 20 XP and 125 - 100 = 25 coins. The extra
    // 20 XP and 50 coins for the level 5 bread are not in it.
    EXPECT_THAT(world.getPerkResourceModifactionRecordAndResetIt(), FieldsAre(20, 25, 0, 0, 0, 0));
    // Three quests were handed in, but just one of them as a clan member.
    EXPECT_EQ(std::ranges::count(platform.analyticsEvents, "bonus_coin_source_quest"), 1);
}

TEST_F(TradeChains, TheDailyQuestHoldsUntilItsLastSecond)
{
    // The quest runs out 10 seconds from now and wants 6 of the 10 wheat, so it can be handed in
    // once and the 4 left are too few for a second time.
    DailyQuest quest{now() + 10, 50, 100, DailyQuestState::OPEN, {{kWheat, 6}}};
    const auto canSubmit = [&] { return checks.checkSumbitDailyQuest(); };
    joinClan();
    // The deadline second itself still counts: waiting 10 seconds is valid, one more is too late.
    // As a clan member the player gets 65 XP and 140 coins for the 50 and 100 of the quest. The
    // last two steps also fix the order of the answers: with 4 wheat left, expiry is reported
    // before the shortage, and a closed quest counts as none although its time is over too.
    play({
        {"none yet", [] {}, {}, canSubmit, NO_DAILY_QUEST},
        {"its last second", [&] { world.setDailyQuest(quest); wait(10); }, {}, canSubmit, VALID},
        {"hand in", [&] { game.sumbitDailyQuest(); }, {.xp = 65, .coin = 140}, canSubmit, QUEST_NOT_FULFILLED},
        {"too late", [&] { wait(1); }, {}, canSubmit, DAILY_QUEST_EXPIRED},
        {"closed", [&] { quest.state = DailyQuestState::CLOSED; world.setDailyQuest(quest); }, {},
         canSubmit, NO_DAILY_QUEST},
    });
}

TEST_F(TradeChains, AMarketSlotIsFilledSoldClaimedAndFreed)
{
    world.setOwnMarket({{.slotId = 1}, {.slotId = 2}});
    world.addProductToReceivedProducts(kCorn, 2, 1);
    const auto wheatFor = [&](int count, int price) {
        // The returned check runs after this call has ended, so it must copy count and price;
        // references to them would dangle.
        return [=, this] { return checks.checkPutProductToMarket(1, kWheat, count, price, -1, false); };
    };
    const auto cornOfLevel = [&](int level) {
        return [=, this] { return checks.checkPutProductToMarket(2, kCorn, 1, 36, level, true); };
    };
    // Plays the buyer by overwriting slot 1 with a finished sale of 3 wheat for 45 coins. The time
    // is read when this runs, so a second sale again gets a full 300 seconds of cool-down. No
    // wheat leaves the stock here.
    const auto sell = [&] {
        *world.getMarketSlotForModifaction(1) = {MarketSlotState::FINISHED, 1, kWheat, 1, 3, 45, 0, now() + 300};
    };
    const auto canClaim = [&] { return checks.checkClaimMarketCoin(1); };
    const auto canBuySlot = [&] { return checks.checkBuyMarketSlot(); };
    std::int64_t newSlot = 0;
    // Three wheat may cost 45 but not 46, and 11 are more than the 10 in stock. The corn is of
    // level 2, so asking for level 3 finds none. After the claim the slot stays closed for 299
    // seconds and opens at 300; skipping the whole wait costs 5 rainbow. The third slot costs 20
    // and the fourth 40, after which no more can be bought.
    play({
        {"too dear", [] {}, {}, wheatFor(3, 46), INVALID_PRICE},
        {"too many", [] {}, {}, wheatFor(11, 1), INSUFFICIENT_RESOURCES},
        {"not of that level", [] {}, {}, cornOfLevel(3), INSUFFICIENT_RESOURCES},
        {"a better level may ask more", [] {}, {}, cornOfLevel(2), VALID},
        {"offer", [&] { game.putProductToMarket(1, kWheat, 3, 45, -1, false); }, {},
         wheatFor(1, 1), INVALID_MARKET_SLOT_STATE},
        {"on sale", [&] { EXPECT_THAT(world.getMarketSlot(1), FieldsAre(MarketSlotState::ON_SALE, 1, kWheat, -1, 3, 45, 0, 0)); },
         {}, canClaim, INVALID_MARKET_SLOT_STATE},
        {"sold", sell, {}, canClaim, VALID},
        {"claim", [&] { game.claimMarketCoin(1); wait(299); }, {.coin = 45}, wheatFor(1, 1), INVALID_MARKET_SLOT_STATE},
        {"cooled down", [&] { wait(1); }, {}, wheatFor(1, 1), VALID},
        {"skip the next cool-down", [&] { sell(); game.claimMarketCoin(1); game.skipMarketSlotCooldownTime(1); },
         {.coin = 45, .rainbow = -5}, wheatFor(1, 1), VALID},
        {"a third slot", [&] { game.buyMarketSlot(&newSlot); }, {.rainbow = -20}, canBuySlot, VALID},
        {"the last", [&] { game.buyMarketSlot(&newSlot); }, {.rainbow = -40}, canBuySlot, SLOT_COUNT_IS_MAX},
    });
    EXPECT_EQ(newSlot, 4);
    // Just the one offer took wheat: 10 - 3 = 7. The checks and the two sales written by hand took
    // none.
    EXPECT_EQ(stock(kWheat), 7);
}

TEST_F(TradeChains, RenewingTheNewspaperCostsWhatIsLeftOfItsTime)
{
    world.setGlobalMarket({.refreshTime = now() + 1000});
    const auto canRenew = [&] { return checks.checkForceRefreshMarket(); };
    // With 1000 seconds left the renewal costs 3 rainbow, so 97 remain and setRainbow(2) shows as
    // -95. An advert renews without payment, and so does waiting until the time is over, even with
    // just 2 rainbow in hand.
    play({
        {"with rainbow", [&] { game.forceRefreshMarket(false); }, {.rainbow = -3}, canRenew, VALID},
        {"short of it", [&] { setRainbow(2); }, {.rainbow = -95}, canRenew, RAINBOW_NEEDED},
        {"with an advert", [&] { game.forceRefreshMarket(true); }, {}, canRenew, RAINBOW_NEEDED},
        {"when it is due anyway", [&] { wait(2000); game.forceRefreshMarket(false); }, {}, canRenew, VALID},
    });
}

TEST_F(TradeChains, AClanMemberHandsInClaimsAndCollects)
{
    joinClan();
    const auto canSubmit = [&] { return checks.checkSubmitClanQuest(); };
    const auto canCollect = [&] { return checks.checkClaimClanFactroyProduct(); };
    const auto canSkip = [&] { return checks.checkSkipDonation(); };
    // The clan adds 5 XP and 40 coins to the quest's 50 and 200. Its factory has run since
    // joinClan, so it is not ready after 101 seconds but is after 7401, and collecting starts the
    // wait again. One second before the end of the hour between two requests, a skip still costs 1
    // rainbow; once the hour is over it is free. That leaves 99, hence -98 when the purse is set
    // to 1.
    play({
        {"a quest", [&] { startClanQuest(); }, {}, canSubmit, QUEST_NOT_FULFILLED},
        {"too late", [&] { wait(101); }, {}, canSubmit, CLAN_QUEST_EXPIRED},
        {"another", [&] { startClanQuest(); world.addResource(kBread, 1); }, {}, canSubmit, VALID},
        {"hand in", [&] { game.submitClanQuest(); }, {.xp = 55, .coin = 240}, canSubmit, NO_CLAN_QUEST},
        {"the eggs", [&] { game.claimClanQuestEgg(); }, {.goldenEgg = 12}, canCollect, CLAN_FACTORY_PRODUCT_NOT_READY},
        {"the factory is done", [&] { wait(7300); }, {}, canCollect, VALID},
        {"collect", [&] { game.claimClanFactroyProduct(); }, {}, canCollect, CLAN_FACTORY_PRODUCT_NOT_READY},
        {"ask for help", [&] { game.sendDonationRequest("eggs"); wait(3599); }, {}, canSkip, VALID},
        {"even a second costs", [&] { game.skipDonationCoolDownTime(false); }, {.rainbow = -1}, canSkip, VALID},
        {"a late skip is no fault", [&] { game.skipDonationCoolDownTime(false); }, {}, canSkip, VALID},
        {"ask again", [&] { game.sendDonationRequest("eggs"); setRainbow(1); }, {.rainbow = -98},
         canSkip, RAINBOW_NEEDED},
        {"an advert pays", [&] { game.skipDonationCoolDownTime(true); }, {}, canSkip, VALID},
    });
    // The later waits of 7300 and 3599 seconds have not moved the quest out of this state.
    EXPECT_EQ(world.getClanData().questState, ClanQuestState::COOLING_DOWN);
    EXPECT_THAT(world.getReceivedProducts(), ElementsAre(ReceivedProduct{kSaffron, 1, 2}));
}

// clang-format on

TEST_F(TradeChains, DonationsAreGivenAcceptedAndDiscarded)
{
    joinClan(CLAN_MEMBER_ROLE::OLD_MEMBER);
    game.donateProduct(kWheat, 1, false, 43);
    EXPECT_EQ(stock(kWheat), 9);

    game.sendDonationRequest("eggs");
    // The request carries the player's own role, which is why this test joins as something other
    // than the default MEMBER.
    EXPECT_EQ(world.findDonationRequestWithPlayerID(0).role, world.getRoleInClan());
    EXPECT_EQ(world.findDonationRequestWithPlayerID(0).freeSlotCount, 3);
    world.setDonationSlot(0, {kEgg, 4, 70});
    world.setDonationSlot(0, {kEgg, 1, 71});
    core::events::EventListener chat;
    std::vector<bool> slotWasClaimed;
    // The event must arrive while the slot can still be looked up, so the listener reads it inside
    // the callback. Afterwards it would be too late: slot 71 is gone from the request by the end
    // of the test.
    chat.addListener<core::events::gameplay_messages::DonationHandled>([&](const auto& event) {
        EXPECT_TRUE(world.donationRequestHasMember(event.donationSlotId));
        slotWasClaimed.push_back(world.findDonationSlot(event.donationSlotId).claimed);
    });
    game.handleDonation(70, kEgg, 4, true);
    game.handleDonation(71, kEgg, 1, false);

    EXPECT_THAT(slotWasClaimed, ElementsAre(true, false));
    // The 4 eggs that were accepted arrive at level 1; the discarded one does not.
    EXPECT_THAT(world.getReceivedProducts(), ElementsAre(ReceivedProduct{kEgg, 1, 4}));
    EXPECT_FALSE(world.donationRequestHasMember(71));
}

TEST_F(TradeChains, AFormerMemberFoundsAClanAsItsLeaderWithAWholeDescription)
{
    joinClan(CLAN_MEMBER_ROLE::MEMBER);
    game.leaveClan();
    // The one-byte "x" shifts the two-byte letters, so that a limit of 100 bytes falls in the
    // middle of one.
    std::string description = "x";
    for (int letter = 0; letter < 60; ++letter)
        description += "س";

    EXPECT_EQ(changeBy([&] { game.makeClan("Sarv", description, 1, 2, 3, 1, CLAN_MEMBERSHIP_MODE::PRIVATE); }),
              Change{.coin = -500});
    // The text has 1 + 60 * 2 = 121 bytes. After 49 whole letters it stands at 99, and the next
    // would end at 101, so the cut comes at 99 and no letter is split. Plain one-byte text, as in
    // the edit below, uses the full 100.
    EXPECT_EQ(world.getClanData().description, description.substr(0, 99));
    EXPECT_EQ(world.getRoleInClan(), CLAN_MEMBER_ROLE::LEADER);
    EXPECT_EQ(checks.checkLeaveClan(), VALID);

    game.editClan(0, std::string(150, 'x'), 4, 5, 6, CLAN_MEMBERSHIP_MODE::PUBLIC);
    EXPECT_EQ(world.getClanData().description.size(), 100U);
    EXPECT_EQ(world.getClanData().name, "Sarv");

    world.addNewMemberToClan({.playerId = 43});
    // A leader may leave while alone in the clan, but not once there is another member. Handing
    // over the leadership makes the player a co-leader, who may go.
    EXPECT_EQ(checks.checkLeaveClan(), PLAYER_DOES_NOT_HAVE_PERMISSION);
    game.chageClanMemberRole(43, CLAN_MEMBER_ROLE::LEADER);
    EXPECT_EQ(world.getRoleInClan(), CLAN_MEMBER_ROLE::CO_LEADER);
    EXPECT_EQ(world.getClanMember(43).role, CLAN_MEMBER_ROLE::LEADER);
    EXPECT_EQ(checks.checkLeaveClan(), VALID);
}

TEST_F(TradeChains, WhoMayKickWhom)
{
    using enum CLAN_MEMBER_ROLE;
    // It takes at least a co-leader to kick, and the other must rank lower: equals are refused,
    // and an old member may not even kick a plain member.
    const std::tuple<CLAN_MEMBER_ROLE, CLAN_MEMBER_ROLE, bool> cases[] = {
        {LEADER, CO_LEADER, true},  {CO_LEADER, OLD_MEMBER, true}, {CO_LEADER, MEMBER, true},
        {CO_LEADER, LEADER, false}, {CO_LEADER, CO_LEADER, false}, {OLD_MEMBER, MEMBER, false}};
    for (const auto& [own, other, allowed] : cases) {
        // Without this the clan and member 43 of the previous case would still be in the shared
        // world.
        startOver();
        joinClan(own);
        world.addNewMemberToClan({.playerId = 43, .role = other});
        EXPECT_EQ(checks.checkKickClanMember(43), allowed ? VALID : PLAYER_DOES_NOT_HAVE_PERMISSION);
    }
}

} // namespace
} // namespace verdalune::gameplay::rules_test
