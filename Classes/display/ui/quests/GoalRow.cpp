/*
 * Lays out a row with stars, a task, a progress bar, a reward and a claim button, and leaves the
 * claim itself to the derived class. The constructor builds all the parts from the layout;
 * afterwards the derived class fills them through setStars(), setTask() and setCount(). setCount()
 * also decides which button is visible, and that visibility is what isReadyToClaim() reports.
 */
#include "display/ui/quests/GoalRow.h"

#include "NolvAssert.h"
#include "display/ui/kit/Gauges.h"
#include "display/ui/kit/Touches.h"
#include "display/ui/quests/StarRow.h"

namespace verdalune::display::ui {
namespace {

constexpr Vec2 kButtonRight{-277, 0};
constexpr Vec2 kRewardPosition{-241, 10};
constexpr float kRewardAmountX = 28;
constexpr float kDescriptionLeft = -120;
constexpr float kStarsY = 45;
constexpr float kBarY = -35;
constexpr float kBarHeight = 13;
constexpr float kFiguresWidth = 110;
constexpr float kFiguresGap = 5;
constexpr Color kInk{24, 23, 12};

} // namespace

// The figures are centred on figuresMiddle, so their width is twice the room between that point
// and the bar's end, less the gap. With a bar from -270, 390 wide, and the middle at 180, that is
// 2 * (180 + 270 - 390 - 5) = 110.
GoalRow::GoalRow(const Layout& layout)
    : descriptionWidth_(layout.descriptionRight - kDescriptionLeft),
      // A long count shrinks rather than touch the end of the bar.
      figuresWidth_(
          std::min(kFiguresWidth, 2 * (layout.figuresMiddle - layout.barLeft - layout.barWidth - kFiguresGap)))
{
    kit::plate(*this, "ui/quest_slot_inactive.png", kSize);
    claimButton_ = kit::sprite(*this, "ui/claim_achievement.png", kButtonRight, kit::kRight);
    // The button is placed by its right edge, then its anchor moves to the centre. Its position is
    // first set to that centre, so the picture stays where it is. The disabled button below takes
    // over the same point.
    claimButton_->setPosition(claimButton_->boundingBox().centre());
    claimButton_->setAnchor(kit::kCentre);
    claimButton_->setName("claim_button");
    kit::onTap(*claimButton_, [this] { claim(kit::centreOf(*claimButton_)); });
    disabledButton_ = kit::sprite(*this, "ui/claim_achievement_disabled.png", claimButton_->position());

    stars_ = kit::place(*this, create<StarRow>(), {layout.starsRight, kStarsY}, kit::kRight);
    description_ = kit::label(*this, "", kit::plain(18, kInk), {layout.descriptionRight, 0}, kit::kRight);

    // The trough and its fill are one unit smaller on each side than the frame: a bar 390 wide
    // gets a trough of 388 by 11, starting one unit further right.
    const Size trough{layout.barWidth - 2, kBarHeight - 2};
    const Vec2 troughLeft{layout.barLeft + 1, kBarY};
    kit::plate(*this, "ui/white_pixel.png", trough, troughLeft, kit::kLeft);
    fill_ = kit::place(*this, create<kit::FillBar>("ui/white_pixel.png", trough), troughLeft, kit::kLeft);
    fill_->setColor(layout.fill);
    kit::plate(*this, "ui/achievement_progress_forward.png", {layout.barWidth, kBarHeight}, {layout.barLeft, kBarY},
               kit::kLeft)
        ->setName("goal_bar");
    figures_ = kit::label(*this, "", kit::outlined(24, 1), {layout.figuresMiddle, kBarY});
    figures_->setName("goal_figures");

    reward_ = kit::group(*this, kRewardPosition);
    rewardIcon_ = reward_->add<Sprite>();
    rewardAmount_ = kit::label(*reward_, "", kit::plain(22), {kRewardAmountX, 0}, kit::kLeft);
}

bool GoalRow::isReadyToClaim() const
{
    return claimButton_->isVisible();
}

void GoalRow::setStars(int active, int total)
{
    stars_->setStars(active, total);
}

void GoalRow::setTask(const std::string& description, const std::string& rewardIcon, int rewardAmount)
{
    // The width is fitted after the text is set, since it depends on the new text.
    description_->setText(kit::shaped(description));
    kit::fitWidth(*description_, descriptionWidth_);
    rewardIcon_->setFile(rewardIcon);
    rewardAmount_->setText(std::to_string(rewardAmount));
}

void GoalRow::setCount(int count, int target, bool isFinished)
{
    figures_->setText(std::to_string(count) + "/" + std::to_string(target));
    kit::fitWidth(*figures_, figuresWidth_);
    // A count of 3 out of 4 gives 0.75 and 7 out of 5 gives 1. The cast keeps the division from
    // rounding down to 0, and a count and target of 0 take the first branch instead of dividing by
    // zero.
    setPorgress(count >= target ? 1 : static_cast<float>(count) / static_cast<float>(target));
    // An unfinished row shows exactly one of the two buttons, a finished one neither.
    claimButton_->setVisible(!isFinished && count >= target);
    disabledButton_->setVisible(!isFinished && count < target);
    reward_->setVisible(!isFinished);
}

void GoalRow::setPorgress(float fraction)
{
    if (fraction < 0 || fraction > 1)
        nolv_assert("ivalid progress");
    fill_->setShare(fraction);
}

} // namespace verdalune::display::ui
