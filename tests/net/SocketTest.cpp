/*
 * Runs the real socket client against a Node peer process and checks both directions of the
 * traffic. The peer prints what it sees, which expectPeerSees() compares piece by piece, and it is
 * told over HTTP what to emit. Incoming messages change the clan world and raise events, which
 * recorders collect. Real time is only waited for, by polling, whereas heartbeats and reconnection
 * run on scheduler time that pass() moves on. Tests start connected, registered and in a clan.
 */
#include "core/events/ActionEvents.h"
#include "core/events/ServerEvents.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "gameplay/events/ClanChatMessages.h"
#include "net/BridgeFixture.h"
#include "net/SocketConnectionManager.h"
#include "support/NodePeer.h"
#include "support/Polling.h"
#include "utils/Json.h"

namespace verdalune::net::test {
namespace {

using namespace gameplay_messages;
using testing::_;
using testing::FieldsAre;
using enum CLAN_CHAT_ENTRY_TYPE;
using enum CLAN_MEMBER_ROLE;
using JoinRequestSettled = SomeoneAcceptedOrRejectedSomeoneEleseJoinReuqestOrPlayerCanceledJoinRequest;

// What the peer prints when the client registers as player 42; the line break is part of the
// comparison.
const std::string kRegistered = "register_user 42\n";
const std::string kPinged = "ping {\"type\": 100}\n";
const std::string kClosed = "closed\n";
// Content of a message about somebody who joins; product 17 is \"wheat\" in the member's record,
// and the avatar parts that are not given take their defaults.
const std::string kNewcomer = "{'level':3,'specialProduct':17,'reputation':8,'avatarColorId':302}";
const std::string kChatLine = "{'playerId':43,'Name':'Sara','Message':'Salam','Role':2,'Time':4900}";

// Builds the envelope that clan events share. Its content may use single quotes too, since the
// whole text passes through json(). Role 4 is MEMBER, and the fixed time 4900 lets tests tell the
// sender's time from the server clock.
std::string message(int type, int playerId, const std::string& content = "{}", int role = 4)
{
    return json("{'type':" + std::to_string(type) + ",'playerId':" + std::to_string(playerId) +
                ",'nickname':'Sara','role':" + std::to_string(role) + ",'time':4900,'content':" + content + "}");
}

// Connects in its constructor, where the address must be set before init(), and consumes the first
// registration so that tests see only what follows. Members are built in declaration order: the
// peer comes before seen, which measures its output, and the chat recorder is listening before the
// connection opens.
class Socket : public BridgeFixture
{
protected:
    Socket()
    {
        config.socketServerUrl = peer.url();
        joinClan();
        socket.init();
        expectPeerSees(kRegistered);
    }

    /// Waits until the peer has seen as much again, and compares.
    void expectPeerSees(const std::string& lines)
    {
        // Waits only for the length. The comparison then takes everything after seen, so surplus
        // output fails as well as wrong output.
        EXPECT_TRUE(support::pollUntil([&] { return peer.output().size() >= seen + lines.size(); }));
        EXPECT_EQ(peer.output().substr(seen), lines);
        seen += lines.size();
    }

    void command(const std::string& path, const std::string& body)
    {
        bool done = false;
        // The callback writes to a local variable, which is why the function waits for the answer
        // before it returns. A failed ASSERT leaves this helper, not the test.
        RestHelpers::callWithUrlPost(peer.url(path), body, [&done](const std::string&) { done = true; });
        ASSERT_TRUE(support::pollUntil([&done] { return done; }));
    }

    /// Has the peer send an event, and a pong after it by which to know that it has arrived.
    void receive(const std::string& payload, const std::string& event = "clan_message")
    {
        command("/emit/" + event, payload);
        pong();
    }

    // Sends the pong as a quoted string. It also answers a pending heartbeat, so a test that needs
    // the heartbeat unanswered must use command() instead of receive().
    void pong()
    {
        EventRecorder<debug_events::SOCKET_SERVER_HEARTBEAT_RECEIVED> heartbeats;
        command("/emit/pong", utils::JsonValue(json("{'type':100}")).toString());
        ASSERT_TRUE(support::pollUntil([&heartbeats] { return heartbeats.count() == 1; }));
    }

