#pragma once

#include "display/ui/social/PlayerList.h"
#include "gameplay/ClanRecords.h"

namespace verdalune::display::ui {

/// The list of a clan's members with their roles, the player first and the others from the leader down.
class ClanMemberList : public PlayerList
{
public:
    enum class Whose
    {
        OWN_CLAN, ///< the player's row has a check mark in place of a role
        VISITED_CLAN,
    };

    explicit ClanMemberList(TapHandler onTapped);

    void show(const std::vector<records::ClanMember>& members, Whose whose);
};

} // namespace verdalune::display::ui
