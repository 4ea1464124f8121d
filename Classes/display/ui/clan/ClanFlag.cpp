/*
 * Stacks four sprites into an emblem and keeps the numbers it is drawn from. Every change passes
 * through the two update methods, which check a number before storing it, so parts() gives usable
 * values.
 */
#include "display/ui/clan/ClanFlag.h"

#include "data/GameData.h"
#include "display/ui/kit/Nodes.h"

namespace verdalune::display::ui {

using data::GameData;
using enum CLAN_MENU_EDIT_FLAG_COLOR;

ClanFlag::ClanFlag(records::FlagParts parts)
{
    kit::sprite(*this, "ui/clan_flag_back.png");
    plate_ = kit::sprite(*this, "ui/clan_flag_plate.png");
    // Has no picture until setParts() below. It is added here so that it lies over the plate and
    // under the light.
    pattern_ = add<Sprite>();
    kit::sprite(*this, "ui/clan_flag_light.png");
    kit::cascadeLook(*this);
    setParts(parts);
}

void ClanFlag::setParts(records::FlagParts parts)
{
    updateClanFlagPattern(parts.first);
    updateClanFlagColor(BACK_COLOR, parts.second);
    updateClanFlagColor(PATTERN_COLOR, parts.third);
}

void ClanFlag::updateClanFlagPattern(int patternId)
{
    // Both ends count as valid: 33 is kept, while 0 and 34 become the default pattern 10.
    parts_.first = patternId >= 1 && patternId <= kPatternCount ? patternId : kDefaultParts.first;
    pattern_->setFile(GameData::getInstance().getClanFlagPatternPath(parts_.first));
}

void ClanFlag::updateClanFlagColor(CLAN_MENU_EDIT_FLAG_COLOR which, int paletteIndex)
{
    const auto part = which == BACK_COLOR ? &records::FlagParts::second : &records::FlagParts::third;
    const bool isInPalette = paletteIndex >= 0 && paletteIndex < GameData::kClanFlagColorCount;
    // Colours count from 0, unlike patterns. A back colour of -1 becomes 11, a pattern colour of
    // -1 becomes 23.
    parts_.*part = isInPalette ? paletteIndex : kDefaultParts.*part;
    (which == BACK_COLOR ? plate_ : pattern_)->setColor(GameData::getInstance().getClanFlagColor(parts_.*part));
}

} // namespace verdalune::display::ui
