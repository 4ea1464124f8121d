/*
 * Adds the shared parts to a cell's back and hands the picture or the veil to the caller for
 * further changes.
 */
#include "display/ui/account/RewardCell.h"

#include "display/ui/kit/Gifts.h"

namespace verdalune::display::ui::reward_cell {

Sprite* addDayAndPicture(Node& back, int day, DayWording wording, data::DAILY_REWARD_TYPE type)
{
    const Vec2 middle = kit::middleOf(back);
    const std::string number = std::to_string(day);
    const std::string word = kit::text("day");
    const std::string text = wording == DayWording::NUMBER_FIRST ? number + " " + word : word + " " + number;
    kit::label(back, text, kit::plain(18), {middle.x, -10})->setName("day");
    // Daily rewards and gifts number their currencies alike.
    return kit::sprite(back, kit::lookOfGift(static_cast<records::DAILY_QUEST_GIFT_TYPE>(type)).picture, middle);
}

void addAmount(Node& back, int amount, const kit::TextStyle& style, float y)
{
    kit::label(back, std::to_string(amount), style, {10, y}, kit::kLeft);
}

Sprite* addCheckedVeil(Node& back, const std::string& veilPicture)
{
    Sprite* veil = kit::sprite(back, veilPicture, kit::middleOf(back));
    // The mark is a child of the veil, so it shows and hides with it. Its bottom right corner lies
    // 5 in from the veil's right edge and 5 up: on a veil 100 wide, at x = 95.
    kit::sprite(*veil, "ui/check_mark.png", {veil->size().width - 5, 5}, kit::kBottomRight)->setName("check_mark");
    return veil;
}

} // namespace verdalune::display::ui::reward_cell
