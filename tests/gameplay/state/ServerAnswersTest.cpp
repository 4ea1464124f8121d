/*
 * Exercises the world state against a scripted server: a test starts a request, the fixture
 * answers it with JSON text, and the result is read from the world. Much of it concerns timing,
 * such as answers that arrive after the player has left the clan, or requests that wait until the
 * queue has drained. Such a late answer must be dropped without bringing the clan back. Other
 * tests fix what an answer replaces, what it leaves alone, and the order in which changes are
 * announced.
 */
#include "net/BridgeFixture.h"

#include "core/events/ClanStateEvents.h"
#include "core/events/ServerEvents.h"
#include "support/SampleLogin.h"
#include "support/SmallCatalogue.h"

namespace verdalune::net::test {
namespace {

/// The world state online, on the small catalogue: quests and the market open at level 2.
class WorldStateOnline : public BridgeFixture
{
protected:
    WorldStateOnline() { support::installSmallCatalogue(); }

    // Sends by hand the event that the world waits for before it fetches what a new level has
    // opened.
    static void drainQueue() { dispatchEvent(core_events::SERVER_REQUESTS_SUCCEED{}); }

    void answerLogin(const support::SampleLogin::Members& changes)
    {
        support::SampleLogin login;
        // These members go in first and the changes are assigned afterwards, so a test can
        // override any of them.
        login.data.insert({{"token", "'t'"}, {"serverTime", "5000"}, {"id", "42"}});
        for (const auto& [member, value] : changes)
            login.data[member] = value;
        server.answer(server.take(), login.text());
    }
};

TEST_F(WorldStateOnline, JumpingPastTheMarketsLevelFetchesQuestsAndMarketOnceTheQueueHasDrained)
{
    // One jump from 0 to 250 xp passes level 2, where quests and market open. Nothing may be
    // requested yet, because the drain event is still to come.
    world().AddXp(250);
    EXPECT_TRUE(server.isQuiet());

    drainQueue();
    serve("get_current_quests", "[]");
    serve("get_player_market", "[]");
    EXPECT_EQ(world().getCurrentQuestSlotCount(), 0);
    // Nothing is left to answer, so each list was requested once and the empty quest list did not
    // cause another request.
    EXPECT_TRUE(server.isQuiet());
}

TEST_F(WorldStateOnline, AResetDropsWhatALevelUpWasWaitingFor)
{
    world().AddXp(100);
    world().reset();
    data::Catalogue catalogue = support::smallCatalogue();
    // Quests now open at level 1, which the reset player has. If the reset had kept the pending
    // fetch, the drain would send it, and the level could not be what holds it back.
    catalogue.currentQuestMinLevel = 1;
    data::GameData::getInstance().setCatalogue(catalogue);
    drainQueue();
    EXPECT_TRUE(server.isQuiet());
}

TEST_F(WorldStateOnline, TheFarmIsHandedOverOnlyAfterAUsableLogin)
{
    EventRecorder<core_events::LOGIN_FAILED> loginFailures;
    world().loadFromServer(counting(successes));
    // Text in place of a number makes the login unusable. That is reported through LOGIN_FAILED
    // and not as an assertion, and the success callback is not run.
    answerLogin({{"coin", "'many'"}});
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(loginFailures.count(), 1);
    EXPECT_THAT(assertions.take(), IsEmpty());

    world().loadFromServer(counting(successes));
    answerLogin({{"level", "2"}});
    EXPECT_EQ(successes, 1);
    // A login at level 2 already has quests open, so their list is requested without a level being
    // gained.
    serve("get_current_quests", "[]");
}

TEST_F(WorldStateOnline, AClanQuestThatArrivesAfterLeavingIsIgnored)
{
    joinClan();
    world().updateClanQuestFromServer();
    // The request is already on its way when the clan is left, so its answer meets a world without
    // a clan.
    world().leaveClan();
    serve("get_clan_quest", "{'coin':6,'xp':5,'productsInfo':[[11,2]]}");
    EXPECT_FALSE(world().hasClan());
    EXPECT_TRUE(server.isQuiet());
}

TEST_F(WorldStateOnline, AMemberListThatArrivesAfterLeavingIsIgnored)
{
    joinClan();
    world().loadOwnClanMembmers();
    world().leaveClan();
    serve("get_clan_members_info",
          "[{'playerId':43,'nickname':'Sara','level':3,'specialProductId':11,'reputation':8,'role':2}]");
    EXPECT_FALSE(world().hasClan());
    EXPECT_THAT(world().getClanMembers(), IsEmpty());
    // The late list is a normal case and must not assert, unlike direct changes to a clan that is
    // not there.
    EXPECT_THAT(assertions.take(), IsEmpty());
}

TEST_F(WorldStateOnline, ALoadedListAndAKickAreAnnouncedBeforeTheMemberCountFollowsThem)
{
    joinClan();
    // The member count that each announcement finds, in the order they come.
    std::vector<std::pair<std::string, int>> seen;
    core::events::EventListener listener;
    // Reading the count inside the listeners shows what other code would see at the moment of each
    // event.
    listener.addListener<gameplay_events::OWN_CLAN_MEMBERS_DATA_LOADED>(
        [&] { seen.emplace_back("list", world().getClanData().memberCount); });
    listener.addListener<gameplay_events::OWN_CLAN_MEMBERS_COUNT_CHANGED>(
        [&] { seen.emplace_back("count", world().getClanData().memberCount); });
    using Seen = decltype(seen);

    world().loadOwnClanMembmers();
    serve("get_clan_members_info", "[{'playerId':42,'nickname':'Me','level':3,'specialProductId':11,'reputation':8,"
                                   "'role':1},{'playerId':43,'nickname':'Sara','level':3,'specialProductId':11,"
                                   "'reputation':8,'role':2},{'playerId':44,'nickname':'Ali','level':3,"
                                   "'specialProductId':11,'reputation':8,'role':4}]");
    // The list is announced while the count is still 2, and the count of 3 follows with its own
    // event. The exchange empties seen, so that each step is compared alone.
    EXPECT_EQ(std::exchange(seen, {}), (Seen{{"list", 2}, {"count", 3}}));
    world().kickClanMember(44);
    EXPECT_EQ(std::exchange(seen, {}), (Seen{{"list", 3}, {"count", 2}}));
    // Removing or adding a member directly sets the count before either event, so both listeners
    // see the new value, unlike the load and the kick above.
    world().removeMemberFromClan(43);
    EXPECT_EQ(std::exchange(seen, {}), (Seen{{"list", 1}, {"count", 1}}));
    world().addNewMemberToClan({.playerId = 45});
    EXPECT_EQ(std::exchange(seen, {}), (Seen{{"list", 2}, {"count", 2}}));
}

TEST_F(WorldStateOnline, AStallThatIsLoadedAgainReplacesItsOffers)
{
    // Both answers describe slot 5 and differ in price alone. Were the offers added up instead of
    // replaced, the lookup could still find the old 60.
    for (const std::string price : {"60", "45"}) {
        world().loadOtherPlayerMarket(43, counting(successes));
        serve("get_other_player_market", "[{'slotId':5,'expireTime':9000,'readyForPutTime':0,'productId':12,'level':4,"
                                         "'count':2,'state':2,'price':" +
                                             price + "}]");
    }
    EXPECT_EQ(world().getOtherPlayeMarketSlot(5).price, 45);
    EXPECT_EQ(successes, 2);
}

TEST_F(WorldStateOnline, EachClanLeaderboardIsKeptApart)
{
    const auto listOf = [](const std::string& name) {
        return "[{'id':9,'name':'" + name +
               "','goldenEgg':4,'memberCount':2,'firstFlagPart':1,'secondFlagPart':2,"
               "'thirdFlagPart':3,'level':1,'membershipStatus':2}]";
    };
    world().updateClanLeaderboard();
    // Both boards use the same command and differ in the group they send, 3 here and 1 for the
    // weekly one. The different names then show that neither answer landed in the other's list.
    EXPECT_EQ(serve("get_clan_leaderboard", listOf("Sarv")), json("{'group':3}"));
    world().updateWeeklyClanLeaderboard();
    EXPECT_EQ(serve("get_clan_leaderboard", listOf("Anar")), json("{'group':1}"));
    EXPECT_EQ(world().getClanLeaderboard().at(0).name, "Sarv");
    EXPECT_EQ(world().getWeeklyClanLeaderboard().at(0).name, "Anar");
}

TEST_F(WorldStateOnline, TheClansGoldenEggsFollowTheLoginAndAreAnnounced)
{
    joinClan();
    // The recorders start after joining, so that whatever joining announces is not counted.
    const EventRecorder<gameplay_events::CLAN_GODLEN_EGG_CHANGED> eggs;
    const EventRecorder<gameplay_events::CLAN_LEVEL_CHANGED> levels;
    // The clan's data is requested in response to this event; no direct call asks for it.
    dispatchEvent(gameplay_events::GAME_INITIALIZED{});
    serve("get_clan_map_info", "{'description':'','province':3,'productionStartTime':1,'questTime':2,'questState':1,"
                               "'membersQuestHaveDone':0,'memberCountAtQuestGenerated':2,'id':9,'name':'Sarv',"
                               "'goldenEgg':300,'memberCount':2,'firstFlagPart':1,'secondFlagPart':2,"
                               "'thirdFlagPart':3,'level':3,'membershipStatus':2}");
    EXPECT_EQ(world().getClanData().goldenEggs, 300);
    EXPECT_EQ(world().getClanLevel(), 3);
    EXPECT_EQ(eggs.count(), 1);
    EXPECT_EQ(levels.count(), 1);
}

TEST_F(WorldStateOnline, AClanAnswerKeepsTheHeldQuestAndIsIgnoredAfterLeaving)
{
    const std::string answer = "{'description':'Hi','province':3,'productionStartTime':1,'questTime':2,'questState':2,"
                               "'membersQuestHaveDone':1,'memberCountAtQuestGenerated':2,"
                               "'id':9,'name':'Sarv','goldenEgg':4,'memberCount':7,'firstFlagPart':1,"
                               "'secondFlagPart':2,'thirdFlagPart':3,'level':1,'membershipStatus':2}";
    joinClan();
    // The answer carries no quest items, so they are put into the held clan first to show that
    // they survive the update.
    OwnClan clan = world().getClanData();
    clan.quest.items = {{support::ids::kWheat, 2}};
    world().setClanData(clan);
    world().updateOwnClanDataFromServer(counting(successes));
    serve("get_clan_map_info", answer);
    EXPECT_EQ(world().getClanData().description, "Hi");
    // The answer says 7 members, but the held count of 2 stays, while the description is taken
    // over.
    EXPECT_EQ(world().getClanData().memberCount, 2);
    EXPECT_EQ(world().getClanQuest().items, clan.quest.items);

    world().updateOwnClanDataFromServer(counting(successes));
    world().leaveClan();
    serve("get_clan_map_info", answer);
    EXPECT_FALSE(world().hasClan());
    // The answer after leaving does not run the callback, so the one success comes from the first
    // update.
    EXPECT_EQ(successes, 1);
}

} // namespace
} // namespace verdalune::net::test
