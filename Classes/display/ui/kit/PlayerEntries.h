#pragma once

#include "display/ui/kit/RowPopup.h"

#include <cstdint>

/// What the popup beside the row of another player or clan can offer.
namespace verdalune::display::ui::kit {

constexpr float kPlayerPopupWidth = 150;

RowPopup::Entry visitEntry(std::int64_t playerId);
RowPopup::Entry visitClanEntry(int clanId);
/// Its outcome is flashed at a screen point; a refused request shows nothing.
RowPopup::Entry addFriendEntry(std::int64_t playerId, Vec2 flashAt);

/// The usual pair.
inline std::vector<RowPopup::Entry> visitOrAddFriend(std::int64_t playerId, Vec2 flashAt)
{
    return {visitEntry(playerId), addFriendEntry(playerId, flashAt)};
}

} // namespace verdalune::display::ui::kit