    // Advances the scheduler in steps of an eighth of a second, which floats hold exactly. As the
    // end is included, there is one step more than the time asks for: pass(5) makes 41 steps, or
    // 5.125 seconds, and so surely crosses the limit under test.
    static void pass(float seconds)
    {
        constexpr float kStep = 0.125F;
        for (float time = 0; time <= seconds; time += kStep)
            engine::Director::instance().scheduler().update(kStep);
    }

    // Hands over the lines collected since the last call and empties the recorder, so successive
    // checks do not see each other's lines.
    std::vector<AddMessageToChatMenu> newLines() { return std::exchange(chat.events, {}); }

    support::NodePeer peer{"tests/net/socket-peer.js"};
    std::size_t seen = peer.output().size();
    SocketConnectionManager& socket = SocketConnectionManager::getInstance();
    EventRecorder<AddMessageToChatMenu> chat;
};

TEST_F(Socket, AnAnsweredHeartbeatKeepsTheConnectionAndAnUnansweredOneRenewsIt)
{
    pass(5);
    expectPeerSees(kPinged);
    // Without this answer the connection would be renewed within the next five seconds, and the
    // second ping would not be the next thing the peer sees.
    pong();
    pass(5);
    expectPeerSees(kPinged);
    // The second ping stays unanswered, and three seconds later the client closes the connection
    // and registers on a new one.
    pass(3);
    expectPeerSees(kClosed + kRegistered);
}

TEST_F(Socket, APongOfAnotherTypeDoesNotAnswerTheHeartbeat)
{
    EventRecorder<debug_events::SOCKET_SERVER_HEARTBEAT_RECEIVED> heartbeats;
    pass(5);
    expectPeerSees(kPinged);
    // Sent with command(), because receive() would add a valid pong. The chat line after it shows
    // that the wrong pong has arrived before time moves on.
    command("/emit/pong", utils::JsonValue(json("{'type':99}")).toString());
    command("/emit/clan_message", message(1, 43, kChatLine));
    ASSERT_TRUE(support::pollUntil([this] { return chat.count() == 1; }));
    pass(3);
    expectPeerSees(kClosed + kRegistered);
    EXPECT_EQ(heartbeats.count(), 0);
}

TEST_F(Socket, ALostConnectionComesBackWithTheNextHeartbeat)
{
    command("/drop", "");
    expectPeerSees(kClosed);
    // Covers the five seconds to the next heartbeat and the three in which it may be answered. The
    // peer sees no ping in between, as there is no connection to carry it.
    pass(8.5F);
    expectPeerSees(kRegistered);
    pass(5);
    expectPeerSees(kPinged);
}

TEST_F(Socket, ASecondLoginClosesTheFirstConnection)
{
    socket.init();
    expectPeerSees(kClosed + kRegistered);
    // If the first connection were still listening, the message could be shown twice.
    receive(message(1, 43, kChatLine));
    EXPECT_EQ(chat.count(), 1);

    dispatchEvent(gameplay_events::JOINED_CLAN{});
    pass(1);
    socket.emitSocketMessage(utils::JsonObject().add("Message", "سلام"));
    // After joining a clan the user is registered again without the connection being closed. The
    // client wraps the given content in the clan's id and the message type.
    expectPeerSees(kRegistered + json("send_message_to_clan {'clanId':9,'type':1,'content':{'Message':'سلام'}}\n"));
}

TEST_F(Socket, ChatLinesArrivePlainOrQuotedOnEveryChannel)
{
    // The escapes must be decoded in both forms, a Unicode letter, a slash and a line break,
    // giving \"س/\\n\". The id in the shown line is -1, although the envelope names player 43.
    const std::string line = message(1, 43, R"({'Name':'Sara','Message':'\u0633\/\n','Role':2,'Time':4900})");
    receive(line, "json");
    receive(utils::JsonValue(line).toString(), "global_message");
    EXPECT_EQ(chat.count(), 2);
    EXPECT_THAT(newLines(), testing::Each(FieldsAre(-1, "Sara", "س/\n", CO_LEADER, 4900, MESSAGE)));

    // The very same line is ignored once the player has no clan.
    world().leaveClan();
    receive(line);
    EXPECT_THAT(newLines(), IsEmpty());
}

TEST_F(Socket, MembersComeAndGo)
{
    EventRecorder<JoinRequestSettled> settled;
    EventRecorder<REMOVE_ONES_ALL_MESSAGES> erased;
    EventRecorder<REMOVE_ALL_JOIN_REQUEST_FROM_CHAT_MENU> closed;
    // Order matters: 45 asks to join, is accepted and is later removed. Types 10 and 14 settle a
    // request without a new member, and type 19 is unknown and changes nothing.
    for (const std::string& news :
         {message(9, 45), message(2, 44, kNewcomer), message(13, 45, kNewcomer), message(10, 46), message(14, 47),
          message(17, 0), message(4, 43), message(4, kPlayer), message(8, 45), message(6, 43), message(19, 43)})
        receive(news);

    // Eleven messages make five lines. The player's own departure, type 4 with kPlayer, is not
    // among them and leaves the clan as it is.
    EXPECT_THAT(newLines(),
                ElementsAre(FieldsAre(45, "Sara", "request_membership", MEMBER, 4900, JOIN_REQUEST),
                            FieldsAre(44, "Sara", "member_joined", MEMBER, 4900, NOTIFICATION),
                            FieldsAre(45, _, "member_joined", _, _, _), FieldsAre(43, _, "member_left", _, _, _),
                            FieldsAre(45, _, "member_removed", _, _, _)));
    EXPECT_THAT(settled.events, ElementsAre(FieldsAre(45), FieldsAre(46), FieldsAre(47)));
    // Both ways out of the clan, leaving and being removed, erase the member's earlier messages.
    EXPECT_THAT(erased.events, ElementsAre(FieldsAre(43), FieldsAre(45)));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_THAT(world().getClanMembers(),
                ElementsAre(_, FieldsAre(44, "Sara", 3, "wheat", MEMBER, 8, Avatar{101, 302, 201},
                                         CLAN_QUEST_PARTICIPATION_STATE::NOT_PARTICIPATING)));

    // Being removed, unlike the departure above, does take the player out of the clan, and the
    // line is still shown.
    receive(message(8, kPlayer));
    EXPECT_FALSE(world().hasClan());
    EXPECT_THAT(newLines(), ElementsAre(FieldsAre(kPlayer, _, "member_removed", _, _, _)));
}

TEST_F(Socket, RolesChangeEvenForAMemberWhoIsNotLoaded)
{
    EventRecorder<REMOVE_ALL_JOIN_REQUEST_FROM_CHAT_MENU> closed;
    // Roles run from 1, the leader, to 4, an ordinary member, so going from 4 to 3 is a promotion.
    // Member 99 is not in the loaded list, but the change is announced all the same.
    receive(message(7, 99, "{'lastRole':4}", 3));
    receive(message(7, 43, "{'lastRole':4}", 2));
    EXPECT_EQ(closed.count(), 0);
    // Only the player's own demotion from 1 to 4 withdraws the join requests from the chat; the
    // changes of others above did not.
    receive(message(7, kPlayer, "{'lastRole':1}", 4));

    EXPECT_THAT(newLines(), ElementsAre(FieldsAre(99, _, "promoted from member to old_member", OLD_MEMBER, _, _), _,
                                        FieldsAre(kPlayer, _, "demoted from leader to member", MEMBER, _, _)));
    EXPECT_EQ(world().getClanMember(43).role, CO_LEADER);
    EXPECT_EQ(world().getRoleInClan(), MEMBER);
    EXPECT_EQ(closed.count(), 1);
    // During these changes the client has asked the server for the member list.
    EXPECT_EQ(server.take().target, "get_clan_members_info");
}

TEST_F(Socket, TheClanQuestFollowsWhatOtherMembersDo)
{
    receive(message(3, 43));
    // The day is counted from the time in the message, 4900, whereas the chat line below carries
    // the server clock.
    EXPECT_EQ(world().getClanData().questTime, 4900 + 86400);
    receive(message(18, 43));
    EXPECT_EQ(world().getClanData().questSubmissions, 1);
    // A claim by the player arriving over the socket must not add eggs; the same message from
    // member 43 does.
    receive(message(5, kPlayer));
    EXPECT_EQ(world().getClanData().goldenEggs, 0);
    receive(message(5, 43));
    EXPECT_EQ(world().getClanData().goldenEggs, data::GameData::getInstance().getclanQuestRewardGodenEgg(2));
    EXPECT_EQ(world().getClanData().questState, ClanQuestState::COOLING_DOWN);
    EXPECT_THAT(newLines(), ElementsAre(FieldsAre(43, "Sara", "quest_started", MEMBER, kServerTime, NOTIFICATION),
                                        FieldsAre(0, "", "quest_claimed", LEADER, kServerTime, NOTIFICATION), _));
}

TEST_F(Socket, DonationsToAnotherMemberAreFollowedToTheirEnd)
{
    EventRecorder<SocketProductDonated> donated;
    EventRecorder<DonationHandled> handled;
    // One request gets two units, 70 and 71. Type 15 marks the first as accepted, type 16 turns
    // the second down, and the last message names a unit that does not exist and must raise no
    // event.
    for (const std::string& news :
         {message(11, 43, "{'message':'Eggs'}"), message(12, 43, "{'productId':41,'level':2,'detailId':70}"),
          message(12, 43, "{'productId':17,'level':1,'detailId':71}"), message(15, 43, "{'detailId':70}"),
          message(16, 43, "{'detailId':71}"), message(15, 43, "{'detailId':99}")})
        receive(news);

    EXPECT_THAT(newLines(), ElementsAre(FieldsAre(43, "Sara", "Eggs", MEMBER, kServerTime, DONATION_REQUEST)));
    EXPECT_THAT(donated.events, ElementsAre(FieldsAre("egg", 2, 43, 70), _));
    EXPECT_THAT(handled.events, ElementsAre(FieldsAre(70, true), FieldsAre(71, false)));
    // The refused unit is gone from the request and the accepted one stays, marked true. The
    // request keeps the sender's time 4900, unlike its chat line.
    EXPECT_THAT(world().findDonationRequestWithPlayerID(43),
                FieldsAre(43, "Sara", MEMBER, "Eggs", 4900, _, ElementsAre(FieldsAre("egg", 2, 70, true))));
}

TEST_F(Socket, AMembersNewDonationRequestIsShownBeforeItIsStoredAndWithoutTheUnitsOfTheLast)
{
    // What the chat finds stored for the member when each request line arrives.
    std::vector<std::size_t> unitsHeld;
    std::vector<bool> heldAtAll;
    core::events::EventListener chatRow;
    // Looks at the world while the event is being dispatched, because afterwards the new request
    // is already stored. The vectors are declared before the listener and therefore outlive it.
    chatRow.addListener<AddMessageToChatMenu>([&](const auto&) {
        heldAtAll.push_back(world().donationRequestIsActive(43));
        unitsHeld.push_back(world().findDonationRequestWithPlayerID(43).slots.size());
    });
    for (const std::string& news :
         {message(11, 43, "{'message':'Eggs'}"), message(12, 43, "{'productId':41,'level':2,'detailId':70}"),
          message(11, 43, "{'message':'Milk'}")})
        receive(news);

    // At the second request the old one with its unit must already be gone and the new one not yet
    // be there; otherwise a row could show the egg under \"Milk\".
    EXPECT_THAT(heldAtAll, ElementsAre(false, false));
    EXPECT_THAT(unitsHeld, ElementsAre(0u, 0u));
    EXPECT_THAT(world().findDonationRequestWithPlayerID(43), FieldsAre(43, "Sara", MEMBER, "Milk", 4900, _, IsEmpty()));
}

TEST_F(Socket, APrivateMessageSettlesOnlyThePlayersOwnJoinRequest)
{
    world().leaveClan();
    OtherClanRecord requested;
    requested.id = 8;
    world().setRequestedClan(requested);
    // The verdict concerns member 43, so the player's own pending request has to survive it.
    receive(message(17, 43), "private_message");
    expectPeerSees(kRegistered);
    EXPECT_TRUE(world().doesHaveRequestClan());
    receive(message(17, kPlayer), "private_message");
    EXPECT_FALSE(world().doesHaveRequestClan());

    world().setRequestedClan(requested);
    receive(message(13, kPlayer), "private_message");
    // The message names no clan; the id 8 comes from the request that was stored before it.
    EXPECT_EQ(world().getClanId(), 8);
}

TEST_F(Socket, AnUnreadableMessageIsReportedAndDropped)
{
    for (const char* event : {"clan_message", "pong", "private_message"}) {
        // The payload is a valid JSON string whose text is not valid JSON. The report quotes it as
        // it arrived, and the pong inside receive() shows that the connection still works
        // afterwards.
        receive(json("'{broken'"), event);
        EXPECT_EQ(server.take().body,
                  json(R"({'GameName':'Tallowmere','Platform':'android','Market':'cafebazaar','language':'fa',)"
                       R"('Content':'socket json parse error. server sent json is \'{broken\'','playerId':42})"));
    }
}

TEST_F(Socket, AMessageIsAppliedOrReportedWhicheverMemberIsRemovedOrMistyped)
{
    const std::map<int, std::string> contents{{1, kChatLine},
                                              {2, kNewcomer},
                                              {7, "{'lastRole':2}"},
                                              {11, "{'message':'Eggs'}"},
                                              {12, "{'productId':41,'level':2,'detailId':70}"},
                                              {13, kNewcomer},
                                              {15, "{'detailId':70}"},
                                              {16, "{'detailId':70}"}};
    int reports = 0;
    // Types without an entry in the map are sent with empty content. The messages go straight into
    // socketJson(), which spares a round trip through the peer for each of the many variants.
    for (int type = 1; type <= 18; ++type) {
        for (const std::string& news :
             mutationsOf(message(type, 43, contents.contains(type) ? contents.at(type) : "{}"))) {
            const std::size_t members = world().getClanMembers().size();
            socket.socketJson(news);
            const bool shown = !newLines().empty();
            // A message may set off other requests as well, so all are taken and hung up before
            // the next variant. A \"log\" request means that the message was rejected, and then
            // neither a chat line nor a change in the number of members may remain.
            while (!engine::HttpClient::instance().isIdle()) {
                const auto request = server.take();
                server.hangUp(request);
                if (request.target == "log") {
                    ++reports;
                    EXPECT_FALSE(shown) << news;
                    EXPECT_EQ(world().getClanMembers().size(), members) << news;
                }
            }
        }
    }
    // Guards against a loop that passes because no variant was ever rejected.
    EXPECT_GT(reports, 0);
}

TEST_F(Socket, APongOrAVerdictIsDroppedWhicheverMemberIsRemovedOrMistyped)
{
    world().leaveClan();
    world().setRequestedClan({});
    const std::pair<const char*, const char*> messages[] = {{"pong", "{'type':100}"},
                                                            {"private_message", "{'playerId':42,'type':14}"}};
    for (const auto& [event, text] : messages) {
        for (const std::string& payload : mutationsOf(json(text))) {
            // The pong that receive() sends afterwards must still be recognised, so a damaged
            // payload may not stop later ones from being handled.
            receive(payload, event);
            EXPECT_TRUE(world().doesHaveRequestClan()) << payload;
        }
    }
    EXPECT_EQ(server.take().target, "log");
}

} // namespace
} // namespace verdalune::net::test
