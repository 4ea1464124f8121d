#include "display/ui/account/DailyLoginReward.h"

#include "display/ui/account/RewardCell.h"

namespace verdalune::display::ui {
namespace {

constexpr const char* kPast = "ui/daily_login_item_back_past.png";

} // namespace

DailyLoginReward::DailyLoginReward(const data::DailyLoginReward& reward, int day, reward_state state)
    : back_(kit::sprite(*this, kPast, {}, kit::kTopLeft))
{
    if (state != reward_state::PAST)
        kit::sprite(*back_, "ui/daily_login_item_back.png", kit::middleOf(*back_));
    Sprite* picture = reward_cell::addDayAndPicture(*back_, day, reward_cell::DayWording::NUMBER_FIRST, reward.type);
    // Small and high enough to leave the amount its corner: at full size the picture fills the cell under it.
    picture->setScale(0.75f);
    picture->moveBy({4, 6});
    reward_cell::addAmount(*back_, reward.count, kit::outlined(18), 10);
    if (state == reward_state::PAST)
        reward_cell::addCheckedVeil(*back_, kPast);
}

void DailyLoginReward::claim()
{
    Sprite* veil = reward_cell::addCheckedVeil(*back_, kPast);
    veil->setScale(0);
    veil->runAction(act::scaleTo(0.2f, 1));
}

} // namespace verdalune::display::ui
