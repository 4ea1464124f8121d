/*
 * Shows a daily mission in a GoalRow and moves it forward. setParams() joins the mission's own
 * progress with the target and reward of its level. Each matching DAILY_MISSION_ACCOMPLISHED event
 * and each claim goes through the world state, which returns the changed entry, and the row is
 * drawn again from that.
 */
#include "display/ui/quests/DailyAchievmentSlot.h"

#include "core/events/ActionEvents.h"
#include "core/events/MenuMessages.h"
#include "data/GameData.h"
#include "display/ui/kit/Resources.h"
#include "display/ui/kit/Text.h"
#include "gameplay/Gameplay.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui {
namespace {

using gameplay::WorldState;

/// The mission's picture hangs from its right middle, this far inside the row's right and top edges.
constexpr Vec2 kIconInset{20, 15};

// Missions without a case of their own share the last picture, so a new id still gets an icon.
const char* missionIcon(int missionId)
{
    using namespace data::daily_missions;
    switch (missionId) {
    case kHarvestCrop: return "ui/avatar_1.png";
    case kSubmitCurrentQuest: return "ui/avatar_2.png";
    case kDonateProduct: return "ui/avatar_3.png";
    case kCollectFactoryProduct: return "ui/avatar_4.png";
    default: return "ui/avatar_5.png";
    }
}

const char* rewardIcon(data::DailyMissionRewardKind kind)
{
    switch (kind) {
    case data::DailyMissionRewardKind::RAINBOW: return "ui/achievement_reward_rainbow.png";
    case data::DailyMissionRewardKind::REPUTATION: return "ui/credit_icon_small.png";
    default: return "ui/coin_icon_shop.png";
    }
}

} // namespace

DailyAchievmentSlot::DailyAchievmentSlot(const records::dailyMissionEntry& mission)
    : GoalRow({.starsRight = 211.5f,
               .descriptionRight = 200,
               .barLeft = -270,
               .barWidth = 390,
               .figuresMiddle = 180,
               .fill = {250, 138, 0}}),
      icon_(kit::place(*this, create<Sprite>(), {}, kit::kRight))
{
    // Fills the row, and with it missionId_, before the listener below compares against that id.
    setParams(mission);
    addListener<events::DAILY_MISSION_ACCOMPLISHED>([this](const auto& event) {
        if (event.missionType == missionId_)
            onAchievementParamValueChaned();
    });
}

void DailyAchievmentSlot::setParams(const records::dailyMissionEntry& mission)
{
    missionId_ = mission.missionId;
    const data::GdDailyMissionLevel level = WorldState::getInstance().findDailyMissionLevel(missionId_);
    const std::string textId = data::GameData::getInstance().getDailyMissionText(missionId_);
    icon_->setFile(missionIcon(missionId_));
    // The file is set first because the height of the new picture is needed. In a row of 700 by
    // 120, a picture 60 high gets x = 350 - 20 = 330 and y = 60 - 15 - 30 = 15, which puts its top
    // edge at 45, 15 below the row's.
    icon_->setPosition(Vec2(kSize.width, kSize.height) / 2 - kIconInset - Vec2(0, icon_->size().height / 2));
    setStars(mission.claimedLevels, records::kDailyMissionLevels);
    setTask(kit::rawText(textId, level.target), rewardIcon(level.rewardKind), level.rewardAmount);
    // Once all levels are claimed the row counts as finished, and GoalRow hides both buttons and
    // the reward.
    setCount(mission.progress, level.target, mission.claimedLevels >= records::kDailyMissionLevels);
}

void DailyAchievmentSlot::onAchievementParamValueChaned()
{
    setParams(WorldState::getInstance().dailyMissionAccompleshed(missionId_));
    // Tested after the redraw, since it reads the claim button. While a reward waits, every
    // further action of this kind raises the notification again.
    if (isReadyToClaim())
        dispatchEvent(events::DAILY_MISSION_NOTIFICATION{true});
}

void DailyAchievmentSlot::claim(Vec2 button)
{
    const kit::ResourceFlow flow{button};
    gameplay::Gameplay::getInstance().claimDailyMission(missionId_);
    setParams(WorldState::getInstance().dailyMissionClaimed(missionId_));
}

} // namespace verdalune::display::ui
