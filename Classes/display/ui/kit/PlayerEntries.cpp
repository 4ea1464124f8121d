/*
 * Makes popup entries that pair a label id with an action. The actions run only when tapped, so
 * they capture ids and the screen point by value, and then dispatch a visit message or ask the
 * gameplay layer for a friendship.
 */
#include "display/ui/kit/PlayerEntries.h"

#include "core/events/VisitMessages.h"
#include "display/ui/kit/Text.h"
#include "gameplay/Gameplay.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui::kit {

RowPopup::Entry visitEntry(std::int64_t playerId)
{
    return {"visit_button_label", [playerId] { dispatchEvent(messages::StartVisitFlowMessage{playerId}); }};
}

RowPopup::Entry visitClanEntry(int clanId)
{
    return {"visit_button_label", [clanId] { dispatchEvent(messages::StartClanVisitFlowMessage{clanId}); }};
}

RowPopup::Entry addFriendEntry(std::int64_t playerId, Vec2 flashAt)
{
    const auto addFriend = [playerId, flashAt] {
        // Looked up at the tap, not when the entry is made, so a friendship formed in between is
        // noticed.
        if (gameplay::WorldState::getInstance().isPlayerFriend(playerId))
            return flash(rawText("player_is_already_friend"), flashAt);
        gameplay::Gameplay::getInstance().addFriend(playerId,
                                                    [flashAt] { flash(rawText("player_added_to_friends"), flashAt); });
    };
    return {"add_friend_label", addFriend};
}

} // namespace verdalune::display::ui::kit
