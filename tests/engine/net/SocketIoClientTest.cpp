/*
 * Runs a SocketIoClient against a Node peer and checks which events, closes and errors it reports,
 * and in what order. The handlers append to one list, heard; a test polls until the list is long
 * enough and then compares all of it, so an extra or misplaced entry fails too. Some tests also
 * read the peer's output to see how the connection ended on the other side.
 */
#include "engine/net/SocketIoClient.h"

#include "support/NodePeer.h"
#include "support/Polling.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

class SocketIoClientTest : public testing::Test
{
protected:
    // Replaces the client of an earlier call but keeps what was heard. The events are registered
    // after construction, so none may be delivered from inside the constructor.
    void connect(std::initializer_list<std::string> events, const support::NodePeer* server = nullptr)
    {
        client.emplace((server ? *server : peer).url(),
                       SocketIoClient::Handlers{[this] { heard.push_back("closed"); },
                                                [this](const std::string&) { heard.push_back("error"); }});
        for (const std::string& event : events)
            record(event);
    }

    void record(const std::string& event)
    {
        // The name is captured by value because the handler outlives the caller's string.
        client->on(event, [this, event](const std::string& payload) { heard.push_back(event + ":" + payload); });
    }

    bool hears(std::size_t count)
    {
        return support::pollUntil([&] { return heard.size() >= count; });
    }

    support::NodePeer peer{"tests/engine/net/peer.js"};
    std::optional<SocketIoClient> client;
    std::vector<std::string> heard;
};

TEST_F(SocketIoClientTest, PayloadIsTheRawTextOfTheFirstArgument)
{
    connect({});
    // Registering from inside a running handler must work, and in time for the answers to the
    // packets emitted below.
    client->on("connect", [this](const std::string&) { record("pong"); });
    client->emit("ping", R"({"type": 100})");
    // The first three packets are cut short, lack a textual event name or are empty, and must be
    // dropped without an error. The last holds 2^53 + 1, which a double cannot represent, so its
    // digits survive only if the payload stays text.
    for (const char* packet : {R"(2["pong",{"cut)", "2[7]", "2[]", R"(2[ "pong" , 9007199254740993 ])"})
        client->emit("raw", packet);

    ASSERT_TRUE(hears(3));
    EXPECT_THAT(heard, ElementsAre(R"(pong:"{\"type\": 100}")", R"(pong:{"type":100})", "pong:9007199254740993"));
}

TEST_F(SocketIoClientTest, AnswersTransportPingsAndReportsBeingDropped)
{
    connect({"connect", "alive", "disconnect"});
    ASSERT_TRUE(hears(2));
    client->emit("kick", "");
    ASSERT_TRUE(hears(4));
    EXPECT_THAT(heard, ElementsAre("connect:", "alive:", "disconnect:", "closed"));
    EXPECT_FALSE(client->isConnected());
}

TEST_F(SocketIoClientTest, ADyingServerIsACloseAndAnAbsentOneAnError)
{
    connect({"connect"});
    ASSERT_TRUE(hears(1));
    peer.stop();
    ASSERT_TRUE(hears(2));
    connect({"connect", "disconnect"});
    ASSERT_TRUE(hears(3));
    // A dying server brings no "disconnect" event, unlike a kick, and a failed connection reports
    // an error without a close.
    EXPECT_THAT(heard, ElementsAre("connect:", "closed", "error"));
}

TEST_F(SocketIoClientTest, AServerThatFallsSilentIsLostOnceItsHeartbeatIsOverdue)
{
    using namespace std::chrono_literals;
    const support::NodePeer quiet{"tests/engine/net/peer.js", {}, {"PING_INTERVAL=300", "PING_TIMEOUT=300"}};
    connect({"connect", "disconnect"}, &quiet);
    client->emit("hush", "");
    const auto start = std::chrono::steady_clock::now();

    ASSERT_TRUE(hears(3));
    // The heartbeat is overdue after interval plus timeout, 300 + 300 = 600 ms, so an earlier loss
    // would be a false alarm.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 600ms);
    EXPECT_THAT(heard, ElementsAre("connect:", "disconnect:", "closed"));
    EXPECT_TRUE(support::pollUntil([&] { return quiet.output().ends_with("transport close\n"); })) << quiet.output();
}

TEST_F(SocketIoClientTest, DestroyedInItsOwnHandlerItTakesLeaveAndFallsSilent)
{
    connect({"disconnect"});
    // The handler goes on using its capture after destroying the client, so a running handler has
    // to stay alive until it returns.
    client->on("pong", [this](const std::string&) {
        client.reset();
        heard.push_back("pong");
    });
    client->emit("ping", "1");

    ASSERT_TRUE(support::pollUntil([&] { return peer.output().ends_with("client namespace disconnect\n"); }));
    // The peer has seen the client leave, yet neither "disconnect" nor "closed" reaches the
    // handlers of a destroyed client.
    EXPECT_THAT(heard, ElementsAre("pong"));
}

} // namespace
} // namespace engine
