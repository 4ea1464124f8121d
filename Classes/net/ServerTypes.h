#pragma once

#include <string>

namespace verdalune::net {

/// The kinds of placed item. A server id is unique only within its kind.
enum class ITEM_TYPE
{
    GARDEN,
    SLOT_BUILDING,
    DECORATION,
};

enum class GIFT_CODE_ERROR
{
    WRONG,
    USED,
    EXPIRED,
};

enum class CLAN_LEADERBOARD_GROUPING
{
    WEEKLY = 1,
    ALL_TIME = 3,
};

/// The reasons for which the server refuses a request to join a clan, or its confirmation.
constexpr int kClanIsFull = 1;
constexpr int kApplicantNotFound = 2;

/// One player's pending request to join the own clan.
struct ClanJoinRequest
{
    int playerId = 0;
    std::string nickname;
    int level = 0;
    int registerDate = 0; ///< Seconds since the epoch.
};

} // namespace verdalune::net
