/*
 * Follows a clan quest through its states, from the start through the members' shares to the
 * claimed eggs and the cool-down, or to its lapse, and also checks the perks that eggs unlock.
 * Shares of other members are handed in by server calls and reach the client over its socket,
 * while the player's own go through the menu. Time is moved on by waiting for hours, so the order
 * of submitting, waiting and claiming decides which state is reached. A few scenarios write an
 * altered clan into the world to get layouts and counts that play would reach slowly.
 */
#include "core/events/MenuMessages.h"
#include "display/ui/clan/ClanFactoryTimeBar.h"
#include "display/ui/clan/PerkPopup.h"
#include "display/ui/kit/Gauges.h"
#include "gameplay/Gameplay.h"
#include "support/ClanScenario.h"
#include "utils/commonutils.h"

namespace {

using namespace verdalune::display::ui;
using namespace verdalune::gameplay::CommonDataTypes;
using support::JsonArray;
using support::JsonObject;
using testing::IsEmpty;
using testing::SizeIs;
using Account = support::DevServer::Account;

// Tapping this building in the clan village opens the quest menu, so the village has to be entered
// first.
constexpr const char* kOffice = "item_clan_clan_office";

class ClanQuestScenario : public support::ClanScenario
{
protected:
    void openQuestMenu()
    {
        player.tap(kOffice);
        settle();
    }

    void closeByTappingBeside() { player.tap({1000, 320}); }

    /// Another member hands in their share, and the news arrives.
    void submitAs(const Account& member)
    {
        // The news comes over the player's socket, so that must be open before the call. A failed
        // assertion here leaves just this helper; the scenario goes on and fails at its next
        // check.
        ASSERT_TRUE(waitFor([&] { return server.hasSocketOf(account.playerId); }));
        // Any rise above this count ends the wait, so the helper works for the first share as well
        // as for later ones.
        const int before = world().getClanData().questSubmissions;
        // The products sent are those the server itself lists for this member, so the share is
        // complete whatever the quest asks for.
        server.call(member, "submit_clan_quest",
                    JsonObject()
                        .add("ClanId", member.clanId)
                        .add("PrimaryStockProducts", server.call(member, "get_clan_quest")["productsInfo"])
                        .add("secondaryStockProducts", JsonArray()));
        ASSERT_TRUE(waitFor([&] { return world().getClanData().questSubmissions > before; }));
    }

    // Reads the label inside the member's own row. The row is found by player id, and a missing
    // status label would make the cast fail.
    std::string statusOf(const Account& member) const
    {
        const engine::Node& row = node("clan_quest_member_" + std::to_string(member.playerId));
        return dynamic_cast<const engine::Label&>(*row.findByName("status")).text();
    }

