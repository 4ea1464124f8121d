/*
 * Keeps the friends list and the leaderboards in the farm's shared data and announces each change
 * with an event. A refresh asks the server only while online and hands over a setter as the
 * callback. The setter replaces the whole stored list before it dispatches, so a listener that
 * reads back finds the new one. Friends can also be added or removed locally, keyed by player id.
 */
#include "gameplay/WorldState.h"

#include "core/events/SocialStateEvents.h"
#include "gameplay/state/Helpers.h"
#include "net/ServerBridge.h"

namespace verdalune::gameplay {

using namespace state;

using net::CLAN_LEADERBOARD_GROUPING;
using net::ServerBridge;

void WorldState::loadFriendsList()
{
    // Offline nothing is requested and no event goes out, so the last list stays. The callback
    // holds a plain this, so the object must outlive the request.
    if (online())
        ServerBridge::getInstance().getFriends(std::bind_front(&WorldState::setFriendsList, this));
}

void WorldState::setFriendsList(std::vector<FriendListEntry> friends)
{
    data_.friends = std::move(friends);
    dispatchEvent(FRIENDS_LIST_CHANGED{});
}

void WorldState::addToFriendList(FriendListEntry entry)
{
    if (isPlayerFriend(entry.playerId))
        nolv_assert("friend already addd");
    data_.friends.push_back(std::move(entry));
    dispatchEvent(FRIENDS_LIST_CHANGED{});
}

void WorldState::removeFromFriendList(std::int64_t playerId)
{
    if (!isPlayerFriend(playerId))
        nolv_assert("player is not in friends");
    eraseBy(data_.friends, &FriendListEntry::playerId, playerId);
    dispatchEvent(FRIENDS_LIST_CHANGED{});
}

bool WorldState::isPlayerFriend(std::int64_t playerId) const
{
    // Compares ids only; the pointer that findBy returns becomes true, and null becomes false.
    return findBy(data_.friends, &FriendListEntry::playerId, playerId);
}

void WorldState::refreshLeaderboard()
{
    if (online())
        ServerBridge::getInstance().getLeaderboard(std::bind_front(&WorldState::setLeaderboard, this));
}

void WorldState::setLeaderboard(std::vector<leaderboeardEntry> leaderboard)
{
    data_.leaderboard = std::move(leaderboard);
    dispatchEvent(LEADERBOARD_CHANGED{});
}

void WorldState::updateClanLeaderboard()
{
    if (online())
        ServerBridge::getInstance().getClanLeaderboard(CLAN_LEADERBOARD_GROUPING::ALL_TIME,
                                                       std::bind_front(&WorldState::setClanLeaderboard, this));
}

void WorldState::setClanLeaderboard(std::vector<OtherClanRecord> clans)
{
    data_.clanLeaderboard = std::move(clans);
    dispatchEvent(CLAN_LEADERBOARD_UPDATED{});
}

void WorldState::updateWeeklyClanLeaderboard()
{
    // The same server call serves the all-time board, so grouping and setter must be changed
    // together or one board would overwrite the other.
    if (online())
        ServerBridge::getInstance().getClanLeaderboard(CLAN_LEADERBOARD_GROUPING::WEEKLY,
                                                       std::bind_front(&WorldState::setWeeklyClanLeaderboard, this));
}

void WorldState::setWeeklyClanLeaderboard(std::vector<OtherClanRecord> clans)
{
    data_.weeklyClanLeaderboard = std::move(clans);
    dispatchEvent(WEEKLY_CLAN_LEADERBOARD_UPDATED{});
}

} // namespace verdalune::gameplay
