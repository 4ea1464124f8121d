#pragma once

#include "display/ui/quests/GoalRow.h"

namespace verdalune::display::ui {

/// One achievement in the profile, at the level that the player is working on. It follows its counter and moves on to
/// the next level after a claim.
class AchievementSlot : public GoalRow, private EventListener
{
public:
    explicit AchievementSlot(int levelId);

    void setParams(int levelId);
    int levelId() const { return levelId_; }

private:
    void claim(Vec2 button) override;

    int levelId_ = -1;
    Sprite* avatarPartIcon_;
};

} // namespace verdalune::display::ui
