#pragma once

#include "display/Shorthands.h"
#include "gameplay/ClanRecords.h"

namespace verdalune::display::ui {

class ClanListEntry;

/// A scrolling list of clans, placed by its bottom-left corner.
class ClanList : public Node
{
public:
    enum class Kind
    {
        SEARCH_RESULTS, ///< says so when there are none
        LEADERBOARD,    ///< shows each clan's level
    };

    ClanList(Size size, Kind kind, std::function<void(const ClanListEntry&)> onRowTapped);

    void show(const std::vector<records::OtherClanRecord>& clans);

private:
    Kind kind_;
    std::function<void(const ClanListEntry&)> onRowTapped_;
    ScrollView* view_;
    Label* noResult_;
};

} // namespace verdalune::display::ui
