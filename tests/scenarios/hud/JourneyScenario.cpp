/*
 * Walks the player between the home farm, other players' farms and clan villages, and checks which
 * grounds and HUDs are on screen after each trip. A test starts a game with a prepared account,
 * moves on by tapping buttons or dispatching messages, waits for the trip to end, and then reads
 * nodes of the stage by name. Several tests hold back, fail or count server answers, to see that
 * late or repeated input neither marks the wrong farm nor starts a second trip. The helpers wait a
 * fixed time for arrival, so what a test reads next depends on trips ending within it.
 */
#include "core/events/ClanStateEvents.h"
#include "core/events/ViewMessages.h"
#include "core/events/VisitMessages.h"
#include "data/GameData.h"
#include "display/GroundBuilding.h"
#include "display/ui/UiManager.h"
#include "display/ui/hud/HudClanFlag.h"
#include "display/ui/hud/LoadingCurtain.h"
#include "display/ui/kit/Text.h"
#include "gameplay/Gameplay.h"
#include "gameplay/OtherPlayerFarmState.h"
#include "support/GameScenario.h"
#include "support/HudReading.h"

using namespace verdalune;
using namespace verdalune::display;
using namespace verdalune::display::ui;
using support::EventRecorder;
using testing::ElementsAre;

namespace {

constexpr std::int64_t kNeighbour = 1001;
// Waited after a trip before anything is read. It has to cover the whole trip, or place() would
// still report the grounds the player is leaving.
constexpr double kJourney = 1.4;

struct JourneyScenario : support::GameScenario
{
    bool sees(const char* name) const { return support::sees(stage, name); }
    std::string reads(const char* name) const { return support::reads(stage, name); }

    /// The grounds and the HUDs that are showing. The village covers whatever farm lies beneath it.
    std::string place() const
    {
        // Names are joined in the order of the list below, so the constants at the end of the
        // struct must keep that order. If farm_camera, clan_ground and clan_hud are all showing,
        // the camera is left out and the result is "clan_ground + clan_hud".
        std::string shown;
        const bool inVillage = sees("clan_ground");
        for (const char* name : {"farm_camera", "visit_camera", "clan_ground", "farm_hud", "visit_hud", "clan_hud"})
            if (sees(name) && !(inVillage && std::string_view(name).ends_with("_camera")))
                shown += (shown.empty() ? "" : " + ") + std::string(name);
        return shown;
    }

    void travelBy(const char* button)
    {
        player.tap(button);
        wait(kJourney);
    }

    // Goes by message instead of a button, so a test can set out from a village or from another
    // farm alike.
    void visit(std::int64_t playerId)
    {
        dispatchEvent(messages::StartVisitFlowMessage{playerId});
        wait(kJourney);
    }

    // The key must name a node on the stage, since the result of find is dereferenced unchecked. A
    // node of another type makes the cast throw std::bad_cast.
    GroundBuilding& clanBuilding(const char* key) const { return dynamic_cast<GroundBuilding&>(*stage.find(key)); }

    /// Which of its five looks each of hall, market, storage and bank has.
    std::vector<long> looks() const
    {
        // A look is found as the distance of the current descriptor from the start of the
        // building's descriptor list, so a pointer to the third entry gives 2. This holds only
        // while getCurrentDesc points into that same list.
        std::vector<long> found;
        for (const char* key : {"item_clan_hall", "item_clan_market", "item_clan_storage", "item_clan_bank"})
            found.push_back(clanBuilding(key).getCurrentDesc() -
                            data::GameData::getInstance().getClanBuilding(key)->descriptors.data());
        return found;
    }

