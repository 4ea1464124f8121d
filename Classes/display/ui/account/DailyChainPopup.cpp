/*
 * Lays out up to three cells of the reward chain on one plate. The constructor reads the chain day
 * first, since setItems compares it with the reward's day to choose the state of the current cell.
 * The bar comes last, because its target is the day of the cell that setItems has found. The
 * rewards are keyed by day, and the last claimed day is the starting point in that map.
 */
#include "display/ui/account/DailyChainPopup.h"

#include "data/GameData.h"
#include "display/ui/kit/Gauges.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui {
namespace {

using enum reward_state_chain;

constexpr Size kSize{425, 220};
constexpr Size kBarSize{290, 10};

// On chain day 3, a reward for day 3 is CLAIMABLE, one for day 5 is IN_PROGRESS and one for day 2
// is LOCKED.
reward_state_chain stateOfNext(int rewardDay, int chainDay)
{
    if (chainDay == rewardDay)
        return CLAIMABLE;
    return chainDay < rewardDay ? IN_PROGRESS : LOCKED;
}

} // namespace

DailyChainPopup::DailyChainPopup()
    : chainDay_(gameplay::WorldState::getInstance().getDailyChainDay()),
      back_(kit::plate(*this, "ui/daily_login_menu_back.png", kSize))
{
    Sprite* header = kit::sprite(*back_, "ui/daily_chain_header.png", {kSize.width / 2, kSize.height - 10});
    kit::caption(*header, kit::text("daily_chain_title"), kit::outlined(27, 1).withShadow(colors::kBlack), {0, 10});
    kit::caption(*back_, kit::text("daily_chain_description"), kit::outlined(20, 1).withShadow(colors::kBlack, {0, -1}),
                 {0, 65});
    setItems();
    if (current_)
        addProgressBar(current_->day());
}

reward_state_chain DailyChainPopup::getCurrentRewardState() const
{
    return current_ ? current_->getRewardState() : LOCKED;
}

void DailyChainPopup::turnOnCurrentNotice()
{
    if (current_)
        current_->turnOnNotice();
}

void DailyChainPopup::setItems()
{
    const auto& rewards = data::GameData::getInstance().getDailyChainRewards();
    const int lastClaimed = gameplay::WorldState::getInstance().getDailyChainLastClaimed();
    // With nothing claimed yet, the first reward is the current one and slot 0 stays empty. If the
    // table is empty or lacks the last claimed day, there are no cells, current_ stays null and no
    // bar is added.
    auto entry = lastClaimed == 0 ? rewards.begin() : rewards.find(lastClaimed);
    if (entry == rewards.end())
        return;

    // Once the last reward is claimed, it is offered again and again.
    const bool repeats = lastClaimed != 0 && std::next(entry) == rewards.end();
    // Take rewards for days 3, 5 and 7. With 3 claimed the slots show 3, 5 and 7; with 5 claimed
    // they show 5 and 7, and the third stays empty. With 7 claimed the step is 0, so the iterator
    // stays put and 7 fills all three.
    const int step = repeats ? 0 : 1;
    if (lastClaimed != 0) {
        addCell(0, *entry, CLAIMED);
        std::advance(entry, step);
    }
    current_ = addCell(1, *entry, stateOfNext(entry->first, chainDay_));
    current_->setName("chain_reward");
    std::advance(entry, step);
    if (entry != rewards.end())
        addCell(2, *entry, LOCKED);
}

DailyChainReward* DailyChainPopup::addCell(int slot, const std::pair<const int, data::DailyLoginReward>& entry,
                                           reward_state_chain state)
{
    auto* cell = back_->add<DailyChainReward>(entry.second, entry.first, state);
    cell->setPosition({120 * slot + 51, kSize.height - 60});
    return cell;
}

void DailyChainPopup::addProgressBar(int targetDay)
{
    NineSlice* bar = kit::plate(*back_, "ui/daily_login_progress_bar_back.png", kBarSize, {kSize.width / 2 - 15, 40});
    const float middle = kBarSize.height / 2;
    auto* fill = bar->add<kit::FillBar>("ui/daily_login_progress_bar_fill.png", kBarSize);
    fill->setName("chain_fill");
    fill->setPosition({0, middle});
    // The chain day can be past the target, so the fill is capped while the label keeps the real
    // count: day 8 of 7 gives a full bar beside "8/7".
    fill->setProgress(std::min(chainDay_, targetDay), targetDay);
    kit::label(*bar, std::to_string(chainDay_) + "/" + std::to_string(targetDay), kit::plain(18),
               {kBarSize.width + 5, middle}, kit::kLeft)
        ->setName("chain_progress");
}

} // namespace verdalune::display::ui
