#pragma once

#include "display/Shorthands.h"
#include "gameplay/ClanRecords.h"

namespace verdalune::display::ui {

/// The path of a role's badge; empty for a value that is no role.
std::string rolePicture(records::CLAN_MEMBER_ROLE role);
/// A role's title, unshaped; empty for a value that is no role.
std::string roleTitle(records::CLAN_MEMBER_ROLE role);

/// From the leader down, keeping the order within a role. The member with the id `first` comes before all.
std::vector<records::ClanMember> sortMembers(std::vector<records::ClanMember> members,
                                             std::optional<std::int64_t> first = std::nullopt);

} // namespace verdalune::display::ui
