/*
 * Covers the bridge calls for markets, leaderboard, friends and clans by serving hand-written
 * answers and comparing the records that reach the callbacks. serve() and refuse() name or settle
 * the pending request, so they follow the bridge call, in the order in which the client sends its
 * requests. Some results also land in state that outlives a call, the clan world and the key-value
 * store, and those tests check that state as well. JSON is written with single quotes to keep it
 * readable inside C++ strings.
 */
#include "engine/storage/KeyValueStore.h"
#include "net/BridgeFixture.h"
#include "utils/JsonWriter.h"

namespace verdalune::net::test {
namespace {

using SocialRequests = BridgeFixture;
using testing::_;
using testing::FieldsAre;

TEST_F(SocialRequests, AnExpiredOfferIsSoldOnlyInTheOwnStall)
{
    // Shared by three slots that differ in state and expiry, so only those two can explain a
    // different result.
    const std::string offer = "'productId':17,'level':1,'price':20,'count':3";
    const std::string stall = "[{'slotId':1,'state':1,'readyForPutTime':5001},{'slotId':2,'state':1},"
                              "{'slotId':3,'state':2,'expireTime':5001," +
                              offer + "},{'slotId':4,'state':2,'expireTime':5000," + offer +
                              "},{'slotId':5,'state':3," + offer + "}]";
    std::vector<MarketSlotState> states;
    const auto keepStates = [&states](const std::vector<OwnMarketSlot>& slots) {
        // The callback serves both markets, so the states of the first must go before the second
        // is collected.
        states.clear();
        for (const OwnMarketSlot& slot : slots)
            states.push_back(slot.state);
        // Runs for both markets: the first 3 is the slot's id, the second its count, and product
        // 17 has become \"wheat\".
        EXPECT_THAT(slots.at(2), FieldsAre(_, 3, "wheat", 1, 3, 20, 5001, 0));
    };
    using enum MarketSlotState;
    bridge.getOwnMarket(keepStates);
    serve("get_player_market", stall);
    // The edge lies between 5000 and 5001: slot 3 is still on sale, while slot 4 has run out and
    // counts as finished.
    EXPECT_THAT(states, ElementsAre(COOLING_DOWN, EMPTY, ON_SALE, FINISHED, FINISHED));
    bridge.getOtherPlayerMarket(43, keepStates);
    serve("get_other_player_market", stall);
    // In another player's stall the same slot 4 stays on sale despite its expiry, but slot 5,
    // which the server itself reports in state 3, is finished here too.
    EXPECT_THAT(states, ElementsAre(COOLING_DOWN, EMPTY, ON_SALE, ON_SALE, FINISHED));
}

TEST_F(SocialRequests, TheNewspaperKeepsAnInvalidOfferAndFillsInTheAvatar)
{
    GlobalMarket market;
    bridge.getGlobalMarket(false, false, into(market));
    // The nickname holds an escaped line break, which is dropped: \"Sa\\nra\" becomes \"Sara\".
    // The null colour and the avatar part that is not sent fall back to 301 and 201, while the
    // background 102 is kept.
    serve("get_market_newspaper", R"({'expireTime':9000,'marketNewspaperViews':[{'playerId':43,'nickName':'Sa\nra',
        'playerLevel':3,'avatarBackgroundId':102,'avatarColorId':null,'productId':17,'level':1,'price':0,'count':3,
        'state':2}]})");
    EXPECT_THAT(market, FieldsAre(9000, ElementsAre(FieldsAre(43, "Sara", Avatar{102, 301, 201}, 3, _))));
    // The offer raises an assertion, but its newspaper entry is still delivered; taking the
    // assertion here shows that it was raised once and with this text.
    EXPECT_THAT(assertions.take(), ElementsAre("server sent invalid market slot"));
}

TEST_F(SocialRequests, TheShopOffersOnlyPackagesOfPureRainbow)
{
    // Closes the object that the caller opens, so the two packages differ only in id and
    // coinCount. The one with 5000 coins is left out.
    const std::string rest = "'name':'Pack','reputationCount':0,'ironCount':0,'goldCount':0,'stoneCount':0,"
                             "'rainbowCount':100,'realMoneyPrice':500,'sku':'pack'}";
    std::vector<data::RainbowPackage> packages;
    bridge.getShopPackages(into(packages));
    serve("get_shop_packages", "[{'id':1,'coinCount':5000," + rest + ",{'id':2,'coinCount':0," + rest + "]");
    EXPECT_THAT(packages, ElementsAre(FieldsAre(2, "Pack", "pack", 500, 100)));
}

