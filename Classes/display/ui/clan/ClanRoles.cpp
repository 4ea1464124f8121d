/*
 * Maps clan roles to badges and titles through one table, and sorts members by the same role
 * values.
 */
#include "display/ui/clan/ClanRoles.h"

#include "display/ui/kit/Text.h"

#include <algorithm>

namespace verdalune::display::ui {
namespace {

struct RoleLook
{
    const char* picture;
    const char* titleId;
};

// The order must follow the values of CLAN_MEMBER_ROLE, starting at 0 with the leader.
constexpr RoleLook kRoles[] = {
    {"ui/roles/1.png", "clan_chat_menu_member_position_leader"},
    {"ui/roles/2.png", "clan_chat_menu_member_position_coleader"},
    {"ui/roles/3.png", "clan_chat_menu_member_position_old_member"},
    {"ui/roles/4.png", "clan_chat_menu_member_position_member"},
};

const RoleLook* lookOf(records::CLAN_MEMBER_ROLE role)
{
    // A negative value becomes a huge index in the cast, so the single comparison below rejects it
    // too.
    const auto index = static_cast<std::size_t>(role);
    return index < std::size(kRoles) ? &kRoles[index] : nullptr;
}

} // namespace

std::string rolePicture(records::CLAN_MEMBER_ROLE role)
{
    const RoleLook* look = lookOf(role);
    return look ? look->picture : "";
}

std::string roleTitle(records::CLAN_MEMBER_ROLE role)
{
    const RoleLook* look = lookOf(role);
    return look ? kit::rawText(look->titleId) : "";
}

std::vector<records::ClanMember> sortMembers(std::vector<records::ClanMember> members,
                                             std::optional<std::int64_t> first)
{
    const auto rank = [first](const records::ClanMember& member) {
        // False sorts before true, so the member whose id equals first leads. With no first, every
        // id differs from it and the role alone decides.
        return std::pair(member.playerId != first, member.role);
    };
    std::stable_sort(members.begin(), members.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    return members;
}

} // namespace verdalune::display::ui
