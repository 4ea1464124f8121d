/*
 * Draws one chain reward as a button whose look and response both follow from the state passed in.
 * A tap shows the claim at once: the state changes and the veil starts to grow before Gameplay is
 * told. turnOnNotice changes only the pulse and a flag, which the owner reads to know that the
 * player has been reminded.
 */
#include "display/ui/account/DailyChainReward.h"

#include "display/ui/account/RewardCell.h"
#include "display/ui/kit/Touches.h"
#include "gameplay/Gameplay.h"

namespace verdalune::display::ui {
namespace {

using enum reward_state_chain;

constexpr const char* kClaimed = "ui/daily_chain_back_claimed.png";
constexpr float kVeilSeconds = 1.5f;
constexpr float kVeilScale = 1.5f;
constexpr kit::TextStyle kAmount = kit::outlined(20, 1).withShadow(colors::kBlack, {0, -1});

const char* backOf(reward_state_chain state)
{
    switch (state) {
    case CLAIMED: return kClaimed;
    case LOCKED: return "ui/daily_chain_back_future.png";
    default: return "ui/daily_chain_back_active.png";
    }
}

} // namespace

DailyChainReward::DailyChainReward(const data::DailyLoginReward& reward, int day, reward_state_chain state)
    : day_(day), state_(state)
{
    button_ = kit::button(
        *this, backOf(state), {}, [this] { claim(); }, kit::kTopLeft);
    // claim() does not check the state itself, so the button must be disabled in the other states.
    button_->setEnabled(state == CLAIMABLE);
    picture_ = reward_cell::addDayAndPicture(*button_, day, reward_cell::DayWording::WORD_FIRST, reward.type);
    const bool isCurrent = state == CLAIMABLE || state == IN_PROGRESS;
    reward_cell::addAmount(*button_, reward.count, state == CLAIMABLE ? kAmount.colored(colors::kGreen) : kAmount,
                           isCurrent ? 15 : 10);
    if (state == CLAIMED)
        reward_cell::addCheckedVeil(*button_, kClaimed);
    if (state == CLAIMABLE)
        picture_->runAction(kit::pulsing({0.5f, 0.5f}));
}

void DailyChainReward::turnOnNotice()
{
    isNoticeOn_ = true;
    // The pulse started in the constructor has to end first, or two would run on the picture
    // together.
    picture_->stopAllActions();
    picture_->runAction(kit::pulsing({0.5f, 0.2f}));
}

void DailyChainReward::claim()
{
    // DailyLoginPopup::closeMenu asks for this state through the chain panel. Were it still
    // CLAIMABLE, the popup could refuse to close over a reward already taken.
    state_ = CLAIMED;
    // Without this, another tap would claim again while the veil grows.
    button_->setTouchEnabled(false);
    Sprite* veil = reward_cell::addCheckedVeil(*button_, kClaimed);
    veil->setScale(0);
    veil->runAction(act::scaleTo(kVeilSeconds, kVeilScale));
    gameplay::Gameplay::getInstance().claimDailyChainReward();
}

} // namespace verdalune::display::ui
