#pragma once

#include <string>
#include <vector>

namespace verdalune::display::ui {

struct LevelProgress
{
    int level = 1;
    float share = 0; ///< Of the way to the next level; 1 beyond the table.
};

/// Entry k of `thresholds` is the experience at which level k + 2 begins.
LevelProgress computeLevelProgress(long long xp, const std::vector<int>& thresholds);

struct ClanProgress
{
    int level = 0;
    float share = 0;           ///< Of the way to the next level; 0 beyond the table.
    std::string count = "0/0"; ///< The eggs found on this level, over those that it takes.
};

/// Entry k of `thresholds` is the golden eggs that level k + 1 needs.
ClanProgress computeClanProgress(int goldenEggs, const std::vector<int>& thresholds);

} // namespace verdalune::display::ui
