/*
 * Checks the daily login popup, which holds a calendar of days and a chain of rewards for
 * consecutive days. A test either starts from a calendar state handed to the server or lets days
 * pass and restarts, then reads the cells and their states from the stage. Claims are checked
 * twice, by what the farm owns and by the requests the server received. The popup opens after a
 * start and needs time to appear, so the starting helpers wait before anything is read.
 */
#include "display/ui/account/DailyChainReward.h"
#include "display/ui/account/DailyLoginReward.h"
#include "display/ui/kit/Gauges.h"
#include "display/ui/kit/Text.h"
#include "support/GameScenario.h"

namespace {

using namespace verdalune::display;
using enum ui::reward_state_chain;
using Chain = std::vector<std::pair<int, ui::reward_state_chain>>;

class DailyRewardScenario : public support::GameScenario
{
protected:
    // The calendar is pasted into a JSON object that is already open, so it has to be a list of
    // fields without braces.
    void startOn(const std::string& calendar)
    {
        start("young", R"({"level":5,"calendar":{"canClaim":true,)" + calendar + "}}");
        wait(1.5);
    }

    void returnAfter(int days)
    {
        wait(days * kDay);
        restart();
        wait(1.5);
    }

    // The wait outlasts the claim and the closing, so isOpen() afterwards tells whether the popup
    // has stayed.
    void pressTheButton()
    {
        player.tap("daily_login_button");
        wait(2.7);
    }

    bool isOpen() const { return stage.find("daily_login_popup") != nullptr; }

    std::ptrdiff_t daysTicked() const
    {
        return std::ranges::count_if(stage.shown<ui::DailyLoginReward>(),
                                     [](const Node* cell) { return cell->findByName("check_mark") != nullptr; });
    }

    // A list of pairs and not a map, because the same day can occur several times once the last
    // reward repeats.
    Chain chain() const
    {
        Chain cells;
        for (const auto* cell : stage.shown<ui::DailyChainReward>())
            cells.emplace_back(cell->day(), cell->getRewardState());
        return cells;
    }

    float barShare() const { return dynamic_cast<ui::kit::FillBar&>(*stage.find("chain_fill")).share(); }
    static auto wealth()
    {
        return std::array{world().getCoin(), world().getRainbow(), world().getStone(), world().getIron()};
    }
};

TEST_F(DailyRewardScenario, TheCalendarTurnsDailyAndAMissedDayBreaksTheChain)
{
    startOn(R"("day":1,"chainDay":1,"chainClaimed":0)");
    EXPECT_EQ(chain(), (Chain{{1, CLAIMABLE}, {2, LOCKED}}));
    stage.snap("account/daily-first-day");
    // The calendar counts "1 day", the chain names "day 1".
    const auto dayUnder = [&](const char* cells) {
        return dynamic_cast<const engine::Label&>(*stage.find(cells)->findByName("day")).text();
    };
    EXPECT_EQ(dayUnder("daily_login_popup"), "1 " + ui::kit::text("day"));
    EXPECT_EQ(dayUnder("chain_reward"), ui::kit::text("day") + " 1");
    const auto before = wealth();
    // The second tap must not pay again: the coins rise by 40 once.
    player.tapTwice("chain_reward");
    EXPECT_EQ(world().getCoin(), before[0] + 40);
    // The claimed cover swells beyond the cell for a second and a half.
    const engine::Node& cover = *stage.find("chain_reward")->findByName("check_mark")->parent();
    const float early = cover.scaleX();
    // This wait and the next make 1.6 seconds, just past the 1.5 of the growth, so the last check
    // sees the scale at rest.
    wait(0.5);
    EXPECT_NEAR(cover.scaleX() - early, 0.5, 0.05) << "it grows by one a second";
    wait(1.1);
    EXPECT_FLOAT_EQ(cover.scaleX(), 1.5f);
    pressTheButton();
    EXPECT_FALSE(isOpen());

    const auto earned = wealth();
    // A restart on the same day neither opens the popup nor pays again.
    restart();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(wealth(), earned);

    returnAfter(1);
    EXPECT_EQ(daysTicked(), 1);
    EXPECT_EQ(chain(), (Chain{{1, CLAIMED}, {2, CLAIMABLE}, {3, LOCKED}}));
    player.tap("chain_reward");
    // Not pressTheButton(), whose longer wait would see the popup closed. After 1.6 seconds the
    // new tick can still be counted.
    player.tap("daily_login_button");
    wait(1.6);
    EXPECT_EQ(daysTicked(), 2);
    stage.snap("account/daily-claimed");

    // Two days on, one day has been missed. The calendar keeps its two ticks while the chain
    // begins again at day 1.
    returnAfter(2);
    EXPECT_EQ(daysTicked(), 2);
    EXPECT_EQ(chain(), (Chain{{1, CLAIMABLE}, {2, LOCKED}}));
    EXPECT_EQ(server.requests("claim_daily_login").size(), 2u);
    EXPECT_EQ(server.requests("claim_daily_chain").size(), 2u);
}

TEST_F(DailyRewardScenario, AnUnclaimedChainRewardHoldsThePopupOpenOnce)
{
    startOn(R"("day":42,"chainDay":5,"chainClaimed":4)");
    // The calendar's page has 30 days. On day 42, 41 days lie behind, and 41 - 30 leaves 11 ticks
    // on the second page.
    EXPECT_EQ(daysTicked(), 11);
    EXPECT_EQ(chain(), (Chain{{4, CLAIMED}, {5, CLAIMABLE}}));
    stage.snap("account/daily-second-month");
    player.tap("help_button");
    wait(0.5);
    stage.snap("account/daily-help");
    player.tap("close_help_button");

    // The first press claims the day but leaves the popup open for the unclaimed chain reward. The
    // second closes it without another claim.
    pressTheButton();
    EXPECT_TRUE(isOpen());
    pressTheButton();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(server.requests("claim_daily_login").size(), 1u);
}

TEST_F(DailyRewardScenario, TheLastChainRewardRepeats)
{
    startOn(R"("day":9,"chainDay":2,"chainClaimed":5)");
    EXPECT_EQ(chain(), (Chain{{5, CLAIMED}, {5, IN_PROGRESS}, {5, LOCKED}}));
    // Day 2 on the way to the reward of day 5 gives 2 / 5.
    EXPECT_FLOAT_EQ(barShare(), 0.4f);
    stage.snap("account/daily-chain-in-progress");
}

TEST_F(DailyRewardScenario, AChainPastItsNextRewardShowsAFullBar)
{
    startOn(R"("day":9,"chainDay":4,"chainClaimed":1)");
    EXPECT_EQ(chain(), (Chain{{1, CLAIMED}, {2, LOCKED}, {3, LOCKED}}));
    // Day 4 is beyond the next reward's day 2, and the bar stops at 1.
    EXPECT_EQ(barShare(), 1);
}

TEST_F(DailyRewardScenario, DaysThatTheTablesLackPayNothingAndThePopupStillCloses)
{
    startOn(R"("day":61,"chainDay":9,"chainClaimed":8)");
    EXPECT_TRUE(chain().empty());
    pressTheButton();
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(server.requests("claim_daily_login").empty());
}

TEST_F(DailyRewardScenario, AFarmBelowLevelFiveIsNotGreeted)
{
    // One level below the 5 that startOn() uses, with a claimable day, so the level alone keeps
    // the popup away.
    start("young", R"({"level":4,"calendar":{"canClaim":true}})");
    EXPECT_FALSE(isOpen());
}

} // namespace