    const std::string kHome = "farm_camera + farm_hud";
    const std::string kVisiting = "visit_camera + visit_hud";
    const std::string kVillage = "clan_ground + clan_hud";
};

TEST_F(JourneyScenario, BackRetracesTheWayThroughClansAndFarmsWithoutAskingAgain)
{
    // The own clan gets a known name, because place() reads the same in any village and only the
    // name tells the two apart.
    start("young", R"({"clan":{"role":"leader","name":"Cypress"}})");
    travelBy("social_button");
    EXPECT_EQ(place(), kVillage);
    EXPECT_EQ(reads("clan_hud_name"), "Cypress");

    visit(kNeighbour);
    EXPECT_EQ(place(), kVisiting);
    EXPECT_EQ(reads("player_level"), "42");
    EXPECT_FALSE(sees("social_feed_button"));
    const std::string theirClan = reads("player_clan");

    travelBy("visit_clan_button");
    EXPECT_EQ(place(), kVillage);
    // News of the own clan arriving in someone else's village must not put the own name on the
    // HUD.
    dispatchEvent(events::OWN_CLAN_DATA_UPDATED{});
    EXPECT_EQ(reads("clan_hud_name"), theirClan);
    stage.snap("clan-village/visited");

    // The way out has already asked for a farm. Forgetting that makes the check at the end count
    // just the way back.
    server.forgetRequests();
    travelBy("clan_back_button");
    EXPECT_EQ(place(), kVisiting);
    travelBy("visit_back_button");
    EXPECT_EQ(reads("clan_hud_name"), "Cypress");
    travelBy("clan_back_button");
    EXPECT_EQ(place(), kHome);
    EXPECT_TRUE(server.requests("visit_farm").empty());
    EXPECT_TRUE(stage.shown<LoadingCurtain>().empty());
}

TEST_F(JourneyScenario, TwoVisitsInARowAreOneStepAndAnImpatientSecondTapIsNone)
{
    start();
    // This player is given no clan, which is why the button to the clan is missing on the farm
    // below.
    const auto loner = addPlayer("young", R"({"name":"Loner"})");
    travelBy("social_button");
    visit(kNeighbour);
    visit(loner.playerId);
    EXPECT_EQ(reads("player_name"), "Loner");
    EXPECT_FALSE(sees("visit_clan_button"));

    // Going back from the second farm skips the first and ends in the village. If the second tap
    // counted as well, the player would end up at home instead.
    player.tapTwice("visit_back_button");
    wait(kJourney);
    EXPECT_EQ(place(), kVillage);
    player.tapTwice("clan_back_button");
    wait(kJourney);
    EXPECT_EQ(place(), kHome);
}

TEST_F(JourneyScenario, AFarmIsLikedAndBefriendedOnceAndRemembersIt)
{
    start();
    visit(kNeighbour);
    EXPECT_FALSE(sees("like_button_mark") || sees("add_friend_button_mark"));
    // Both double taps on this farm must lead to a single request each, which is counted further
    // down.
    player.tapTwice("like_button");

    // With answers held back, there is time to see that the friend button stays unmarked until the
    // server has agreed.
    answersComeAtOnce = false;
    server.delayNext("send_friend_request", 300);
    player.tapTwice("add_friend_button");
    EXPECT_FALSE(sees("add_friend_button_mark"));
    ASSERT_TRUE(waitFor([this] { return sees("add_friend_button_mark"); }));
    answersComeAtOnce = true;
    EXPECT_EQ(server.requests("like_other_farm").size(), 1u);
    EXPECT_EQ(server.requests("send_friend_request").size(), 1u);
    stage.snap("hud/visit-liked");

    // A farm not seen before shows no marks, so they belong to the farm and not to the HUD.
    // Returning to the neighbour then brings both back.
    visit(addPlayer().playerId);
    EXPECT_FALSE(sees("like_button_mark") || sees("add_friend_button_mark"));
    visit(kNeighbour);
    EXPECT_TRUE(sees("like_button_mark") && sees("add_friend_button_mark"));
}

TEST_F(JourneyScenario, AFriendshipIsMarkedOnlyIfItIsGrantedAndOnlyOnItsOwnFarm)
{
    start();
    const std::int64_t stranger = addPlayer().playerId;
    visit(kNeighbour);
    server.failNext("send_friend_request", 400);
    player.tap("add_friend_button");
    settle();
    EXPECT_FALSE(sees("add_friend_button_mark"));

    visit(stranger);
    // The touch is ended by hand below, so that the request is sent and the farm replaced within
    // one step. The answer then arrives with another farm on screen.
    player.press("add_friend_button");
    // No frame, so no answer, before the next farm is shown.
    engine::Director::instance().input().touchEnded(0, stage.find("add_friend_button")->worldPosition());
    // Handed over by pointer, so it is kept in a local that outlives the settling below.
    const gameplay::OtherPlayerFarmState next;
    UiManager::getInstance().goToVisitMode(&next);
    settle();
    // The friendship itself still counts for the stranger. It is just the button of the farm now
    // showing that must stay unmarked.
    EXPECT_TRUE(world().isPlayerFriend(stranger));
    EXPECT_FALSE(sees("add_friend_button_mark"));
}

TEST_F(JourneyScenario, AFriendshipMadeWhileOnTheFarmMarksItsButton)
{
    start();
    visit(kNeighbour);
    EXPECT_FALSE(sees("add_friend_button_mark"));
    // As the answer to a request from the social menu that was still on its way when the farm was shown.
    gameplay::Gameplay::getInstance().addFriend(kNeighbour, {});
    settle();
    EXPECT_TRUE(sees("add_friend_button_mark"));
    player.tap("add_friend_button");
    settle();
    // The direct call and the tap together may lead to one request, so tapping a marked button
    // asks for nothing.
    EXPECT_EQ(server.requests("send_friend_request").size(), 1u);
}

TEST_F(JourneyScenario, TheAnswerToAReplacedTripToTheClanIsDropped)
{
    start("young", R"({"clan":{"role":"member"}})");
    // Set up before the tap, so that no arrival can slip past uncounted.
    const EventRecorder<messages::SWITCH_CLAN_GROUND_TO_OWN_CLAN> arrivals;
    player.tap("social_button");
    EventListener impatience;
    // The first answer refreshes the clan just before it would arrive.
    impatience.addListener<events::OWN_CLAN_DATA_UPDATED>([&] {
        // Listening stops before the new trip begins. Otherwise the refresh of that trip would set
        // off yet another one.
        impatience.removeAllListeners();
        dispatchEvent(messages::GO_TO_CLAN_MODE{});
    });
    // The second trip starts when the first is nearly over, so there must be time for two.
    wait(2 * kJourney);
    EXPECT_EQ(arrivals.count(), 1);
    EXPECT_EQ(place(), kVillage);
    EXPECT_TRUE(stage.shown<LoadingCurtain>().empty());
}

TEST_F(JourneyScenario, WithoutAClanTheVillageStandsEmptyAndTakesNoTap)
{
    start();
    const EventRecorder<events::ClanBuildingClickedEvent> taps;
    travelBy("social_button");
    EXPECT_EQ(reads("clan_hud_name"), kit::rawText("clan_hud_no_clan_clan_label"));
    EXPECT_EQ(reads("clan_egg_count"), "0/0");
    const Rect fill = stage.find("clan_egg_fill")->cascadeBox();
    // Asserted because the next check takes the front of this list, which must not be empty.
    ASSERT_EQ(stage.shown<HudClanFlag>().size(), 1u);
    EXPECT_LE(fill.maxX(), stage.shown<HudClanFlag>().front()->cascadeBox().maxX())
        << "the least fill hides behind the flag";
    // Look 0 stands for having no clan. A clan at its first level already shows look 1, as the
    // next test expects.
    EXPECT_THAT(looks(), ElementsAre(0, 0, 0, 0));
    player.tap(clanBuilding("item_clan_hall").worldCentre());
    EXPECT_EQ(taps.count(), 0);
    stage.snap("clan-village/no-clan");
}

TEST_F(JourneyScenario, TheVillageGrowsWithItsClanAndOnlyTheOwnOneTakesTaps)
{
    // Levels count from 1 and the table from 0, so level 8 is read at index 7.
    const auto eggsFor = [](int level) { return data::GameData::getInstance().getClanLevelGoldenEgg().at(level - 1); };
    start("young", R"({"clan":{"role":"leader","name":"Cypress","goldenEggs":0}})");
    const EventRecorder<events::ClanBuildingClickedEvent> taps;
    travelBy("social_button");
    EXPECT_THAT(looks(), ElementsAre(1, 1, 1, 1));
    stage.snap("clan-village/level-1");

    // Starting from 0 eggs, this reaches level 8 with 3 to spare. The table holds running totals,
    // so the HUD shows 3 out of the difference between levels 9 and 8.
    world().claimGoldenEgg(eggsFor(8) + 3);
    EXPECT_EQ(reads("clan_hud_level"), "8");
    EXPECT_EQ(reads("clan_egg_count"), "3/" + std::to_string(eggsFor(9) - eggsFor(8)));
    EXPECT_THAT(looks(), ElementsAre(3, 1, 2, 2));

    const Vec2 factory = clanBuilding("item_clan_factory").worldCentre();
    // A drag that ends on the factory must not count as a tap. The one click recorded afterwards
    // belongs to the real tap.
    player.drag(factory + Vec2(60, 0), {factory});
    player.tap(factory);
    ASSERT_EQ(taps.count(), 1);
    EXPECT_EQ(taps.events[0].clanBuildingKey, "item_clan_factory");

    dispatchEvent(messages::switchClanGroundToOtherClan{20});
    // The own clan's update must not bring its looks back here. All four stay at 4, the last of
    // the five.
    dispatchEvent(events::OWN_CLAN_DATA_UPDATED{});
    player.tap(factory);
    EXPECT_THAT(looks(), ElementsAre(4, 4, 4, 4));
    EXPECT_EQ(taps.count(), 1);
    wait(7);
    stage.snap("clan-village/level-20");
}

TEST_F(JourneyScenario, TheOfficeCallsALeaderWhoCouldStartAQuest)
{
    start("young", R"({"clan":{"role":"coLeader"}})");
    travelBy("social_button");
    // Role and quest are set directly in the world, so the event is sent by hand to make the
    // office look at them again. It comes last, when both are in place.
    const auto calls = [this](records::CLAN_MEMBER_ROLE role) {
        world().setRoleInClan(role);
        world().resetClanQuest();
        dispatchEvent(events::CLAN_QUEST_STATE_UPDATED{});
        return clanBuilding("item_clan_clan_office").hasNotification();
    };
    EXPECT_FALSE(calls(records::CLAN_MEMBER_ROLE::MEMBER));
    EXPECT_TRUE(calls(records::CLAN_MEMBER_ROLE::CO_LEADER));
    stage.snap("clan-village/office-calls");

    // No event is dispatched here: leaving the clan must by itself clear the call and empty the
    // village.
    world().leaveClan();
    EXPECT_FALSE(clanBuilding("item_clan_clan_office").hasNotification());
    EXPECT_THAT(looks(), ElementsAre(0, 0, 0, 0));
}

TEST_F(JourneyScenario, AFlagOfUnknownPartsIsDrawnPlain)
{
    start();
    records::otherClanVisitData clan;
    // Numbers such as 9999 and -1 match no part of a flag. The pattern is then expected to keep
    // the empty default size instead of failing.
    clan.flag = {9999, -1, 80};
    UiManager::getInstance().goToClanVisitMode(clan);
    EXPECT_EQ(stage.find("clan_hud")->findByName("pattern")->size(), Size());
}

} // namespace
