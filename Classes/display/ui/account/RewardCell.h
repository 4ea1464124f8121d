#pragma once

#include "data/EconomyRecords.h"
#include "display/ui/kit/Text.h"

/// The parts that the cells of the login calendar and of the chain share. Each is added to the cell's back.
namespace verdalune::display::ui::reward_cell {

/// How the day under a cell is worded: the calendar gives the number first, the chain the word.
enum class DayWording
{
    NUMBER_FIRST,
    WORD_FIRST,
};

/// Writes the day below the back and gives the reward's picture, which lies in its middle.
Sprite* addDayAndPicture(Node& back, int day, DayWording wording, data::DAILY_REWARD_TYPE type);
void addAmount(Node& back, int amount, const kit::TextStyle& style, float y);
/// Covers the back with a veil that bears a check mark, and gives the veil.
Sprite* addCheckedVeil(Node& back, const std::string& veilPicture);

} // namespace verdalune::display::ui::reward_cell
