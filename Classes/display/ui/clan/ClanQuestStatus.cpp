/*
 * Draws the quest's timer on one side and its progress on the other, from the clan record it is
 * given. show sets up both halves for the quest's state, and showTimeLeft then fills in the clock.
 * They have to be called in that order, because show makes the clock visible in every state but
 * NONE, even when no time is left.
 */
#include "display/ui/clan/ClanQuestStatus.h"

#include "data/GameData.h"
#include "display/ui/clan/ClanFigures.h"
#include "gameplay/ClanQuestEggs.h"

namespace verdalune::display::ui {
namespace {

using data::GameData;
using records::ClanQuestState;

constexpr Vec2 kTimeBarPosition{-185, 0};
constexpr Vec2 kTimeOffset{12, 0};
constexpr Vec2 kTimerTitleOffset{0, 29};
constexpr std::int64_t kUrgentSeconds = 3600;
constexpr Color kUrgentColor{255, 110, 100};

constexpr Size kBarSize{320, 20};
constexpr Vec2 kBarPosition{95, 0};
constexpr Size kFillSize{kBarSize.width - 8, 15};
constexpr Vec2 kFillCorner{3, 2};
constexpr float kBarMiddleY = kBarSize.height / 2;
constexpr float kBarLabelMargin = 10;
constexpr Vec2 kEggPosition{-2, kBarMiddleY};
constexpr Vec2 kCountPosition{110, kBarMiddleY};
constexpr float kEggScale = 0.7f;
// The reward is right-aligned here, so its text ends 20 units left of the egg's middle however
// many digits it has.
constexpr Vec2 kRewardPosition = kEggPosition - Vec2(20, 0);
constexpr int kDimmed = 100;

// Rounds up, so the clan never needs less than the set share: 7 members at 50 percent give (350 +
// 99) / 100 = 4. It uses the member count from the quest's start, so later joining or leaving does
// not move the goal.
int requiredSubmissions(const records::OwnClan& clan)
{
    const std::int64_t percent = GameData::getInstance().getClanQuestClaimPercentage();
    return static_cast<int>((clan.memberCountAtQuestStart * percent + 99) / 100);
}

} // namespace

// Members are initialised in the order the header declares them, and later ones hang on earlier
// ones, such as time_ on timeBar_. Keep each parent declared before its children.
ClanQuestStatus::ClanQuestStatus()
    : timeBar_(kit::sprite(*this, "ui/quest_time_bar.png", kTimeBarPosition)),
      time_(kit::caption(*timeBar_, "", kit::outlined(16), kTimeOffset)),
      timerTitle_(kit::caption(*timeBar_, "", kit::plain(16, {79, 79, 42}), kTimerTitleOffset)),
      progressBack_(kit::plate(*this, "ui/clan_quest_menu_progress_back.png", kBarSize, kBarPosition)),
      progress_(kit::group(*progressBack_)),
      fill_(kit::place(*progress_, create<kit::FillBar>("ui/clan_quest_menu_progress_fill.png", kFillSize), kFillCorner,
                       kit::kBottomLeft)),
      count_(kit::label(*progress_, "", kit::outlined(16), kCountPosition)),
      reward_(kit::label(*progress_, "", kit::outlined(20).inNumberFont(), kRewardPosition, kit::kRight))
{
    kit::label(*progress_, kit::text("clan_quest_progress_bar_label"), kit::plain(16, colors::kWhite),
               {kBarSize.width - kBarLabelMargin, kBarMiddleY}, kit::kRight);
    kit::sprite(*progress_, kGoldenEggPicture, kEggPosition)->setScale(kEggScale);
    time_->setName("clan_quest_time");
    fill_->setName("clan_quest_fill");
    count_->setName("clan_quest_count");
}

void ClanQuestStatus::show(const records::OwnClan& clan)
{
    const bool isIdle = clan.questState == ClanQuestState::NONE;
    const bool isRunning = clan.questState == ClanQuestState::RUNNING;
    timeBar_->setOpacity(isIdle ? kDimmed : 255);
    time_->setVisible(!isIdle);
    timerTitle_->setVisible(!isIdle);
    timerTitle_->setText(isRunning ? kit::text("clan_quest_active_timer_label")
                                   : kit::text("clan_quest_cooldown_timer_label"));

    // Full strength while the quest runs; once it is neither running nor idle, only leaders still
    // see it undimmed.
    progressBack_->setOpacity(isRunning || (!isIdle && gameplay::leadsClanQuests()) ? 255 : kDimmed);
    progress_->setVisible(isRunning);
    if (isRunning)
        showProgress(clan);
}

void ClanQuestStatus::showTimeLeft(std::int64_t seconds, ClanQuestState state)
{
    time_->setVisible(seconds > 0);
    time_->setText(kit::clockText(seconds));
    // Turns red below one hour of a running quest: 3600 seconds are still white, 3599 are not. A
    // cooldown stays white throughout.
    time_->setTextColor(state == ClanQuestState::RUNNING && seconds < kUrgentSeconds ? kUrgentColor : colors::kWhite);
}

void ClanQuestStatus::showProgress(const records::OwnClan& clan)
{
    const int required = requiredSubmissions(clan);
    count_->setText(std::to_string(clan.questSubmissions) + " / " + std::to_string(required));
    reward_->setText(std::to_string(GameData::getInstance().getclanQuestRewardGodenEgg(required)) + "*");
    fill_->setProgress(clan.questSubmissions, required);
    // Hides the fill entirely while nothing has been handed in.
    fill_->setVisible(fill_->share() > 0);
}

} // namespace verdalune::display::ui
