/*
 * Logs in through the bridge and checks what the session then knows: its token, its clock and the
 * player's farm. A test calls the bridge, takes the resulting request from the fake server and
 * answers or refuses it by hand, so the test decides when and how a reply arrives. Callbacks are
 * observed through the success and failure counters.
 */
#include "net/BridgeFixture.h"

namespace verdalune::net::test {
namespace {

using Session = BridgeFixture;

TEST_F(Session, TheLoginNamesTheDeviceAndLaterRequestsCarryItsToken)
{
    bridge.Login(counting(successes), counting(failures));
    // The request is kept because its body and headers are checked before it is answered; the
    // token cannot be in them yet, as it comes with the answer.
    const auto login = server.take();
    EXPECT_EQ(login.body, json("{'udId':'test-device','clientVersion':'35','MarketType':1}"));
    EXPECT_THAT(login.headers, Not(Contains(testing::StartsWith("access-token"))));
    server.answer(login, loginAnswer());

    bridge.likeFarm(43);
    EXPECT_THAT(server.take().headers,
                testing::IsSupersetOf({"access-token: secret-session", "Content-Type: application/json",
                                       "Accept-Encoding: gzip, deflate", "Player-Id: 42"}));
}

TEST_F(Session, TheServerClockTakesTheRoundTripAndFollowsTheDevice)
{
    bridge.Login(counting(successes), counting(failures));
    // Two seconds pass while the request is under way, and they count on top of the time in the
    // answer: kServerTime + 2, then + 62 after another 60.
    platform.advance(2);
    server.answer(server.take(), loginAnswer());
    EXPECT_EQ(bridge.getServerTimestamp(), kServerTime + 2);
    platform.advance(60);
    EXPECT_EQ(bridge.getServerTimestamp(), kServerTime + 62);
}

TEST_F(Session, PlacedItemsAreNumberedByKindAndOnlyAnimalsGetSlotNumbers)
{
    EXPECT_EQ(bridge.getBuildingInstanceId(7, ITEM_TYPE::GARDEN), kGarden);
    EXPECT_EQ(bridge.getBuildingInstanceId(7, ITEM_TYPE::SLOT_BUILDING), kBakery);
    EXPECT_EQ(bridge.getBuildingInstanceId(31, ITEM_TYPE::DECORATION), kFountain);
    EXPECT_EQ(bridge.getBuildingInstanceId(7, ITEM_TYPE::DECORATION), 0U);
    EXPECT_EQ(bridge.getAnimalSlotNum(13), 3);
    EXPECT_EQ(bridge.getAnimalSlotNum(301), 0);
    EXPECT_EQ(ItemPosition::unpack(16906), (ItemPosition{0, 150, true}));
}

TEST_F(Session, AnOldClientAndMaintenanceShowTheirDialogsInsteadOfFailing)
{
    EventRecorder<gameplay_messages::SHOW_FORCE_UPDATE_DIALOG> updates;
    EventRecorder<gameplay_messages::SHOW_DOWN_FOR_MAINTENANCE_DIALOG> maintenance;
    // The recorders and the failure counter outlive the loop, so the expected counts add up: 501
    // raises only the first, 503 only the second, and 500 and an unreadable 200 one failure each.
    for (const auto& [status, expected] : {std::pair{501, "1 0 0"}, {503, "1 1 0"}, {500, "1 1 1"}, {200, "1 1 2"}}) {
        bridge.Login(counting(successes), counting(failures));
        refuse(status, "no");
        EXPECT_EQ(std::to_string(updates.count()) + " " + std::to_string(maintenance.count()) + " " +
                      std::to_string(failures),
                  expected);
    }
    EXPECT_EQ(successes, 0);
}

TEST_F(Session, ALoginEitherSucceedsOrFailsWhicheverMemberIsRemovedOrMistyped)
{
    int logins = 0;
    for (const std::string& answer : mutationsOf(loginAnswer())) {
        bridge.Login(counting(successes), counting(failures));
        server.answer(server.take(), answer);
        // Exactly one callback may run per answer; a missing or a doubled one breaks the running
        // sum.
        ASSERT_EQ(successes + failures, ++logins) << answer;
        ASSERT_EQ(bridge.getPlayerId(), kPlayer) << answer;
    }
}

} // namespace
} // namespace verdalune::net::test
