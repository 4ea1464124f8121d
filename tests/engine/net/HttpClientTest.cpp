/*
 * Sends real requests from the process-wide HttpClient to a Node peer and checks the status, body
 * and error text that come back. A request goes in through send, and its handler runs later, while
 * the test polls for the client to become idle. The client outlives each test, so a setting made
 * on it lasts until it is changed.
 */
#include "engine/net/HttpClient.h"

#include "support/NodePeer.h"
#include "support/Polling.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

class HttpClientTest : public testing::Test
{
protected:
    HttpResponse fetch(HttpRequest request)
    {
        std::optional<HttpResponse> answer;
        client.send(std::move(request), [&](const HttpResponse& response) { answer = response; });
        // The request must already count as pending here, or the poll below would end before the
        // answer came.
        EXPECT_FALSE(answer || client.isIdle()) << "answered inside send";
        EXPECT_TRUE(support::pollUntil([&] { return client.isIdle(); }));
        return answer.value();
    }

    HttpResponse get(const std::string& url) { return fetch({HttpMethod::GET, url}); }

    support::NodePeer peer{"tests/engine/net/peer.js"};
    HttpClient& client = HttpClient::instance();
};

TEST_F(HttpClientTest, SendsEachMethodWithItsBodyAndEvenAnEmptyHeader)
{
    const std::string url = peer.url("/echo?a=1");
    // The length is spelled out because a plain literal would end at the zero byte, after "a".
    const std::string bytes{"a\0b", 3};
    EXPECT_EQ(fetch({HttpMethod::GET, url, {"access-token: "}}).body, "GET /echo?a=1 token=<> ");
    EXPECT_EQ(fetch({HttpMethod::POST, url, {"access-token: t"}, bytes}).body, "POST /echo?a=1 token=<t> " + bytes);
    EXPECT_EQ(fetch({HttpMethod::PUT, url}).body, "PUT /echo?a=1 token=<undefined> ");
    // The line break inside the value must not start a second header, so the peer sees no token.
    EXPECT_EQ(fetch({HttpMethod::DELETE, url, {"x: y\r\naccess-token: forged"}}).body,
              "DELETE /echo?a=1 token=<undefined> ");
}

TEST_F(HttpClientTest, InflatesAnswersAndKeepsTheBodyOfARefusal)
{
    const HttpResponse inflated = fetch({HttpMethod::GET, peer.url("/gzip"), {"Accept-Encoding: gzip, deflate"}});
    EXPECT_EQ(inflated.body.size(), 8000u);
    EXPECT_THAT(inflated.body, testing::StartsWith("سلام"));

    // A 503 is still an answer: its body is kept and the error stays empty.
    EXPECT_THAT(get(peer.url("/busy")), testing::FieldsAre(503, "come back later", ""));
}

TEST_F(HttpClientTest, EveryTransportFailureIsStatusZeroWithAReason)
{
    const auto isFailure = testing::FieldsAre(0, "", testing::Ne(""));
    EXPECT_THAT(get(peer.url("/die")), isFailure);
    peer.stop();
    for (const std::string& url : {peer.url(), std::string{}, std::string{"file:///etc/passwd"}})
        EXPECT_THAT(get(url), isFailure) << url;
}

TEST_F(HttpClientTest, AStalledRequestTimesOutWithoutHoldingUpOthers)
{
    std::vector<int> statuses;
    const auto record = [&](const HttpResponse& response) { statuses.push_back(response.status); };
    client.setTimeout(std::chrono::milliseconds(1500));
    client.send({HttpMethod::GET, peer.url("/stall")}, record);
    client.send({HttpMethod::GET, peer.url("/busy")}, [&](const HttpResponse& response) {
        record(response);
        client.send({HttpMethod::GET, peer.url()}, record);
    });

    ASSERT_TRUE(support::pollUntil([&] { return client.isIdle(); }));
    // The stalled request went out first but ends last, with status 0. The request sent from
    // inside a handler also has to finish before the client counts as idle.
    EXPECT_THAT(statuses, testing::ElementsAre(503, 200, 0));
}

TEST_F(HttpClientTest, GoesThroughTheProxy)
{
    client.setProxy(peer.address());
    // The reserved ending .invalid resolves to no host, so this answer can come only through the
    // proxy, which is sent the full URL.
    EXPECT_THAT(get("http://farm.invalid/login").body, testing::StartsWith("GET http://farm.invalid/login"));
    client.setProxy("");
}

} // namespace
} // namespace engine
