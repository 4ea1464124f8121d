#include "net/Operations.h"

#include "core/events/ServerEvents.h"
#include "net/BridgeFixture.h"
#include "utils/Json.h"

#include <fstream>
#include <set>
#include <sstream>

namespace verdalune::net::test {
namespace {

class EveryOperation : public BridgeFixture
{
protected:
    EveryOperation() { joinClan(); }

    /// Starts the operation in a fresh session, and returns its request.
    support::ScriptedServer::Request start(const Operation& operation)
    {
        restart();
        awaited = successes = failures = 0;
        reason = -1;
        restarts.events.clear();
        queueLengths.events.clear();
        operation.call();
        return server.take();
    }

    const Operation& named(const std::string& name) const { return *std::ranges::find(all, name, &Operation::name); }
    bool queueIsEmpty() const { return queueLengths.events.empty() || queueLengths.events.back().queueLength == 0; }

    static std::string goodAnswer(const Operation& operation)
    {
        return json("{'data':" + (operation.data.empty() ? "{}" : operation.data) + "}");
    }

    void expectFailed(const Operation& operation) const
    {
        EXPECT_EQ(successes, 0);
        EXPECT_EQ(restarts.count(), operation.onFailure == Operation::Restarts ? 1 : 0);
        EXPECT_EQ(failures, operation.onFailure == Operation::TellsCaller ? 1 : 0);
    }

