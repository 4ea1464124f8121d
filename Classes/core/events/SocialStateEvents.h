#pragma once

// One of the lists that come from the server was replaced.
namespace verdalune::core::events::gameplay_events {

struct OWN_MARKET_CHANGED
{};
struct GLOBAL_MARKET_CHANGED
{};
struct FRIENDS_LIST_CHANGED
{};
struct LEADERBOARD_CHANGED
{};
struct CLAN_LEADERBOARD_UPDATED
{};
struct WEEKLY_CLAN_LEADERBOARD_UPDATED
{};

} // namespace verdalune::core::events::gameplay_events
