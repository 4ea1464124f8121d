/*
 * Checks how a JSON file sets up the game's configuration and how the device id and the analytics
 * calls follow from it. Each test writes a text to a temporary file, has the shared Config read
 * it, and then looks at its fields or at what reached the fake platform.
 */
#include "core/Config.h"

#include "core/AnalyticsWrapper.h"
#include "core/PlatformHelper.h"
#include "engine/storage/Files.h"
#include "support/EventRecorder.h"
#include "support/FakePlatform.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

using namespace verdalune;
using testing::ElementsAre;

namespace {

struct Configuration : testing::Test
{
    void load(const std::string& text)
    {
        engine::files::write(path, text);
        config.init(path);
    }

    support::TemporaryFolder folder;
    std::string path = folder.path() / "config.json";
    support::FakePlatform device;
    // One shared instance, so values set by one load can still be there at the next.
    core::Config& config = core::Config::getInstance();
};

TEST_F(Configuration, MissingOrMistypedKeysKeepTheirDefaultsButAFlagNeedsTheLiteralTrue)
{
    // The number 1 is no literal true, so online turns false, while the text "2" is no number and
    // marketType keeps its 1. The keys autoLoad and showDebugMarker are absent.
    load(R"({"online":1, "tocuhHoldTime":1, "marketType":"2", "androidVersion":40, "showCollisionPolygon":true})");
    EXPECT_FALSE(config.online);
    EXPECT_TRUE(config.autoLoad);
    EXPECT_EQ(config.tocuhHoldTime, 1.0);
    EXPECT_EQ(config.marketType, 1);
    EXPECT_EQ(config.androidVersion, 40);
    EXPECT_TRUE(config.showCollisionPolygon && config.showDebugMarker);
}

TEST_F(Configuration, AMissingOrMalformedFileLeavesTheDefaults)
{
    support::AssertionRecorder assertions;
    // Nothing has been written to the path yet, so the file does not exist.
    config.init(path);
    EXPECT_THAT(assertions.messages, ElementsAre("config file not found"));
    // The closing brace is missing, so even the readable online:false must not take effect.
    load(R"({"online":false)");
    EXPECT_TRUE(config.online);
}

TEST_F(Configuration, AFixedDeviceIdReplacesThePlatforms)
{
    load(R"({"deviceId":"abc"})");
    EXPECT_EQ(PlatformHelper::getUDID(), device.device);
    // The second file names no id; "abc" is still there from the first load.
    load(R"({"useFixedDeviceId":true})");
    EXPECT_EQ(PlatformHelper::getUDID(), "abc");
}

TEST_F(Configuration, OnlyKnownAnalyticsEventsWithATokenAreSent)
{
    load(R"({"analyticsAppToken":"app",
             "analyticsEventTokens":{"tutorial_buyBakery":"bak3ry", "IAP_buy_spcpck01":"pack01", "unknown":"x"}})");
    AnalyticsWrapper::initialize();
    // Only the first name passes: tutorial_buyChicken has no token, and "unknown" has one but is
    // no event the game knows.
    for (const char* name : {"tutorial_buyBakery", "tutorial_buyChicken", "unknown"})
        AnalyticsWrapper::trackEvent(name);
    AnalyticsWrapper::trackRevenueEvent("IAP_buy_spcpck01", "IRR", 50000);
    AnalyticsWrapper::trackRevenueEvent("unknown", "IRR", 1);
    EXPECT_THAT(device.analyticsEvents, ElementsAre("bak3ry", "pack01"));
    EXPECT_THAT(device.callsOf("trackRevenue"), ElementsAre("pack01 IRR 50000"));
}

} // namespace
