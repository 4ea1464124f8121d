/*
 * Fills a scroll area with PlayerAvatar rows and passes taps on them to the owner's handler. The
 * show template in the header runs the steps in a fixed order: clear, one addRow for each entry,
 * then arrange. Rows have no proper place until arrange has run.
 */
#include "display/ui/social/PlayerList.h"

#include "display/ui/kit/Lists.h"
#include "display/ui/kit/Touches.h"
#include "net/ServerBridge.h"

namespace verdalune::display::ui {

PlayerList::PlayerList(const Layout& layout, TapHandler onTapped)
    : layout_(layout), view_(kit::scrollArea(*this, layout.area)), tappedHandler_(std::move(onTapped))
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
    // The player's own row gets no tap handler, so tappedHandler_ is not called with their own id.
    if (playerId != net::ServerBridge::getInstance().getPlayerId())
        kit::onRowTap(*row, layout_.tapSlop, [this, row, playerId] { tappedHandler_(*row, playerId); });
    return *row;
}

void PlayerList::arrange()
{
    kit::layOut(*view_, {.first = {layout_.area.width / 2, 60},
                         .pitch = {0, 105},
                         .rowHeight = 110,
                         .minimumHeight = layout_.minimumHeight});
}

} // namespace verdalune::display::ui
