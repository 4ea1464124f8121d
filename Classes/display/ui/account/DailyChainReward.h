#pragma once

#include "data/EconomyRecords.h"
#include "display/Shorthands.h"

namespace verdalune::display::ui {

enum class reward_state_chain
{
    CLAIMED,
    CLAIMABLE,
    IN_PROGRESS,
    LOCKED,
};

/// One reward of the chain, hanging from its top-left corner. A claimable one pulses, and a tap claims it.
class DailyChainReward : public Node
{
public:
    DailyChainReward(const data::DailyLoginReward& reward, int day, reward_state_chain state);

    int day() const { return day_; }
    reward_state_chain getRewardState() const { return state_; }
    bool isNoticeOn() const { return isNoticeOn_; }
    /// Pulses faster, for a player who is about to leave the reward behind.
    void turnOnNotice();

private:
    void claim();

    int day_;
    reward_state_chain state_;
    Button* button_;
    Sprite* picture_;
    bool isNoticeOn_ = false;
};

} // namespace verdalune::display::ui
