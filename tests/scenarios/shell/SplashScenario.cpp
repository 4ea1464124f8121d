/*
 * Checks what the player sees and can do on the splash scene: the loading bar, the hint, and the
 * popups for each kind of failed start. Most tests arm one failure, launch into it and then tap,
 * reading the outcome from the widgets shown and the calls made to the device.
 */
#include "display/ui/account/ForceUpdatePopup.h"
#include "display/ui/account/MaintenancePopup.h"
#include "display/ui/kit/Text.h"
#include "engine/scene/Director.h"
#include "engine/widgets/LoadingBar.h"
#include "support/GameScenario.h"
#include "support/HudReading.h"

using namespace verdalune;
using namespace verdalune::display::ui;

namespace {

struct SplashScenario : support::GameScenario
{
    void launchInto(const char* operation, int status)
    {
        // Armed before the launch so that the first request of that operation meets it. Status 0
        // stands for no answer at all.
        server.failNext(operation, status);
        launch();
        wait(1.5);
    }

    bool offersRetry() const { return support::sees(stage, "yes_button"); }
    // `at(0)` throws if no bar is shown, so a missing bar fails the test.
    float progress() const { return stage.shown<engine::LoadingBar>().at(0)->percent(); }
};

TEST_F(SplashScenario, TheBarFillsAfterTheMakersLogoWhileTheServerIsSlow)
{
    answersComeAtOnce = false;
    server.delayNext("get_all", 5000);
    launch();
    // The checks fall at 0.9, 2.5 and 3.2 seconds: empty, about 40, full. The bar fills without
    // waiting for the catalogue.
    stage.wait(0.9f);
    EXPECT_EQ(progress(), 0);
    stage.snap("splash/maker");
    stage.wait(1.6f);
    EXPECT_NEAR(progress(), 40, 8);
    stage.snap("splash/loading");
    stage.wait(0.7f);
    EXPECT_EQ(progress(), 100);
}

TEST_F(SplashScenario, NoAnswerOffersARetryWhichGreetsNoMoreAndGetsThrough)
{
    launchInto("get_all", 0);
    const auto isTheGreeting = testing::HasSubstr(kit::text("first_hint"));
    EXPECT_THAT(support::reads(stage, "hint"), isTheGreeting);
    stage.snap("splash/no-answer");

    player.tap("yes_button");
    EXPECT_FALSE(offersRetry());
    EXPECT_THAT(support::reads(stage, "hint"), Not(isTheGreeting));
    waitForGameScene();
}

TEST_F(SplashScenario, ThePlayerMayLeaveAfterAFailedLogin)
{
    launchInto("login_via_device_id", 500);
    player.tap("no_button");
    EXPECT_TRUE(engine::Director::instance().hasEnded());
}

TEST_F(SplashScenario, MaintenanceLeavesNoWayOn)
{
    launchInto("get_all", 503);
    // A tap away from the popup must not close it.
    player.tap({20, 20});
    wait(3);
    EXPECT_EQ(stage.shown<MaintenancePopup>().size(), 1u);
    EXPECT_FALSE(offersRetry());
    stage.snap("splash/maintenance");
}

TEST_F(SplashScenario, AnOutdatedClientIsSentToTheStoreAsOftenAsItLikes)
{
    configure = [](core::Config& config) { config.forceUpdateUrl = "https://store.test/farm"; };
    launchInto("login_via_device_id", 501);
    // The second tap shows that opening the store leaves the popup and its button in place.
    player.tapTwice("update_button");
    EXPECT_EQ(device.callsOf("openUrl"), std::vector<std::string>(2, "https://store.test/farm"));
    EXPECT_EQ(stage.shown<ForceUpdatePopup>().size(), 1u);
    EXPECT_FALSE(offersRetry());
    stage.snap("splash/force-update");
}

} // namespace
