#include "display/ui/account/RewardCell.h"

#include "display/ui/kit/Gifts.h"

namespace verdalune::display::ui::reward_cell {

Sprite* addDayAndPicture(Node& back, int day, data::DAILY_REWARD_TYPE type)
{
    const Vec2 middle = kit::middleOf(back);
    kit::label(back, std::to_string(day) + " " + kit::text("day"), kit::plain(18), {middle.x, -10});
    // Daily rewards and gifts number their currencies alike.
    return kit::sprite(back, kit::lookOfGift(static_cast<records::DAILY_QUEST_GIFT_TYPE>(type)).picture, middle);
}

void addAmount(Node& back, int amount, const kit::TextStyle& style, float y)
{
    kit::label(back, std::to_string(amount), style, {7, y}, kit::kLeft);
}

Sprite* addCheckedVeil(Node& back, const std::string& veilPicture)
{
    Sprite* veil = kit::sprite(back, veilPicture, kit::middleOf(back));
    kit::sprite(*veil, "ui/check_mark.png", {veil->size().width - 5, 5}, kit::kBottomRight)->setName("check_mark");
    return veil;
}

} // namespace verdalune::display::ui::reward_cell
