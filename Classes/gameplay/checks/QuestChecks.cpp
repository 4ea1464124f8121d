/*
 * Decides whether quests can be handed in, discarded or skipped, and achievement rewards claimed.
 * For the current quests everything turns on isCoolingDown: submitting and discarding need the
 * slot to be out of its cool-down, skipping needs it to be in one. The other quests first have to
 * exist and, for the daily one, still be running, and only then is their content compared with
 * what the player has.
 */
#include "gameplay/checks/Conditions.h"

namespace verdalune::gameplay {

using namespace rules;
using enum MECHANIC_CHECK_RESULT;

namespace {

/// A cool-down counts as over this many seconds early, since our clock may be behind the server's.
constexpr int kCooldownTolerance = 4;

bool isCoolingDown(const QuestSlot& slot)
{
    // With an end at 100 the slot still cools down at 95, since 99 < 100, and is free from 96 on.
    return now() + kCooldownTolerance < cooldownEndOf(slot);
}

} // namespace

Result MechanicCheck::checkSubmitCurrentQuest(int slot) const
{
    const QuestSlot content = world().getCurrentQuestSlot(slot);
    if (isCoolingDown(content))
        return INVALID_QUEST_SLOT_STATE;
    return validIf(world().isQuestFulfilled(content.quest), QUEST_NOT_FULFILLED);
}

Result MechanicCheck::checkDiscardCurrentQuest(int slot) const
{
    return validIf(!isCoolingDown(world().getCurrentQuestSlot(slot)), INVALID_QUEST_SLOT_STATE);
}

Result MechanicCheck::checkSkipCurrentQuestCooldown(int slot) const
{
    // The same tolerance applies, so during the last seconds a skip is refused and nothing has to
    // be paid.
    if (!isCoolingDown(world().getCurrentQuestSlot(slot)))
        return INVALID_QUEST_SLOT_STATE;
    return payableInRainbow(world().getCurrentQuestCooldownRainbowSkip(slot));
}

Result MechanicCheck::checkSumbitDailyQuest() const
{
    const DailyQuest& quest = world().getCurrentDailyQuest();
    // A quest without items counts as none at all.
    if (quest.items.empty() || quest.state != DailyQuestState::OPEN)
        return NO_DAILY_QUEST;
    // The last second still counts: with an expiry of 100 the quest can be handed in at 100 but
    // not at 101.
    if (quest.expireTime < now())
        return DAILY_QUEST_EXPIRED;
    return validIf(world().isQuestFulfilled(quest), QUEST_NOT_FULFILLED);
}

Result MechanicCheck::checkSubmitStoryQuest() const
{
    const data::StoryQuest* quest = world().getCurrentStoryQuest();
    if (!quest)
        return NO_STORY_QUEST;
    return validIf(world().isQuestFulfilled(*quest), QUEST_NOT_FULFILLED);
}

Result MechanicCheck::checkClaimAchievementReward(int levelId) const
{
    const data::GdAchievementLevel level = catalogue().getAchievement(levelId);
    const data::ACHIEVEMENT_TYPE type = catalogue().getAchievementType(levelId);
    if (world().isAchievemneClaimed(levelId))
        return ACHIEVEMENT_REWARD_ALREADY_CLAIMED;
    // Progress belongs to the achievement's type and the target to the level. A value of 10
    // therefore meets a level that asks for 10, but not one of the same type that asks for 20.
    return validIf(world().getAchievementParamCurrentValue(type) >= level.targetValue, ACHIEVEMENT_IS_NOT_UNLOCKED);
}

} // namespace verdalune::gameplay
