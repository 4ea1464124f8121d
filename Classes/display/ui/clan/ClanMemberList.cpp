/*
 * Fills the inherited player list with clan members, sorted with the player's own id in hand, and
 * gives each row a role title and a badge.
 */
#include "display/ui/clan/ClanMemberList.h"

#include "display/ui/clan/ClanRoles.h"
#include "display/ui/kit/Text.h"
#include "net/ServerBridge.h"

namespace verdalune::display::ui {
namespace {

constexpr PlayerList::Layout kLayout{.area = {2, 3, 640, 345}, .minimumHeight = 350, .tapSlop = 50};
constexpr Vec2 kBadgePosition{280, 0};
constexpr Size kBadgeRoom{28, 28};

} // namespace

ClanMemberList::ClanMemberList(TapHandler onTapped) : PlayerList(kLayout, std::move(onTapped)) {}

void ClanMemberList::show(const std::vector<records::ClanMember>& members, Whose whose)
{
    const std::int64_t ownId = net::ServerBridge::getInstance().getPlayerId();
    // The callback copies the id and whose, so it does not lean on this call's locals.
    PlayerList::show(sortMembers(members, ownId), [=](PlayerAvatar& row, const records::ClanMember& member) {
        row.setCenterLabelText(roleTitle(member.role));
        // The id alone is not enough: in a list shown as a visited clan, the player's row keeps
        // its role picture.
        const bool isChecked = member.playerId == ownId && whose == Whose::OWN_CLAN;
        const std::string badge = isChecked ? "ui/check_mark.png" : rolePicture(member.role);
        // A role without a picture gets no badge.
        if (!badge.empty())
            kit::fitInto(*kit::sprite(row, badge, kBadgePosition), kBadgeRoom);
    });
}

} // namespace verdalune::display::ui
