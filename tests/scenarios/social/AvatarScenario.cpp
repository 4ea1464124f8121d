/*
 * Drives the avatar editor by taps and drags, and checks what is previewed, worn, bought and
 * unlocked. The fixture finds a part's tile by its id and reads the lock and the preview from the
 * scene, while the worn avatar and the rainbow come from the world and the calls from the server's
 * request log. A choice lives in the preview until it is submitted, so the tests compare the two
 * sides after closing, submitting or restarting.
 */
#include "data/GameData.h"
#include "display/events/PopupMessages.h"
#include "display/ui/kit/Text.h"
#include "display/ui/social/PlayerAvatar.h"
#include "engine/widgets/ScrollView.h"
#include "support/GameScenario.h"
#include "support/HudReading.h"

using namespace verdalune;
using namespace verdalune::display;
using namespace verdalune::display::ui;
using records::Avatar;

namespace {

struct AvatarScenario : support::GameScenario
{
    void openEditor()
    {
        // The profile menu may still be open behind an editor that was just closed, and then its
        // button is not tapped again.
        if (!support::sees(stage, "profile_menu"))
            tapAndWait("profile_button");
        tapAndWait("profile_avatar");
    }

    void tapAndWait(const char* name)
    {
        player.tap(name);
        wait(0.5);
    }

    Node& tile(int partId) const { return *stage.find("avatar_part_" + std::to_string(partId)); }
    bool looksLocked(int partId) const { return tile(partId).childByName("barrier")->isVisible(); }
    Avatar preview() const { return dynamic_cast<PlayerAvatar&>(*stage.find("avatar_preview")).avatar(); }
};

TEST_F(AvatarScenario, OnlyWhatIsSubmittedAndDiffersIsPutOn)
{
    start();
    const Avatar worn = world().getPlayerAvatar();
    openEditor();
    player.tap(tile(205));
    EXPECT_EQ(preview().foregroundId, 205);
    stage.snap("avatar/stickers");
    tapAndWait("edit_avatar_close_button");
    openEditor();
    // Sticker 205 was only previewed, so closing without submitting has dropped it.
    EXPECT_EQ(preview(), worn);

    const Vec2 sticker = kit::centreOf(tile(203));
    // A drag of 38 that starts on tile 203 must not count as a tap: the sticker worn after the
    // restart is still the old one.
    player.drag(sticker, {sticker + Vec2(38, 0)});
    player.tap("edit_avatar_menu_color_tab_title");
    player.tap(tile(306));
    stage.snap("avatar/colours");
    player.tap("edit_avatar_menu_pattern_tab_title");
    player.tap(tile(104));
    stage.snap("avatar/patterns");
    player.drag(tile(115), {kit::centreOf(tile(115)) + Vec2(0, 290)});
    player.tap(tile(125));
    stage.snap("avatar/patterns-see-through");
    tapAndWait("edit_avatar_submit_button");
    EXPECT_FALSE(support::sees(stage, "edit_avatar_menu"));
    stage.snap("avatar/worn-in-profile");
    // Pattern and colour differ from what was worn and the sticker does not, so two of the three
    // parts are sent. Of the patterns 104 and 125 only the last choice counts.
    EXPECT_EQ(server.requests("set_avatar_part").size(), 2u);

    restart();
    EXPECT_EQ(world().getPlayerAvatar(), (Avatar{125, 306, worn.foregroundId}));
}

TEST_F(AvatarScenario, APartIsBoughtByTwoQuickTapsInARowAndThenChosen)
{
    start("young", R"({"resources":{"rainbow":7}})");
    const support::EventRecorder<messages::ASK_PLAYER_TO_BUY_RAINBOW> offers;
    openEditor();
    player.tap(tile(213));
    wait(2.1);
    // After 2.1 seconds the first tap on 213 has lapsed, and here no tile is tapped twice in a
    // row, so none of the taps buys.
    for (const int part : {213, 214, 213})
        player.tap(tile(part));
    EXPECT_EQ(world().getRainbow(), 7);
    stage.snap("avatar/confirm");

    // Follows the loop's last tap on 213, which makes two in a row: the part costs 5 and leaves 7
    // - 5 = 2.
    player.tap(tile(213));
    settle();
    EXPECT_EQ(world().getRainbow(), 2);
    EXPECT_FALSE(looksLocked(213));
    EXPECT_NE(preview().foregroundId, 213);
    player.tap(tile(213));
    EXPECT_EQ(preview().foregroundId, 213);
    EXPECT_EQ(server.requests("buy_avatar_part").size(), 1u);

    // Two rainbow do not pay for this part, so the double tap brings one offer to buy rainbow and
    // the lock stays.
    player.tapTwice(tile(215));
    EXPECT_EQ(offers.count(), 1);
    EXPECT_TRUE(looksLocked(215));
}

TEST_F(AvatarScenario, ARewardNamesItsAchievementAndLosesItsLockOnceEarned)
{
    constexpr int kReward = 231;
    constexpr int kLastCropLevel = 13;
    start("young", R"({"counters":{"1":25000}})");
    openEditor();
    ScrollView::around(tile(kReward))->scrollToBottom();
    player.tap(tile(kReward));
    EXPECT_EQ(support::reads(stage, "on_screen_text"),
              kit::shaped(data::GameData::getInstance().getAchievementDescription(kLastCropLevel)));
    // The counter has stood at 25000 since the start, yet the part stays locked until the
    // achievement's levels are claimed below.
    EXPECT_TRUE(looksLocked(kReward));
    stage.snap("avatar/reward");

    tapAndWait("edit_avatar_close_button");
    for (int level = 0; level < 3; ++level)
        player.tap("claim_button");
    openEditor();
    EXPECT_FALSE(looksLocked(kReward));
    player.tap(tile(kReward));
    EXPECT_EQ(preview().foregroundId, kReward);
}

} // namespace
