/*
 * Checks address parsing, then runs WebSocketClient against a Node peer through opening, messages,
 * closing, timeouts and TLS. The handlers write into one list, so the order of events of different
 * kinds can be compared. Events arrive while a test polls, not inside the client's constructor.
 */
#include "engine/net/WebSocketClient.h"

#include "engine/net/HttpClient.h"
#include "engine/net/SocketAddress.h"
#include "support/NodePeer.h"
#include "support/Paths.h"
#include "support/Polling.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

constexpr const char* kPeer = "tests/engine/net/peer.js";

class WebSocketClientTest : public testing::Test
{
protected:
    // A message is recorded as its bare text, the other events as fixed words. The handlers point
    // into the fixture, which therefore has to outlive the client.
    WebSocketClient::Handlers recorder()
    {
        return {[this] { heard.push_back("open"); }, [this](const std::string& text) { heard.push_back(text); },
                [this] { heard.push_back("close"); }, [this](const std::string&) { heard.push_back("error"); }};
    }

    bool hears(std::size_t count)
    {
        return support::pollUntil([&] { return heard.size() >= count; });
    }

    // Gives the first event of a fresh connection, or "nothing" if none comes before polling gives
    // up. The client lives only for this call, and the list is cleared first so that an earlier
    // outcome cannot be taken for this one.
    std::string outcomeOf(const std::string& address, std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        heard.clear();
        const WebSocketClient client{address, recorder(), timeout};
        EXPECT_TRUE(heard.empty());
        return hears(1) ? heard.front() : "nothing";
    }

    std::vector<std::string> heard;
};

TEST(SocketAddress, SplitsWithAndWithoutScheme)
{
    // The fields are, in order, whether the scheme is encrypted, the host as written with its
    // port, the bare host, the port and the path. A missing port becomes 80 or 443, a colon in the
    // path is no port, and the brackets of an IPv6 address are left out of the bare host.
    EXPECT_THAT(SocketAddress::parse("localhost:8081"), FieldsAre(false, "localhost:8081", "localhost", "8081", "/"));
    EXPECT_THAT(SocketAddress::parse("https://a.ir/b:c"), FieldsAre(true, "a.ir", "a.ir", "443", "/b:c"));
    EXPECT_THAT(SocketAddress::parse("ws://[::1]"), FieldsAre(false, "[::1]", "::1", "80", "/"));
}

TEST_F(WebSocketClientTest, ExchangesMessagesInOrderUntilThePeerDies)
{
    support::NodePeer peer{kPeer};
    WebSocketClient client{peer.address() + "/ws", recorder()};
    ASSERT_TRUE(hears(1));

    // A single frame of this size exceeds the 65,535 bytes that a 16-bit length can state and
    // needs the 64-bit form. The short message sent next must not overtake it.
    const std::string large(200'000, 'x');
    client.send(large);
    client.send("سلام");
    ASSERT_TRUE(hears(3));
    peer.stop();
    ASSERT_TRUE(hears(4));
    EXPECT_THAT(heard, ElementsAre("open", "echo " + large, "echo سلام", "close"));
    EXPECT_FALSE(client.isOpen());
}

TEST_F(WebSocketClientTest, DestroyedInItsOwnHandlerItStillSendsAndClosesCleanly)
{
    const support::NodePeer peer{kPeer};
    std::optional<WebSocketClient> client;
    WebSocketClient::Handlers handlers = recorder();
    // Both messages are sent just before the client is destroyed, so they have to leave ahead of
    // the closing handshake. The peer confirms this with the 3 bytes of "bye" followed by code
    // 1000, the normal closure.
    handlers.onOpen = [&] {
        client->send("a");
        client->send("bye");
        client.reset();
    };
    client.emplace(peer.address() + "/ws", handlers);

    ASSERT_TRUE(support::pollUntil([&] { return peer.output().ends_with("received 3 bytes\nclosed with 1000\n"); }));
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(WebSocketClientTest, ReportsAPeerThatStallsOrIsAbsent)
{
    support::NodePeer peer{kPeer};
    // The peer is there but leaves this path unanswered, so only the timeout of 100 ms can end the
    // attempt.
    EXPECT_EQ(outcomeOf(peer.address() + "/never-answered", std::chrono::milliseconds(100)), "error");
    peer.stop();
    EXPECT_EQ(outcomeOf(peer.address()), "error");
}

TEST_F(WebSocketClientTest, TlsNeedsATrustedCertificateForTheRightHost)
{
    const support::TemporaryFolder folder;
    const std::string key = folder.path() / "key.pem";
    const std::string certificate = folder.path() / "certificate.pem";
    // The certificate is signed by its own key and names only the host localhost, so trust and
    // host name can be tested apart.
    const std::string command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes "
                                "-subj /CN=localhost -addext subjectAltName=DNS:localhost -keyout '" +
                                key + "' -out '" + certificate + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const support::NodePeer peer{kPeer, {key, certificate}};
    const std::string byName = "localhost:" + std::to_string(peer.port());

    std::optional<HttpResponse> answer;
    HttpClient::instance().send({HttpMethod::GET, "https://" + byName}, [&](const HttpResponse& it) { answer = it; });
    ASSERT_TRUE(support::pollUntil([&] { return answer.has_value(); }));
    EXPECT_THAT(*answer, FieldsAre(0, "", testing::HasSubstr("certificate")));
    EXPECT_EQ(outcomeOf("wss://" + byName + "/ws"), "error");

    // OpenSSL takes its default trusted certificates from the file named here. The same address
    // failed just before and now opens, which leaves trust as the only difference.
    setenv("SSL_CERT_FILE", certificate.c_str(), 1);
    EXPECT_EQ(outcomeOf("wss://" + byName + "/ws"), "open");
    // The certificate is trusted by now, but this address is not the name it was issued for.
    EXPECT_EQ(outcomeOf("wss://" + peer.address() + "/ws"), "error");
}

} // namespace
} // namespace engine
