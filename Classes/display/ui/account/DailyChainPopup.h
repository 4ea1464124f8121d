#pragma once

#include "display/ui/account/DailyChainReward.h"

namespace verdalune::display::ui {

/// The panel of the rewards for logging in on days in a row: the last one claimed, the current one with a bar towards
/// it, and the one after. It lies about its origin.
class DailyChainPopup : public Node
{
public:
    DailyChainPopup();

    /// Without a current reward nothing can be claimed.
    reward_state_chain getCurrentRewardState() const;
    bool isCurrentNoticeOn() const { return current_ && current_->isNoticeOn(); }
    void turnOnCurrentNotice();

private:
    void setItems();
    DailyChainReward* addCell(int slot, const std::pair<const int, data::DailyLoginReward>& entry,
                              reward_state_chain state);
    void addProgressBar(int targetDay);

    int chainDay_;
    NineSlice* back_;
    DailyChainReward* current_ = nullptr;
};

} // namespace verdalune::display::ui
