#pragma once

#include "display/ui/quests/GoalRow.h"
#include "gameplay/QuestRecords.h"

namespace verdalune::display::ui {

/// One daily mission. The row also does the counting, whether or not its menu is open: it hears of every action of
/// its kind and advances the mission in the world state.
class DailyAchievmentSlot : public GoalRow, private EventListener
{
public:
    explicit DailyAchievmentSlot(const records::dailyMissionEntry& mission);

    void setParams(const records::dailyMissionEntry& mission);

private:
    void onAchievementParamValueChaned();
    void claim(Vec2 button) override;

    int missionId_ = -1;
    Sprite* icon_;
};

} // namespace verdalune::display::ui
