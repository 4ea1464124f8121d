/*
 * Follows missions and achievements from progress to claimed reward, and checks the profile menu
 * and the avatar banners. Progress is preset just short of a target, an order submitted on the
 * quest board completes it, and the reward is then claimed in the menu. Results are compared in
 * three places: the texts on the screen, the world's resources and the requests the server
 * received. The request counts show that repeated taps do not claim twice.
 */
#include "core/events/MenuMessages.h"
#include "data/GameData.h"
#include "display/events/PopupMessages.h"
#include "display/ui/kit/Gauges.h"
#include "display/ui/quests/AchievementSlot.h"
#include "display/ui/quests/DailyAchievmentSlot.h"
#include "display/ui/social/PlayerAvatar.h"
#include "scenarios/quests/QuestBoardFixture.h"

namespace {

using namespace verdalune::display;
using namespace verdalune::display::ui;
using support::EventRecorder;
using verdalune::data::GameData;

class GoalScenario : public support::QuestBoardFixture
{
protected:
    void open(const char* hudButton)
    {
        player.tap(hudButton);
        wait(0.5);
    }

    void submitAnOrder()
    {
        openBoard();
        player.tap(row(1).findByName("quest_submit_button"));
        // The close button is looked up inside the quest menu, because other menus use the same
        // name for theirs.
        player.tap(stage.find("quest_menu")->findByName("close_button"));
        wait(0.5);
    }

