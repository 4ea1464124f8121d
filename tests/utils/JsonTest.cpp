/*
 * Checks how JSON is read and written: which errors name which path, when a fallback applies, and
 * that written text survives a round trip.
 */
#include "utils/Json.h"
#include "utils/JsonWriter.h"

#include <gmock/gmock.h>

using namespace verdalune::utils;

namespace {

// Turns a failed read into its message. Without a throw it returns "no error", which then fails
// the comparison; exceptions of other types pass through to the test framework.
template <class Read>
std::string errorOf(Read read)
{
    try {
        read();
    } catch (const JsonError& error) {
        return error.what();
    }
    return "no error";
}

TEST(Json, ErrorsNameTheSourceAndThePath)
{
    const Json farm = Json::parse(R"({"plots":[{"x":1},{"x":"one"},{"x":3000000000}],"owner":null})", "farm.json");
    EXPECT_EQ(errorOf([&] { farm["plots"].at(1)["x"].asInt(); }), "farm.json: plots[1].x: expected a 32-bit integer");
    // 3000000000 is above the 32-bit limit of 2147483647. The fallback does not hide a value that
    // is present but does not fit.
    EXPECT_EQ(errorOf([&] { farm["plots"].at(2)["x"].intOr(0); }), "farm.json: plots[2].x: expected a 32-bit integer");
    // Index 3 is past the end, yet the step itself does not throw; the final read does, and so can
    // report the full path.
    EXPECT_EQ(errorOf([&] { farm["plots"].at(3)["x"].asInt(); }), "farm.json: plots[3].x: missing");
    EXPECT_EQ(errorOf([&] { farm["owner"]["name"].asString(); }), "farm.json: owner.name: missing");
    EXPECT_EQ(errorOf([&] { farm["owner"].elements(); }), "farm.json: owner: expected an array");
    EXPECT_THAT(errorOf([] { Json::parse("{", "x.json"); }), testing::StartsWith("x.json: not JSON"));
    EXPECT_FALSE(Json::tryParse(""));
    // Nesting this deep has to be refused rather than followed until the stack runs out.
    EXPECT_FALSE(Json::tryParse(std::string(200000, '[')));
}

TEST(Json, AbsentAndNullValuesGiveTheFallback)
{
    const Json farm = Json::parse(R"({"owner":null,"level":3})");
    EXPECT_EQ(farm["owner"].stringOr("nobody"), "nobody");
    EXPECT_EQ(farm["clan"]["id"].intOr(-1), -1);
    EXPECT_EQ(farm["level"].intOr(-1), 3);
    EXPECT_TRUE(farm["plots"].elementsOrEmpty().empty());
}

TEST(Json, WhatIsWrittenKeepsItsOrderAndReadsBackExactly)
{
    // This is 2^53 + 1, which a double cannot hold, so a detour through floating point would
    // change the last digit.
    const std::int64_t id = 9007199254740993;
    const std::string text = JsonObject()
                                 .add("z", id)
                                 .add("name", "\"گندم\"\n")
                                 .add("a", std::vector<int>{1, 2})
                                 .add("more", JsonArray().add(true).add(nullptr).add(0.5f).add(JsonObject()))
                                 .toString();
    EXPECT_EQ(text, R"({"z":9007199254740993,"name":"\"گندم\"\n","a":[1,2],"more":[true,null,0.5,{}]})");

    const Json read = Json::parse(text);
    EXPECT_EQ(read["z"].asInt64(), id);
    EXPECT_EQ(read.members().front().key, "z");
    EXPECT_THAT(read["a"].map(&Json::asInt), testing::ElementsAre(1, 2));
    EXPECT_EQ(read.toString(), text);
}

} // namespace
