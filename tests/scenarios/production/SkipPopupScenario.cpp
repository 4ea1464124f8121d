/*
 * Checks the popup that offers to skip a missing seed, either for an advert or for rainbow. Each
 * test empties the stock, tries to sow wheat and then uses one of the two buttons. A crop that
 * grows is the sign that the skip went through.
 */
#include "display/events/PopupMessages.h"
#include "display/ui/production/SkipPopup.h"
#include "support/ProductionScenario.h"

namespace {

using namespace verdalune::display;
using support::EventRecorder;

constexpr Cell kGarden{-2, 186};

/// The popup is reached by sowing wheat with none in the silo.
class SkipPopupScenario : public support::ProductionScenario
{
protected:
    void startWithoutSeed(int rainbow)
    {
        start("young", R"({"emptyStock":true, "resources":{"rainbow":)" + std::to_string(rainbow) + "}}");
        lookAt(kGarden);
    }

    void sow()
    {
        player.tap(on(kGarden));
        wait(0.6);
        player.drag("crop_menu_wheat_icon", {on(kGarden)});
        wait(0.5);
        // A failed ASSERT leaves sow() but not the test that called it, so the checks there still
        // run.
        ASSERT_TRUE(isOffered());
    }

    void advertReports(int code)
    {
        // Feeds the code in through the platform listener, the way the device reports on adverts;
        // the wait gives the popup time to react.
        platform::listener().adEvent(code);
        wait(1.2);
    }

    bool isOffered() const { return !stage.shown<ui::SkipPopup>().empty(); }
    static std::size_t growingCrops() { return world().getProcessingResources().size(); }
};

TEST_F(SkipPopupScenario, AnAdvertSkipsForAPlayerWithoutRainbow)
{
    startWithoutSeed(0);
    sow();
    stage.snap("skip/no-advert");
    EXPECT_EQ(device.callsOf("loadAd").size(), 1u);
    player.tap("skip_video_button");
    EXPECT_TRUE(device.callsOf("showAd").empty());

    advertReports(platform::kAdvertReady);
    wait(1);
    stage.snap("skip/advert-ready");
    player.tap("skip_video_button");
    // Comparing the two call lists shows that one advert was played and that it was the one
    // loaded.
    EXPECT_EQ(device.callsOf("showAd"), device.callsOf("loadAd"));
    advertReports(platform::kAdvertWatched);

    EXPECT_FALSE(isOffered());
    EXPECT_EQ(growingCrops(), 1u);
    expectSameFarmAfterLogin();
}

TEST_F(SkipPopupScenario, RainbowIsPaidOnceAndOnlyAfterTwoTapsOfOneOpening)
{
    startWithoutSeed(5);
    sow();
    player.tap("skip_rainbow_button");
    wait(0.7);
    stage.snap("skip/confirm");
    player.tap("close_button");

    sow();
    player.tap("skip_rainbow_button");
    // The tap made before the popup was closed must not count here, so this one merely arms the
    // button.
    EXPECT_EQ(growingCrops(), 0u);
    // The first of these taps confirms and the other two come too late to pay again: 5 - 1 = 4.
    for (int tap = 0; tap < 3; ++tap)
        player.tap("skip_rainbow_button");
    wait(0.6);
    EXPECT_FALSE(isOffered());
    EXPECT_EQ(growingCrops(), 1u);
    EXPECT_EQ(world().getRainbow(), 4u);
}

TEST_F(SkipPopupScenario, WithoutRainbowThePlayerIsAskedToBuySome)
{
    startWithoutSeed(0);
    const EventRecorder<messages::ASK_PLAYER_TO_BUY_RAINBOW> questions;
    sow();
    player.tapTwice("skip_rainbow_button");
    wait(0.6);
    EXPECT_EQ(questions.count(), 1);
    EXPECT_FALSE(isOffered());
    EXPECT_EQ(growingCrops(), 0u);
}

} // namespace
