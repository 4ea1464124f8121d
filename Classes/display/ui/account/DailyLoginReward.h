#pragma once

#include "data/EconomyRecords.h"
#include "display/Shorthands.h"

namespace verdalune::display::ui {

enum class reward_state
{
    PAST, ///< claimed or missed
    CLAIMABLE,
    TO_COME,
};

/// One day of the login calendar, hanging from its top-left corner.
class DailyLoginReward : public Node
{
public:
    DailyLoginReward(const data::DailyLoginReward& reward, int day, reward_state state);

    /// Ticks the day off.
    void claim();

private:
    Sprite* back_;
};

} // namespace verdalune::display::ui