TEST_F(SocialRequests, TheLeaderboardShowsWhoClimbedAndWhoFell)
{
    // Serves a board whose ranks follow the order of the ids, starting at 1, and returns the rank
    // changes in the same order. What one call stores influences the next, so the order of the
    // calls below is part of the test.
    const auto changesOn = [this](const std::vector<int>& playersByRank) {
        utils::JsonArray board;
        int rank = 0;
        for (const int id : playersByRank)
            board.add(utils::JsonObject().add("playerId", id).add("rank", ++rank).add("level", 1).add("reputation", 0));
        std::vector<int> changes;
        bridge.getLeaderboard([&changes](const std::vector<leaderboeardEntry>& rows) {
            for (const leaderboeardEntry& row : rows)
                changes.push_back(row.rankChange);
        });
        serve("get_leaderboard", board.toString());
        return changes;
    };
    // With no earlier board to compare with, nobody has moved.
    EXPECT_THAT(changesOn({7, 8, 9}), ElementsAre(0, 0, 0));
    // Player 8 went from rank 2 to 1 and gets 1, player 7 went from 1 to 2 and gets -1, and player
    // 10, who was not on the last board, counts as having climbed.
    EXPECT_THAT(changesOn({8, 7, 10}), ElementsAre(1, -1, 1));
    EXPECT_THAT(changesOn({7, 8}), ElementsAre(-1, 1));
    // A row is stored as player, rank and change, ended by a semicolon. The new board replaces the
    // old one, so player 10 is gone.
    EXPECT_EQ(engine::KeyValueStore::instance().getString("leaderboard"), "7,1,-1;8,2,1;");
}

TEST_F(SocialRequests, MalformedPiecesOfTheStoredLeaderboardAreSkipped)
{
    // Of the six pieces, the empty one, the one with two fields, the one without numbers and the
    // one with an oversized rank are skipped. The id 5000000000 does not fit into 32 bits and must
    // still be read whole.
    engine::KeyValueStore::instance().setString("leaderboard", "5000000000,5,-1;;7,2;x,y,z;8,99999999999,0;987,1,0;");
    EXPECT_THAT(LeaderboardStorage().getLeaderboard(), ElementsAre(FieldsAre(5000000000, 5, -1), FieldsAre(987, 1, 0)));
}

TEST_F(SocialRequests, FriendsAndRevivalsAreReadFromTheirAnswers)
{
    FriendListEntry added;
    bridge.addFriend(43, into(added), {});
    serve("send_friend_request",
          "{'id':77,'nickName':'Sara','level':3,'reputation':8,'specialProductId':17,'colorId':302}");
    // The answer carries the friendship's id 77 but no player id; 43 comes from the request. Only
    // the colour is sent, so the other avatar parts take their defaults.
    EXPECT_THAT(added, FieldsAre(77, 43, "Sara", 3, 8, "wheat", Avatar{101, 302, 201}));

    // Starts as OTHER so that the comparison below cannot pass unless the failure callback has
    // run.
    auto failure = ServerBridge::ADD_FRIEND_FAILURE::OTHER;
    bridge.addFriend(43, {}, into(failure));
    refuse(400, "already_friends");
    EXPECT_EQ(failure, ServerBridge::ADD_FRIEND_FAILURE::REFUSED);

    using enum ServerBridge::REVIVE_OTHER_PLAYER_FARM_RESULT;
    // Garden 1 is in both lists, and being empty wins over being full. Garden 3 is in none of them
    // and counts as revived, even though revivedFarms is empty.
    for (const auto& [garden, expected] : {std::pair{1, PLOT_IS_EMPTY}, {2, PLOT_IS_FULL}, {3, REVIVED}}) {
        // Made anew for each garden, so a callback that does not run leaves it empty and fails the
        // comparison.
        std::optional<ServerBridge::REVIVE_OTHER_PLAYER_FARM_RESULT> result;
        bridge.reviveOtherPlayerFarm(43, garden, into(result));
        serve("revive_other_farm", "{'emptyFarms':[1],'fullFarms':[1,2],'revivedFarms':[]}");
        EXPECT_EQ(result, expected);
    }
}

TEST_F(SocialRequests, AVisitedClanLeavesOutMembersOfUnknownRole)
{
    otherClanVisitData clan;
    bridge.visitClan(8, into(clan));
    // The first member has role 5, which is no known role, and must vanish without taking the
    // second along. Status 2 reads as PRIVATE and role 2 as CO_LEADER.
    serve("clan_visit", R"({'clanInfo':{'id':8,'name':'Sarv','description':'Hi','goldenEgg':4,'memberCount':2,'level':5,
        'firstFlagPart':1,'secondFlagPart':2,'thirdFlagPart':3,'membershipStatus':2},'membersInfo':[{'role':5},
        {'playerId':43,'nickname':'Sara','level':3,'specialProductId':17,'reputation':8,'role':2}]})");
    EXPECT_THAT(OtherClanRecord(clan),
                FieldsAre(8, 5, 2, 4, "Sarv", "Hi", FlagParts{1, 2, 3}, CLAN_MEMBERSHIP_MODE::PRIVATE));
    EXPECT_THAT(clan.members,
                ElementsAre(FieldsAre(43, "Sara", 3, "wheat", CLAN_MEMBER_ROLE::CO_LEADER, 8, Avatar{}, _)));
}

