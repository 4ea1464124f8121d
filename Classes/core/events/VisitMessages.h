#pragma once

#include <cstdint>
#include <string>

// Leaving the own farm, and what happens in a clan's village.
namespace verdalune::core::events {

namespace gameplay_messages {

struct StartVisitFlowMessage
{
    std::int64_t playerId = 0;
};

struct StartClanVisitFlowMessage
{
    int clanId = 0;
};

/// Goes to the village of the player's own clan, which stands empty while there is none.
struct GO_TO_CLAN_MODE
{};

} // namespace gameplay_messages

namespace gameplay_events {

/// The player tapped a building in the own clan's village.
struct ClanBuildingClickedEvent
{
    std::string clanBuildingKey;
};

} // namespace gameplay_events

} // namespace verdalune::core::events
