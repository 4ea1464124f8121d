#pragma once

#include "display/Shorthands.h"
#include "gameplay/ClanRecords.h"

namespace verdalune::display::ui {

/// One clan in the search results or a leaderboard: flag, name, join mode, members and golden eggs. It is 620 by 80
/// and hangs from its origin.
class ClanListEntry : public Node
{
public:
    explicit ClanListEntry(const records::OtherClanRecord& clan);

    /// Adds the badge that the leaderboards show.
    void setLevel(int level);

    int getId() const { return id_; }
    records::CLAN_MEMBERSHIP_MODE getMemberShipMode() const { return mode_; }
    const std::string& getName() const { return clanName_; }

private:
    int id_;
    records::CLAN_MEMBERSHIP_MODE mode_;
    std::string clanName_;
    Node* back_;
};

} // namespace verdalune::display::ui
