#include "display/ui/clan/ClanMemberList.h"

#include "display/ui/clan/ClanRoles.h"
#include "display/ui/kit/Lists.h"
#include "display/ui/kit/Nodes.h"
#include "display/ui/kit/Touches.h"
#include "display/ui/social/PlayerAvatar.h"
#include "net/ServerBridge.h"

namespace verdalune::display::ui {
namespace {

constexpr Rect kArea{2, 3, 640, 345};
constexpr kit::Grid kRows{.first = {321, 60}, .pitch = {0, 105}, .rowHeight = 110, .minimumHeight = 350};
constexpr Vec2 kBadgePosition{280, 0};
constexpr float kTapSlop = 50;

std::int64_t ownId()
{
    return net::ServerBridge::getInstance().getPlayerId();
}

} // namespace

ClanMemberList::ClanMemberList(std::function<void(const Node&, std::int64_t)> onRowTapped)
    : onRowTapped_(std::move(onRowTapped)), view_(kit::scrollArea(*this, kArea))
{
}

void ClanMemberList::show(const std::vector<records::ClanMember>& members, Whose whose)
{
    view_->content().removeAllChildren();
    for (const records::ClanMember& member : sortMembers(members, ownId()))
        addRow(member, whose);
    kit::layOut(*view_, kRows);
}

void ClanMemberList::addRow(const records::ClanMember& member, Whose whose)
{
    auto* row = view_->content().add<PlayerAvatar>(PlayerAvatar::TYPE::LIST_ROW);
    row->setName("clan_member_" + std::to_string(member.playerId));
    row->setParams(member.avatar.backgroundId, member.avatar.colorId, member.avatar.foregroundId, member.nickname,
                   member.level, member.reputation, member.specialty, roleTitle(member.role));

    const bool isPlayer = member.playerId == ownId();
    const std::string badge = isPlayer && whose == Whose::OWN_CLAN ? "ui/check_mark.png" : rolePicture(member.role);
    if (!badge.empty())
        kit::sprite(*row, badge, kBadgePosition);
    if (!isPlayer)
        kit::onRowTap(*row, kTapSlop, [this, row, id = member.playerId] { onRowTapped_(*row, id); });
}

} // namespace verdalune::display::ui