    // The filled part of the bar, from 0 for empty to 1 for full.
    float fill() const { return dynamic_cast<kit::FillBar&>(node("clan_quest_fill")).share(); }
    static ClanQuestState state() { return world().getClanData().questState; }
};

TEST_F(ClanQuestScenario, AQuestIsStartedFilledAndClaimedAndThenCoolsDown)
{
    start("young", wellStocked().add("clan", JsonObject().add("name", "دشت لاله")).toString());
    const Account reza = addMember(account.clanId, "رضا");
    goToClanVillage();
    openQuestMenu();
    stage.snap("clan/quest-not-started");
    player.tap("clan_quest_start_button");
    settle();
    // The leader and Reza are two; with Mina, added next, three are enough for the same button to
    // start the quest.
    EXPECT_THAT(server.requests("generate_clan_quest"), IsEmpty()) << "two members are too few";

    closeByTappingBeside();
    const Account mina = addMember(account.clanId, "Mina مینا");
    openQuestMenu();
    player.tap("clan_quest_start_button");
    settle();
    stage.snap("clan/quest-share");
    EXPECT_EQ(textOf("clan_quest_count"), "0 / 3");

    submitAs(reza);
    // Taken after Reza's share, so the rise checked below comes from the player's own submission.
    const auto coins = world().getCoin();
    player.tap("clan_quest_submit_button");
    ASSERT_TRUE(waitFor([&] { return textOf("clan_quest_count") == "2 / 3"; }));
    EXPECT_GT(world().getCoin(), coins);
    EXPECT_TRUE(showsText("clan_quest_sent_title"));
    // Two of the three needed shares are in: Reza's and the player's.
    EXPECT_FLOAT_EQ(fill(), 2.f / 3);
    wait(6);
    stage.snap("clan/quest-sent");

    closeByTappingBeside();
    // Joins after the start, so the row must say that this member takes no part instead of listing
    // a share as missing.
    const Account late = addMember(account.clanId, "تازه‌وارد");
    openQuestMenu();
    EXPECT_EQ(statusOf(reza), kit::text("clan_quest_members_submitted"));
    EXPECT_EQ(statusOf(mina), kit::text("clan_quest_members_not_submitted"));
    EXPECT_EQ(statusOf(late), kit::text("clan_quest_members_not_participated"));
    scrollTo("clan_quest_member_" + std::to_string(mina.playerId));
    stage.snap("clan/quest-members");

    submitAs(mina);
    scrollTo("clan_quest_claim_button");
    stage.snap("clan/quest-claim");
    player.tap("clan_quest_claim_button");
    wait(3);
    stage.snap("clan/quest-cool-down");
    EXPECT_EQ(world().getClanData().goldenEggs, 5);
    // The eggs belong to the clan: Reza, asking the server, sees the same 5 that the claim gave
    // the player's client.
    EXPECT_EQ(server.call(reza, "get_clan_map_info", JsonObject().add("ClanId", reza.clanId))["goldenEgg"].asInt(), 5);
    EXPECT_TRUE(isShown("clan_quest_grey_start_button"));

    // Six hours after the claim the grey button has to give way to the real one.
    wait(6 * kHour);
    EXPECT_TRUE(isShown("clan_quest_start_button"));
}

TEST_F(ClanQuestScenario, AnOfficerWhoMissedTheEndStillClaimsTheEggs)
{
    // The five neighbours do their part.
    start("young", R"({"emptyStock":true, "clan":{"role":"leader", "quest":true}})");
    // Opens the quest through the event instead of the building, so the trip to the village and
    // the menu both have to follow from it.
    verdalune::display::dispatchEvent(verdalune::display::messages::GO_TO_CLAN_QUEST{});
    waitForArrival();
    EXPECT_THAT(world().getClanQuest().items, testing::Not(IsEmpty()));
    EXPECT_FALSE(isShown("clan_quest_claim_button"));

    // A quest runs for 48 hours. This stops ten minutes before the end, and the 11 minutes below
    // go one minute past it.
    wait(48 * kHour - 10 * kMinute);
    stage.snap("clan/quest-last-hour");
    wait(11 * kMinute);
    EXPECT_FALSE(isShown("clan_quest_time"));
    player.tap("clan_quest_claim_button");
    settle();
    // The end does not void a quest with enough shares: it can still be claimed, and the claim
    // starts the cool-down.
    EXPECT_EQ(state(), ClanQuestState::COOLING_DOWN);
    EXPECT_THAT(server.requests("claim_clan_quest"), SizeIs(1));
}

TEST_F(ClanQuestScenario, ALargeShareMovesTheMembersDown)
{
    start("young", R"({"clan":{"role":"leader", "quest":true}})");
    goToClanVillage();
    openQuestMenu();
    OwnClan clan = world().getClanData();
    // Nine copies of the first item make the share panel taller than usual; at(0) throws if the
    // quest came without items.
    clan.quest.items.resize(9, clan.quest.items.at(0));
    world().setClanData(clan);
    stage.snap("clan/quest-large-share");

    // The button's parent is the share panel. Heights grow upwards, so its top must stay within
    // the view and its bottom above the player's member row.
    const engine::Rect share = node("clan_quest_submit_button").parent()->cascadeBox();
    EXPECT_LE(share.maxY(), node("clan_quest_view").cascadeBox().maxY());
    EXPECT_GT(share.y, node("clan_quest_member_" + std::to_string(account.playerId)).cascadeBox().maxY());
}

TEST_F(ClanQuestScenario, MoreSharesThanNeededFillTheBarAndNoMore)
{
    start("young", R"({"clan":{"role":"leader", "quest":true}})");
    goToClanVillage();
    openQuestMenu();
    OwnClan clan = world().getClanData();
    // Ten members need seven shares, and ten are in. The count shows the surplus as 10 / 7, but
    // the bar has to stop at 1 instead of 10 / 7, about 1.43.
    clan.memberCountAtQuestStart = 10;
    clan.questSubmissions = 10;
    world().setClanData(clan);

    EXPECT_EQ(textOf("clan_quest_count"), "10 / 7");
    EXPECT_FLOAT_EQ(fill(), 1);
    const engine::Node& fillBar = node("clan_quest_fill");
    const engine::Node& back = *fillBar.parent()->parent();
    // The content box is in the background's own coordinates and is brought into world coordinates
    // before the right edges are compared.
    EXPECT_LE(fillBar.cascadeBox().maxX(), back.toWorldTransform().apply(back.contentBox()).maxX());
}

TEST_F(ClanQuestScenario, AMemberOnlyWaitsAndAnUnfinishedQuestLapses)
{
    const Account leader = addClan("دشت لاله");
    addMember(leader.clanId, "رضا");
    // The clan is joined by id and without a role, so the player has no say over the quest.
    start("young", JsonObject().add("clan", JsonObject().add("id", leader.clanId)).toString());
    goToClanVillage();

    // The members have not been loaded, so the quest starts with a count of 0.
    ASSERT_TRUE(waitFor([&] { return server.hasSocketOf(account.playerId); }));
    server.call(leader, "generate_clan_quest", JsonObject().add("ClanId", leader.clanId));
    ASSERT_TRUE(waitFor([&] { return state() == ClanQuestState::RUNNING; }));
    openQuestMenu();
    // With a count of 0 the share must come out as 0, not as the result of a division by zero.
    EXPECT_EQ(fill(), 0);
    EXPECT_TRUE(world().isPartOfClanQuest());

    // One hour past the 48: the quest has lapsed without enough shares, and a plain member sees
    // the waiting text where an officer would get the start button.
    wait(49 * kHour);
    EXPECT_EQ(state(), ClanQuestState::NONE);
    EXPECT_TRUE(isShown("clan_quest_waiting"));
    EXPECT_FALSE(isShown("clan_quest_start_button"));
    stage.snap("clan/quest-waiting");
    player.tap("help_button");
    stage.snap("clan/quest-help");
}

TEST_F(ClanQuestScenario, AnOfficerOfAQuestBegunBeforeTheMembersCameHasNoEggsToClaim)
{
    const Account leader = addClan("دشت لاله");
    addMember(leader.clanId, "رضا");
    start("young", wellStocked().add("clan", JsonObject().add("id", leader.clanId).add("role", "coLeader")).toString());
    goToClanVillage();

    // A count of 0 at the start must not make any number of submissions enough.
    ASSERT_TRUE(waitFor([&] { return server.hasSocketOf(account.playerId); }));
    server.call(leader, "generate_clan_quest", JsonObject().add("ClanId", leader.clanId));
    ASSERT_TRUE(waitFor([&] { return state() == ClanQuestState::RUNNING; }));
    // The case rests on this count being 0; if the members were loaded earlier, the checks below
    // would prove nothing.
    ASSERT_EQ(world().getClanData().memberCountAtQuestStart, 0);
    openQuestMenu();
    player.tap("clan_quest_submit_button");
    // One submission against a count of 0: a plain comparison would call the quest complete and
    // offer the eggs.
    ASSERT_TRUE(waitFor([&] { return world().getClanData().questSubmissions == 1; }));
    settle();
    EXPECT_EQ(fill(), 0);
    EXPECT_FALSE(isShown("clan_quest_claim_button"));

    wait(49 * kHour);
    EXPECT_EQ(state(), ClanQuestState::NONE);
    EXPECT_FALSE(isShown("clan_quest_claim_button"));
    EXPECT_THAT(server.requests("claim_clan_quest"), IsEmpty());
}

TEST_F(ClanQuestScenario, EachBuildingListsItsPerksAndWhichAreUnlocked)
{
    start("young", R"({"clan":{"name":"دشت لاله", "goldenEggs":400}})");
    goToClanVillage();
    // 400 eggs give level 8, and the unlocked numbers in the table below hold for that level.
    ASSERT_EQ(world().getClanLevel(), 8);

    const struct
    {
        std::string building;
        std::size_t rows;
        int unlocked;
    } kCases[] = {{"hall", 9, 4}, {"market", 6, 2}, {"storage", 3, 1}, {"bank", 9, 3}};
    for (const auto& expected : kCases) {
        player.tap("item_clan_" + expected.building);
        stage.snap("clan/perks-" + expected.building);
        const auto& rows = node("perk_rows").children();
        // The first child of a row is its label, and yellow marks an unlocked perk. At level 8 the
        // hall, for example, lists 9 rows of which 4 are yellow.
        const auto isYellow = [](const auto& row) {
            return dynamic_cast<engine::Label&>(*row->children().front()).textColor() == engine::colors::kYellow;
        };
        EXPECT_EQ(rows.size(), expected.rows) << expected.building;
        EXPECT_EQ(std::count_if(rows.begin(), rows.end(), isYellow), expected.unlocked) << expected.building;
        // The popup has to be gone before the next building is tapped, since the loop goes on in
        // the same village.
        player.tap(kit::screenCentre());
        EXPECT_THAT(stage.shown<PerkPopup>(), IsEmpty());
    }
}

// The village is not entered here. The clan's 5000 eggs must already count when a quest is handed
// in, so the clan has to be loaded by the start itself.
TEST_F(ClanQuestScenario, PerksCountBeforeTheVillageWasVisited)
{
    start("young", wellStocked().add("clan", JsonObject().add("name", "دشت لاله").add("goldenEggs", 5000)).toString());
    settle();
    verdalune::gameplay::Gameplay::getInstance().submitCurrentQuest(0);
    settle();
    EXPECT_GT(world().getPerkResourceModifactionRecordAndResetIt().coin, 0);
}

TEST_F(ClanQuestScenario, AClanThatCannotBeReadAtTheStartIsOnlyLoggedAndReadInTheVillage)
{
    // The recorder and the failure are both set up before the start, because the first reading of
    // the clan happens during it.
    const support::EventRecorder<verdalune::core::events::debug_events::NetLogRecivedEvent> log;
    server.failNext("get_clan_map_info");
    start("young", R"({"clan":{"name":"دشت لاله", "goldenEggs":400}})");
    settle();
    EXPECT_EQ(takeRestarts(), 0);
    EXPECT_THAT(takeAssertions(), IsEmpty());
    EXPECT_TRUE(std::ranges::any_of(log.events, [](const auto& event) { return event.line.starts_with("[clan]"); }));
    // Until the eggs are read the clan counts as level 1; entering the village reads them again
    // and gives level 8.
    EXPECT_EQ(world().getClanLevel(), 1) << "the login leaves the eggs out";

    goToClanVillage();
    EXPECT_EQ(world().getClanLevel(), 8);
}

TEST_F(ClanQuestScenario, TheFactorysTimeBarFillsAndHidesItselfAtTheEnd)
{
    startLocally();
    auto* bar = stage.scene().add<ClanFactoryTimeBar>();
    const std::int64_t now = verdalune::utils::commonutils::getTimeStamp();
    // Three of six seconds have passed, so the bar starts half full. Waiting four more goes one
    // second past the end, when it must hide.
    bar->setParams(now - 3, now + 3);
    bar->start();
    EXPECT_FLOAT_EQ(stage.shown<kit::FillBar>().back()->share(), 0.5f);
    wait(4);
    EXPECT_FALSE(bar->isVisible());
}

} // namespace
