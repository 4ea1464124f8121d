#pragma once

#include "display/Shorthands.h"
#include "gameplay/ClanRecords.h"

namespace verdalune::display::ui {

/// One member's row in the clan quest menu: level, name, and whether the share has been handed in. Its origin is its
/// top-right corner.
class ClanQuestSubmitList : public Node
{
public:
    void setParameters(const std::string& nickname, int level, records::CLAN_QUEST_PARTICIPATION_STATE state);
};

} // namespace verdalune::display::ui