TEST_F(SocialRequests, AskingTwiceForThePendingRequestsHoldsEachDonationRequestOnce)
{
    joinClan();
    // The same answer is read twice, and both rounds must report a single donation request.
    // Afterwards one deletion has to be enough to make it inactive, which a second stored copy
    // would prevent.
    for (int round = 0; round < 2; ++round) {
        bridge.getClanPendingRequests(
            [](const auto& applicants, const auto& donations) {
                EXPECT_THAT(applicants, ElementsAre(FieldsAre(44, "Ali", 3, 4000)));
                EXPECT_THAT(donations, ElementsAre(FieldsAre(43, "Sara", CLAN_MEMBER_ROLE::MEMBER, "Eggs", 4500, 2,
                                                             ElementsAre(FieldsAre("egg", 1, 70, true)))));
            },
            {});
        serve("get_clan_pending_requests", R"({
            'applicantMembers':[{'playerId':44,'nickname':'Ali','level':3,'registerDate':4000}],
            'clanDonationInfoes':[{'role':4,'playerId':43,'nickname':'Sara','message':'Eggs','time':4500,
                'freeSlotsCount':2,'details':[{'productId':41,'level':1,'detailId':70,'isClaimed':true}]}]})");
    }
    EXPECT_TRUE(world().donationRequestIsActive(43));
    world().deleteDonationRequest(43);
    EXPECT_FALSE(world().donationRequestIsActive(43));
}

TEST_F(SocialRequests, AQuestThatAnotherMemberStartedFirstIsTakenAsStarted)
{
    joinClan();
    bridge.generateClanQuest(counting(successes), counting(failures));
    // This refusal means that a quest is already running, so the client fetches the quest and then
    // who takes part. The two answers have to be served in that order.
    refuse(400, "clan_quest_state");
    serve("get_clan_quest", "{'coin':6,'xp':5,'productsInfo':[[17,2]]}");
    serve("get_clan_quest_participation", "{'whoDontHave':[],'whoDid':[42,43],'whoDidnt':[43]}");

    // Neither callback has run: a quest started by somebody else is no failure, but no success of
    // this call either.
    EXPECT_EQ(successes + failures, 0);
    // The quest's time is one day, 86400 seconds, after the server's present.
    EXPECT_EQ(world().getClanData().questTime, kServerTime + 86400);
    EXPECT_THAT(world().getClanQuest(), FieldsAre(5, 6, ElementsAre(QuestItem{"wheat", 2})));
    EXPECT_EQ(world().getParticipationState(kPlayer), CLAN_QUEST_PARTICIPATION_STATE::SUBMITTED);
    // Member 43 is in both whoDid and whoDidnt, and whoDidnt decides.
    EXPECT_EQ(world().getParticipationState(43), CLAN_QUEST_PARTICIPATION_STATE::NOT_SUBMITTED);
}

TEST_F(SocialRequests, TheChatHistoryIsReadPlainOrQuotedAndABadLineHidesNoOther)
{
    utils::JsonArray stored;
    // A bare number where an object belongs: the first of the lines that must be dropped without
    // harming their neighbours.
    stored.add(7);
    for (const char* message :
         {R"({'type':1,'content':{'Name':'Sara','Message':'\u0633 \/ \'','Role':2,'Time':10}})",
          "{'type':1,'content':{'Name':'Sara','Message':5,'Role':2,'Time':11}}",
          "{'type':13,'playerId':42,'nickname':null,'role':null,'time':12}",
          "{'type':11,'playerId':43,'role':4,'time':13,'content':{'message':'Eggs'}}",
          "{'type':7,'playerId':43,'nickname':'Sara','role':2,'time':14,'content':{'lastRole':4}}"})
        stored.add(json(message));
    const std::string plain = utils::JsonObject().add("data", stored).toString();

    using enum CLAN_CHAT_ENTRY_TYPE;
    using enum CLAN_MEMBER_ROLE;
    // The second answer is the whole document once more as a JSON string, with its quotes escaped.
    // Of the six stored lines, three survive: the number, the message that is no text and the
    // donation request are left out. Null name and role become an empty name and MEMBER.
    for (const std::string& answer : {plain, utils::JsonValue(plain).toString()}) {
        std::vector<clanChatEntry> entries;
        bridge.getClanChatHistory(into(entries), counting(failures));
        server.answer(server.take(), answer);
        EXPECT_THAT(entries, ElementsAre(FieldsAre(-1, MESSAGE, "Sara", CO_LEADER, "س / \"", 10, 1),
                                         FieldsAre(42, NOTIFICATION, "", MEMBER, "welcome_to_clan", 12, 1),
                                         FieldsAre(43, NOTIFICATION, "Sara", CO_LEADER,
                                                   "promoted from member to coleader", 14, 1)));
    }
    bridge.getClanChatHistory(counting(successes), counting(failures));
    // A lone quotation mark is neither form. The count of 1 also proves that no answer in the loop
    // above was taken for a failure.
    server.answer(server.take(), "\"");
    EXPECT_EQ(failures, 1);
}

} // namespace
} // namespace verdalune::net::test
