#include "display/ui/social/PlayerList.h"

#include "display/ui/kit/Lists.h"
#include "display/ui/kit/Touches.h"
#include "net/ServerBridge.h"

namespace verdalune::display::ui {
namespace {

constexpr float kTapSlop = 20;

} // namespace

PlayerList::PlayerList(const Rect& area, float minimumHeight, TapHandler onTapped)
    : view_(kit::scrollArea(*this, area)), minimumHeight_(minimumHeight), tappedHandler_(std::move(onTapped))
{
}

void PlayerList::clear()
{
    view_->content().removeAllChildren();
}

PlayerAvatar& PlayerList::addRow(std::int64_t playerId)
{
    auto* row = view_->content().add<PlayerAvatar>(PlayerAvatar::LIST_ROW);
    row->setName("player_" + std::to_string(playerId));
    if (playerId != net::ServerBridge::getInstance().getPlayerId())
        kit::onRowTap(*row, kTapSlop, [this, row, playerId] { tappedHandler_(*row, playerId); });
    return *row;
}

void PlayerList::arrange()
{
    kit::layOut(*view_, {.first = {310, 60}, .pitch = {0, 105}, .rowHeight = 110, .minimumHeight = minimumHeight_});
}

} // namespace verdalune::display::ui
