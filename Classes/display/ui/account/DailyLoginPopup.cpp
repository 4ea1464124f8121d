/*
 * Shows a month of login rewards with a claim button, and the chain panel beside it. The calendar
 * is built before its cells, which are added to it, and setItems remembers the cell that can be
 * claimed today. A press of the button claims that cell, if there is one, disables the button and
 * schedules closeMenu. closeMenu may still turn back when a chain reward waits to be claimed.
 */
#include "display/ui/account/DailyLoginPopup.h"

#include "data/GameData.h"
#include "display/events/PopupMessages.h"
#include "display/ui/account/DailyChainPopup.h"
#include "display/ui/account/DailyLoginReward.h"
#include "display/ui/kit/Frame.h"
#include "display/ui/kit/Resources.h"
#include "gameplay/Gameplay.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui {
namespace {

using gameplay::WorldState;

constexpr Size kCalendarSize{860, 327};
constexpr float kCalendarY = 220;
constexpr float kChainY = 520;
constexpr int kDaysShown = 30;
constexpr int kColumns = 11;
constexpr float kSecondsToClose = 2;

// When today is 5, day 6 is TO_COME and day 4 is PAST. Day 5 is CLAIMABLE only while its reward is
// available, and PAST once it has been taken.
reward_state stateOf(int day, int today)
{
    if (day > today)
        return reward_state::TO_COME;
    const bool claimable = day == today && WorldState::getInstance().isDailyLoginRewardAvailable();
    return claimable ? reward_state::CLAIMABLE : reward_state::PAST;
}

// Index 13 falls in column 2 of row 1: x is 192, y is 137 below the top edge, and the cell starts
// to grow after 0.63 seconds. The delays make the cells appear from the top left onwards.
void dealOut(Node& cell, int index)
{
    const int column = index % kColumns;
    const int row = index / kColumns;
    cell.setPosition({69 * column + 54, kCalendarSize.height - (82 * row + 55)});
    cell.setScale(0);
    cell.runAction(
        act::sequence({act::delay(0.5f + 0.04f * column + 0.05f * row), act::scaleTo(0.3f, 1, ease::exponentialOut)}));
}

void showHelp()
{
    dispatchEvent(messages::ShowHelpPopUp{"daily_login_title", "daily_rewards_help"});
}

} // namespace

DailyLoginPopup::DailyLoginPopup()
{
    setName("daily_login_popup");
    buildCalendar();
    setItems();
    chain_ = add<DailyChainPopup>();
    chain_->setPosition({kit::screenCentre().x, kChainY});
    // Once the button has been pressed, the listener lets touches go by while the popup waits to
    // close.
    addTouchListener({.began = [this](const Touch&) { return takesTouches_ && isActive(); }});
}

void DailyLoginPopup::closeMenu()
{
    // The notice flag limits this to one refusal, so the next call goes through even if the reward
    // is still unclaimed. The button has to be enabled again because onButtonTouched disabled it
    // on the way here.
    if (chain_->getCurrentRewardState() == reward_state_chain::CLAIMABLE && !chain_->isCurrentNoticeOn()) {
        enableButton(true);
        chain_->turnOnCurrentNotice();
        return;
    }
    Menu::closeMenu();
    runAction(act::sequence({act::delay(0.5f), act::removeSelf()}));
}

void DailyLoginPopup::buildCalendar()
{
    const auto [width, height] = kCalendarSize;
    calendar_ = kit::plate(*this, "ui/daily_login_menu_back.png", kCalendarSize, {kit::screenCentre().x, kCalendarY});
    setBackground(calendar_);
    Sprite* header = kit::sprite(*calendar_, "ui/daily_login_header.png", {width / 2, height - 20});
    kit::caption(*header, kit::text("daily_login_title"), kit::outlined(27, 1).withShadow(colors::kBlack), {0, 10});

    claimButton_ = kit::button(
        *calendar_, "ui/daily_login_claim_reward_btn.png", {width - 40, 40}, [this] { onButtonTouched(); },
        kit::kBottomRight);
    claimButton_->setName("daily_login_button");
    kit::caption(*claimButton_, kit::text("daily_login_button"), kit::plain(24, {0, 70, 4}));
    enableButton(WorldState::getInstance().isDailyLoginRewardAvailable());

    kit::button(*calendar_, kit::pictures::kHelp, {width - 10, height - 10}, showHelp, kit::kTopRight)
        ->setName("help_button");
}

/// The cycle has two months, which are both numbered from 1.
void DailyLoginPopup::setItems()
{
    const auto& rewards = data::GameData::getInstance().getDailyLoginRewards();
    const int today = WorldState::getInstance().getDailyLoginDay();
    // On day 34 the page begins at day 31, so rewards 31 to 60 are looked up but numbered 1 to 30,
    // and today's cell shows 4.
    const int firstDay = today > kDaysShown ? kDaysShown + 1 : 1;
    for (int index = 0; index < kDaysShown; ++index) {
        const auto reward = rewards.find(firstDay + index);
        // A day missing from the table leaves a hole in the grid, as the other cells are placed by
        // index.
        if (reward == rewards.end())
            continue;
        const reward_state state = stateOf(reward->first, today);
        auto* cell = calendar_->add<DailyLoginReward>(reward->second, index + 1, state);
        dealOut(*cell, index);
        if (state == reward_state::CLAIMABLE)
            claimable_ = cell;
    }
}

/// With nothing left to claim, the button only closes.
void DailyLoginPopup::onButtonTouched()
{
    if (claimable_)
        claimToday();
    // A second press during the delay would schedule a second closing.
    enableButton(false);
    takesTouches_ = false;
    runAction(act::after(kSecondsToClose, [this] { closeMenu(); }));
}

void DailyLoginPopup::claimToday()
{
    // The flow reads the cell's position before claimable_ is cleared, and stays in scope until
    // the reward has been claimed.
    const kit::ResourceFlow flow{kit::centreOf(*claimable_)};
    // Clearing the pointer in the same step means that a later press cannot claim the cell twice.
    std::exchange(claimable_, nullptr)->claim();
    gameplay::Gameplay::getInstance().claimDailyLoginReward();
}

void DailyLoginPopup::enableButton(bool enabled)
{
    claimButton_->setEnabled(enabled);
    claimButton_->setBright(enabled);
}

} // namespace verdalune::display::ui
