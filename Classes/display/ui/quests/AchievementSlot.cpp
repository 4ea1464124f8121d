/*
 * Shows one achievement level as a goal row and lets its reward be claimed. setParams() does all
 * the drawing: the constructor calls it for the first level, the listener to refresh the count,
 * and claim() to move on to the following level.
 */
#include "display/ui/quests/AchievementSlot.h"

#include "data/GameData.h"
#include "display/ui/kit/Resources.h"
#include "gameplay/Gameplay.h"
#include "gameplay/WorldState.h"
#include "gameplay/events/RewardEvents.h"

namespace verdalune::display::ui {
namespace {

using data::GameData;

constexpr Vec2 kAvatarPartOffset{91, 0};
constexpr int kLevels = 3;

} // namespace

AchievementSlot::AchievementSlot(int levelId)
    : GoalRow({.starsRight = 287.5f,
               .descriptionRight = 280,
               .barLeft = -257.5f,
               .barWidth = 445,
               .figuresMiddle = 245,
               .fill = {255, 138, 0}}),
      avatarPartIcon_(kit::sprite(reward(), "ui/avatar_part_icon.png", kAvatarPartOffset))
{
    setParams(levelId);
    addListener<events::AchievementParamValueChangedEvent>([this](const auto& event) {
        // Passing the same id again refreshes the stars and the count but not the texts.
        if (event.type == GameData::getInstance().getAchievementType(levelId_))
            setParams(levelId_);
    });
}

void AchievementSlot::setParams(int levelId)
{
    const GameData& catalogue = GameData::getInstance();
    const gameplay::WorldState& world = gameplay::WorldState::getInstance();
    const data::GdAchievementLevel level = catalogue.getAchievement(levelId);
    const data::ACHIEVEMENT_TYPE type = catalogue.getAchievementType(levelId);
    const bool isClaimed = world.isAchievemneClaimed(levelId);

    // levelId_ starts at -1, so the first real id always sets the task and the avatar part.
    if (std::exchange(levelId_, levelId) != levelId) {
        setTask(catalogue.getAchievementDescription(levelId), "ui/achievement_reward_rainbow.png", level.rainbowReward);
        avatarPartIcon_->setVisible(level.avatarPartId != data::kNoAvatarPart);
    }
    // A level earns its star when it is claimed: level 2 shows one star before the claim and two
    // after it. The clan_joined achievement has a single star in all.
    setStars(level.levelNumber - (isClaimed ? 0 : 1), type == data::ACHIEVEMENT_TYPE::clan_joined ? 1 : kLevels);
    setCount(world.getAchievementParamCurrentValue(type), level.targetValue, isClaimed);
}

void AchievementSlot::claim(Vec2 button)
{
    const kit::ResourceFlow flow{button};
    gameplay::Gameplay::getInstance().claimAchievementReward(levelId_);
    // Looks up the successor of the level just claimed, so it has to follow the claim.
    setParams(GameData::getInstance().getNextLevelAchievemnetId(levelId_));
}

} // namespace verdalune::display::ui
