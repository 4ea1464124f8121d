#include "core/events/ServerEvents.h"
#include "engine/net/HttpClient.h"
#include "net/ApiData.h"
#include "net/BridgeFixture.h"
#include "support/Polling.h"

namespace verdalune::net::test {
namespace {

using utils::JsonObject;

class Rest : public BridgeFixture
{
protected:
    Rest()
    {
        ApiData::getInstance().load(json(R"({'api_data':[
            {'api_name':'get','url':'old','method':'POST'}, {'api_name':'get','url':'a','method':'GET'},
            {'api_name':'post','url':'b','method':'POST'}, {'api_name':'put','url':'c','method':'PUT'},
            {'api_name':'delete','url':'d','method':'DELETE'}]})"));
    }

    RestHelpers::RestFailureDetails failure{-1, "", ""};
};

TEST_F(Rest, TheMethodDecidesWhereTheBodyGoes)
{
    const JsonObject body = JsonObject().add("phrase", "a b&c~س").add("setNumber", 2).add("UseVideoAds", false);
    const std::string query = "?phrase=a%20b%26c~%D8%B3&setNumber=2&UseVideoAds=false";
    const std::tuple<const char*, utils::JsonValue, std::string> cases[] = {{"get", body, "GET a" + query + " "},
                                                                            {"get", JsonObject(), "GET a "},
                                                                            {"get", nullptr, "GET a "},
                                                                            {"delete", body, "DELETE d" + query + " "},
                                                                            {"put", body, "PUT c "},
                                                                            {"post", body, "POST b " + body.toString()},
                                                                            {"post", nullptr, "POST b null"}};
    for (const auto& [name, value, expected] : cases) {
        RestHelpers::call(name, value, {});
        const auto request = server.take();
        EXPECT_EQ(request.method + " " + request.target + " " + request.body, expected);
    }
}

TEST_F(Rest, AnyStatusBut200IsAFailure)
{
    EventRecorder<debug_events::HttpRequestFailedEvent> failedRequests;
    RestHelpers::call("post", JsonObject().add("a", 1), counting(successes), into(failure));
    server.answer(server.take(), "created", 201);

    EXPECT_EQ(successes, 0);
    EXPECT_THAT(failure, testing::FieldsAre(201, "created", "post"));
    EXPECT_THAT(failedRequests.events,
                ElementsAre(testing::FieldsAre(json("{'a':1}"), server.url() + "b", "created", "", 201)));
}

TEST_F(Rest, ATimeOutIsAFailureWithoutDetails)
{
    engine::HttpClient::instance().setTimeout(std::chrono::milliseconds(50));
    RestHelpers::call("post", nullptr, counting(successes), into(failure));
    ASSERT_TRUE(support::pollUntil([this] { return failure.code != -1; }));
    EXPECT_THAT(failure, testing::FieldsAre(0, "", ""));
}

TEST_F(Rest, AnOperationThatIsNotInTheTableIsReportedAndFails)
{
    RestHelpers::call("plant", nullptr, counting(successes), into(failure));
    ASSERT_TRUE(support::pollUntil([this] { return failure.code == 0; }));
    ApiData::getInstance().load(json("{'api_data':[{'api_name':'x','url':'x','method':'get'}]}"));
    EXPECT_THAT(assertions.take(), ElementsAre("invalid api name", "invalid api method type in json"));
}

} // namespace
} // namespace verdalune::net::test
