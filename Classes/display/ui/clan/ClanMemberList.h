#pragma once

#include "display/Shorthands.h"
#include "gameplay/ClanRecords.h"

namespace verdalune::display::ui {

/// The scrolling list of a clan's members, the player first and the others by role. Every row but the player's own can
/// be tapped.
class ClanMemberList : public Node
{
public:
    enum class Whose
    {
        OWN_CLAN, ///< the player's row has a check mark in place of a role
        VISITED_CLAN,
    };

    explicit ClanMemberList(std::function<void(const Node& row, std::int64_t playerId)> onRowTapped);

    void show(const std::vector<records::ClanMember>& members, Whose whose);
    ScrollView& view() const { return *view_; }

private:
    void addRow(const records::ClanMember& member, Whose whose);

    std::function<void(const Node&, std::int64_t)> onRowTapped_;
    ScrollView* view_;
};

} // namespace verdalune::display::ui