    int awaited = 0;
    int reason = -1;
    const std::vector<Operation> all = operations({&awaited, &successes, &failures, &reason});
    EventRecorder<core_events::ServerRequestQueueLengthChangedEvent> queueLengths;
};

TEST_F(EveryOperation, SendsItsBodyAndAcceptsAGoodAnswer)
{
    for (const Operation& operation : all) {
        SCOPED_TRACE(operation.name);
        const auto request = start(operation);
        EXPECT_EQ(request.target, operation.name);
        EXPECT_EQ(request.body, json(operation.body));
        EXPECT_EQ(queueIsEmpty(), operation.mode == Operation::AtOnce);

        server.answer(request, goodAnswer(operation));
        EXPECT_TRUE(queueIsEmpty());
        EXPECT_EQ(successes, awaited);
        EXPECT_EQ(failures + restarts.count(), 0);
        EXPECT_THAT(assertions.take(), IsEmpty());
    }
}

TEST_F(EveryOperation, IsInThePackagedTableAndNoOtherIs)
{
    std::set<std::string> known{"get_all", "login_via_device_id"};
    for (const Operation& operation : all)
        known.insert(operation.name);
    std::ostringstream text;
    text << std::ifstream(support::assetsFolder() / "api_data.json").rdbuf();
    std::set<std::string> packaged;
    for (const utils::Json& entry : utils::Json::parse(text.str())["api_data"].elements())
        packaged.insert(entry["api_name"].asString());
    EXPECT_EQ(packaged, known);
}

TEST_F(EveryOperation, FailsInItsOwnWayWhenNoAnswerComes)
{
    for (const Operation& operation : all) {
        SCOPED_TRACE(operation.name);
        server.hangUp(start(operation));
        expectFailed(operation);
        EXPECT_EQ(queueIsEmpty(), operation.mode == Operation::AtOnce);
    }
}

TEST_F(EveryOperation, FailsInTheSameWayWhenTheAnswerIsNotJson)
{
    for (const Operation& operation : all) {
        if (operation.data.empty() && operation.mode == Operation::AtOnce)
            continue;
        SCOPED_TRACE(operation.name);
        server.answer(start(operation), "<html>Welcome to the hotel's network</html>");
        expectFailed(operation);
    }
}

TEST_F(EveryOperation, EitherSucceedsOrFailsWhicheverMemberIsRemovedOrMistyped)
{
    for (const Operation& operation : all) {
        if (operation.data.empty())
            continue;
        for (const std::string& answer : mutationsOf(goodAnswer(operation))) {
            SCOPED_TRACE(operation.name + " answered " + answer);
            EventRecorder<debug_events::NetLogRecivedEvent> log;
            server.answer(start(operation), answer);
            if (log.events.back().line.starts_with("[unusable answer]")) {
                expectFailed(operation);
            } else {
                EXPECT_TRUE(queueIsEmpty());
                EXPECT_EQ(failures + restarts.count(), 0);
            }
        }
    }
    assertions.take();
}

TEST_F(EveryOperation, AcceptsOnlyItsOwnRefusals)
{
    enum Outcome
    {
        Nothing,
        Success,
        Failure,
        Restart,
    };
    constexpr int kNoReason = -1;
    // A failure that tells its caller why carries the reason that the caller is given.
    const std::tuple<const char*, int, const char*, Outcome, int> refusals[] = {
        {"use_gift_code", 400, "code_is_wrong", Failure, static_cast<int>(GIFT_CODE_ERROR::WRONG)},
        {"use_gift_code", 500, "member_not_found", Nothing, kNoReason},
        {"send_friend_request", 400, "already_friends", Failure,
         static_cast<int>(ServerBridge::ADD_FRIEND_FAILURE::REFUSED)},
        {"send_friend_request", 500, "already_friends", Failure,
         static_cast<int>(ServerBridge::ADD_FRIEND_FAILURE::OTHER)},
        {"send_clan_membership_request", 500, "already_have_clan_membership", Success, kNoReason},
        {"send_clan_membership_request", 500, "clan_is_full", Failure, kClanIsFull},
        {"send_clan_membership_request", 500, "wrong_data", Nothing, kNoReason},
        {"send_clan_membership_request", 400, "clan_is_full", Restart, kNoReason},
        {"confirm_clan_request", 500, "clan_is_full", Failure, kClanIsFull},
        {"confirm_clan_request", 400, "members_not_found", Failure, kApplicantNotFound},
        {"confirm_clan_request", 404, "members_not_found", Restart, kNoReason},
        {"leave_clan", 404, "member_not_found", Success, kNoReason},
        {"leave_clan", 400, "wrong_data", Failure, kNoReason},
        {"make_clan", 500, "already_you_are_in_a_clan", Restart, kNoReason}, // Without a request to join one.
        {"request_donation", 400, "member_not_found", Nothing, kNoReason},
        {"request_donation", 500, "member_not_found", Nothing, kNoReason},
        {"request_donation", 400, "wrong_data", Restart, kNoReason},
        {"donate", 400, "donation_slots", Nothing, kNoReason},
        {"donate", 400, "wrong_data", Nothing, kNoReason},
        {"donate", 500, "wrong_data", Restart, kNoReason},
        {"handle_donation", 400, "detailId_is_wrong", Nothing, kNoReason},
        {"handle_donation", 400, "wrong_data", Restart, kNoReason},
        {"skip_donation_cool_down", 400, "wrong_data", Nothing, kNoReason},
        {"skip_donation_cool_down", 500, "wrong_data", Restart, kNoReason},
        {"submit_clan_quest", 400, "member_not_found", Nothing, kNoReason},
        {"submit_clan_quest", 500, "member_not_found", Restart, kNoReason},
        {"get_clan_quest", 400, "quest_is_null", Success, kNoReason},
        {"get_clan_quest", 500, "quest_is_null", Failure, kNoReason},
        {"generate_clan_quest", 400, "wrong_data", Failure, kNoReason},
    };
    for (const auto& [name, status, message, outcome, expectedReason] : refusals) {
        SCOPED_TRACE(name + std::string(" refused with ") + std::to_string(status) + " " + message);
        server.answer(start(named(name)), json("{'msg':'" + std::string(message) + "'}"), status);
        EXPECT_EQ(successes, outcome == Success ? 1 : 0);
        EXPECT_EQ(failures, outcome == Failure ? 1 : 0);
        EXPECT_EQ(restarts.count(), outcome == Restart ? 1 : 0);
        EXPECT_EQ(reason, expectedReason);
    }
}

TEST_F(EveryOperation, KeepsCredentialsOutOfTheLogAndOfReports)
{
    config.UploadFullLogToDropBox = true;
    EventRecorder<debug_events::NetLogRecivedEvent> log;
    EventRecorder<debug_events::HttpRequestFailedEvent> failedRequests;
    std::string answer;
    bridge.Login(into(answer), counting(failures));
    server.answer(server.take(), loginAnswer());
    EXPECT_EQ(answer, loginAnswer());

    for (const Operation& operation : all)
        server.answer(start(operation), json(R"({'Token' : 'a\'secret', 'token':'secret, cut sh)"), 403);

    std::vector<std::string> written = assertions.take();
    EXPECT_THAT(written, Contains(json("[403] request sale_item falied ({'Token' : '***', 'token':'***)")));
    for (const auto& event : log.events)
        written.push_back(event.line);
    for (const auto& event : failedRequests.events)
        written.push_back(event.requestBody + event.responseBody);
    EXPECT_THAT(written, Contains(json("[request body] {'code':'***'}")));
    EXPECT_THAT(written, Contains(json("[request body] {'udId':'***','clientVersion':'35','MarketType':1}")));
    EXPECT_THAT(written, Contains(json("[request body] {'UdId':'***'}")));
    EXPECT_THAT(written, testing::Each(Not(HasSubstr("secret"))));
    EXPECT_THAT(written, testing::Each(Not(HasSubstr("test-device"))));
}

} // namespace
} // namespace verdalune::net::test
