#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

namespace kit {
class FillBar;
}

/// The bar at the top of a farm that tells whose it is: name, clan, level and the way to the next level.
class LevelBar : public Node
{
public:
    bool init();

    void setXp(long long xp);
    void setPlayerName(const std::string& name);
    void setClanName(const std::string& name);

    Sprite& glass() const { return *glass_; }
    Label& levelLabel() const { return *level_; }

private:
    void setLevelProgressbarPercentage(float fraction);

    kit::FillBar* fill_ = nullptr;
    Sprite* glass_ = nullptr;
    SystemLabel* name_ = nullptr;
    SystemLabel* clan_ = nullptr;
    Label* level_ = nullptr;
};

} // namespace verdalune::display::ui
