#pragma once

#include <cstdint>
#include <string>

/// The records of other players: friends, search results, the leaderboard and the feed.
namespace verdalune::gameplay::CommonDataTypes {

/// The three parts a player wears. The defaults are those of a player who has never chosen any.
struct Avatar
{
    int backgroundId = 101;
    int colorId = 301;
    int foregroundId = 201;

    bool operator==(const Avatar&) const = default;
};

/// The three parts of a clan's flag: the pattern's id, the back colour's index and the pattern colour's index.
struct FlagParts
{
    int first = 0;
    int second = 0;
    int third = 0;

    bool operator==(const FlagParts&) const = default;
};

struct FriendListEntry
{
    std::int64_t friendshipId = 0;
    std::int64_t playerId = 0;
    std::string nickname;
    int level = 0;
    int reputation = 0;
    std::string specialty;
    Avatar avatar;
};

struct SearchListEntry
{
    std::int64_t playerId = 0;
    std::string nickname;
    int level = 0;
    int reputation = 0;
    std::string specialty;
    Avatar avatar;
};

struct leaderboeardEntry
{
    std::int64_t playerId = 0;
    std::string nickname;
    int level = 0;
    int reputation = 0;
    std::string specialty;
    Avatar avatar;
    int rank = 0;
    int rankChange = 0; ///< 1, 0 or -1.
};

/// The server's feed type is the value plus 1.
enum class SOCIAL_FEED_ENTRY_TYPE
{
    VISITED,
    REVIVED,
    BOUGHT_PRODUCT,
    ADDED_FRIEND,
    LIKED,
    CLAN_REQUEST_CONFIRMED,
    CLAN_REQUEST_REJECTED,
    EVICTED_FROM_CLAN,
    ROLE_UPGRADED,
    ROLE_DEGRADED,
    DONATED
};

/// Something another player did to this one. The clan fields belong to the clan types, the product to a donation.
struct SocialFeedEntry
{
    SOCIAL_FEED_ENTRY_TYPE type = SOCIAL_FEED_ENTRY_TYPE::VISITED;
    std::int64_t playerId = 0;
    std::string nickname;
    int avatarForegroundId = Avatar{}.foregroundId;
    int time = 0;
    int clanId = 0;
    std::string clanName;
    FlagParts flag;
    std::string productId;
};

/// A message to all players.
struct GlobalMessage
{
    std::string content;
    int time = 0;
};

} // namespace verdalune::gameplay::CommonDataTypes