    // Throws std::bad_cast if the named node is not a CountBadge, so a wrong name cannot pass as a
    // count of 0.
    int badge(const char* name) const { return dynamic_cast<const kit::CountBadge&>(*stage.find(name)).count(); }
};

TEST_F(GoalScenario, AMissionIsCountedClaimedAndReplacedNextDay)
{
    // Mission "2" starts with 1 counted, so a single order brings it to 2/2, while the other two
    // stay unfinished.
    startStocked(R"("level":10, "missions":{"1":[170,3], "2":[1,0], "16":[9,1]})");
    submitAnOrder();
    EXPECT_EQ(badge("daily_mission_badge"), 1);

    wait(5);
    open("daily_mission_button");
    EXPECT_FALSE(sees("daily_mission_badge"));
    EXPECT_TRUE(reads("2/2"));
    stage.snap("goals/daily-missions");

    const auto coins = world().getCoin();
    // Two quick taps must give one reward: 60 coins and one request. The count of 2 is kept and
    // now runs towards the next target, 5.
    player.tapTwice("claim_button");
    settle();
    EXPECT_EQ(world().getCoin(), coins + 60);
    EXPECT_TRUE(reads("2/5"));
    EXPECT_EQ(server.requests("claim_daily_mission").size(), 1u);

    // A day later the missions are fetched once more and replaced, so the old 2/5 is gone.
    wait(kDay);
    EXPECT_EQ(server.requests("get_daily_mission").size(), 1u);
    EXPECT_EQ(stage.shown<DailyAchievmentSlot>().size(), 3u);
    EXPECT_FALSE(reads("2/5"));
    stage.snap("goals/daily-missions-fresh");
    open("help_button");
    stage.snap("goals/daily-missions-help");
}

TEST_F(GoalScenario, AnAchievementIsAnnouncedFoundByTheHintAndClaimed)
{
    const int kOrdersSubmitted = 19; // its place in the list
    startStocked(R"("level":8, "counters":{"20":9})");
    const int levelId = world().getCurrentAchievementsIds().at(kOrdersSubmitted);
    const auto level = GameData::getInstance().getAchievement(levelId);
    // The counter is preset to 9, so the test holds only while the target is 10; otherwise it
    // stops here.
    ASSERT_EQ(level.targetValue, 10);

    submitAnOrder();
    wait(0.5);
    EXPECT_TRUE(sees("achievement_popup"));
    stage.snap("goals/achievement-unlocked");
    wait(4);
    EXPECT_FALSE(sees("achievement_popup"));

    open("profile_button");
    stage.snap("goals/profile");
    const AchievementSlot& slot = *stage.shown<AchievementSlot>().at(kOrdersSubmitted);
    // The hint may lead to other rows first, so it is tapped until the wanted slot is in view, 8
    // times at most to keep the loop from running on.
    for (int taps = 0; taps < 8 && !slot.isUnclippedAt(slot.worldPosition()); ++taps) {
        player.tap("ready_row_hint");
        wait(1.2);
    }
    stage.snap("goals/achievement-claimable");

    const auto rainbow = world().getRainbow();
    player.tapTwice(slot.findByName("claim_button"));
    settle();
    EXPECT_EQ(world().getRainbow(), rainbow + level.rainbowReward);
    // The slot is reused: after the claim the same object shows the next level, which is why the
    // reference taken above still serves.
    EXPECT_EQ(slot.levelId(), GameData::getInstance().getNextLevelAchievemnetId(levelId));
    EXPECT_EQ(server.requests("claim_achievement").size(), 1u);
}

TEST_F(GoalScenario, AnAchievementBelowTheListIsClaimedOnlyOnceItIsScrolledIntoView)
{
    const int kDailyQuestsSubmitted = 3; // its place in the list, the first out of sight
    start("young", R"({"counters":{"4":3}})");
    open("profile_button");
    const AchievementSlot& dailyQuests = *stage.shown<AchievementSlot>().at(kDailyQuestsSubmitted);
    const Node& button = *dailyQuests.findByName("claim_button");
    // A copied screen point, not the row itself, so the second drag starts from the same place
    // after the list has moved.
    const Vec2 grip = stage.shown<AchievementSlot>().at(1)->worldPosition();
    player.drag(grip, {grip + Vec2(0, 100)}); // its button comes up to just below the list
    wait(1);
    // These three hold the setup in place: the reward is ready, and its button is clipped by the
    // list yet still inside the menu. The tap therefore lands in the menu and must claim nothing.
    ASSERT_TRUE(dailyQuests.isReadyToClaim());
    ASSERT_FALSE(button.isUnclippedAt(kit::centreOf(button)));
    ASSERT_TRUE(stage.find("profile_menu")->cascadeBox().contains(kit::centreOf(button)));

    const auto rainbow = world().getRainbow();
    player.tap(button);
    settle();
    EXPECT_TRUE(server.requests("claim_achievement").empty());
    EXPECT_EQ(world().getRainbow(), rainbow);

    player.drag(grip, {grip + Vec2(0, 100)});
    wait(1);
    player.tap(button);
    settle();
    EXPECT_EQ(server.requests("claim_achievement").size(), 1u);
    EXPECT_FALSE(dailyQuests.isReadyToClaim());
}

TEST_F(GoalScenario, TheLastLevelOfAnAchievementStaysWithoutAButton)
{
    start("young", R"({"counters":{"1":25000}})");
    open("profile_button");
    // 25000 is beyond the targets of all three levels, so each tap claims one and the server gets
    // 3 requests. After the last, the row keeps its figures but can no longer be claimed.
    for (int level = 0; level < 3; ++level)
        player.tap("claim_button");
    wait(3);
    EXPECT_FALSE(stage.shown<AchievementSlot>().at(0)->isReadyToClaim());
    EXPECT_TRUE(reads("25000/20000"));
    // A long count shrinks to stay clear of the end of the bar.
    const AchievementSlot& row = *stage.shown<AchievementSlot>().at(0);
    EXPECT_GE(row.findByName("goal_figures")->cascadeBox().x - row.findByName("goal_bar")->cascadeBox().maxX(), 5);
    EXPECT_EQ(server.requests("claim_achievement").size(), 3u);
    stage.snap("goals/achievement-complete");
    open("help_button");
    stage.snap("goals/profile-help");
}

TEST_F(GoalScenario, TheProfileFollowsThePlayerAndRenamingNeedsItsPrice)
{
    start("young", R"({"resources":{"rainbow":0}})");
    open("profile_button");
    // The name and the gold change while the menu is open, which it has to show without being
    // opened again.
    world().setPlayerName("لاله");
    world().addGold(4321);
    EXPECT_TRUE(reads(std::to_string(world().getGold())));
    const auto& banner = stage.find("profile_avatar")->children();
    // The cast gives null for children that are not text, so those are passed over.
    EXPECT_TRUE(std::any_of(banner.begin(), banner.end(), [](const Node* part) {
        const auto* label = dynamic_cast<const SystemLabel*>(part);
        return label && label->text() == "لاله";
    }));

    EventRecorder<messages::ASK_PLAYER_TO_BUY_RAINBOW> offers;
    EventRecorder<messages::OPEN_ENTER_NAME_MENU> renames;
    player.tap("rename_button");
    wait(0.6);
    player.tap("no_button");
    wait(0.6);
    // Adds exactly the price. The first tap, with 0 rainbow, led to the offer; this one opens the
    // rename menu and must not raise the offers above 1.
    world().addRainbow(GameData::getInstance().getChangeNameRainbowPrice());
    player.tap("rename_button");
    EXPECT_EQ(offers.count(), 1);
    EXPECT_EQ(renames.count(), 1);
}

TEST_F(GoalScenario, AnAvatarDrawsDefaultsForPartsItDoesNotKnow)
{
    start();
    // Returns the look that the banner settled on, which can differ from the one it was given.
    const auto addBanner = [&](PlayerAvatar::TYPE type, float y, const records::Avatar& look) {
        auto* banner = kit::place(stage.scene(), create<PlayerAvatar>(type), {kit::screenCentre().x, y});
        banner->setParams(look.backgroundId, look.colorId, look.foregroundId, "نرگس", 12, 7360, "crop_corn", "رهبر");
        banner->setRank(128, 1);
        return banner->avatar();
    };
    // The look that comes back equals a default Avatar in full, while the known look below is
    // returned unchanged.
    EXPECT_EQ(addBanner(PlayerAvatar::LIST_ROW, 480, {7, 101, 9999}), records::Avatar{});
    const records::Avatar known{130, 305, 210};
    EXPECT_EQ(addBanner(PlayerAvatar::LIST_ROW, 380, known), known);
}

} // namespace
