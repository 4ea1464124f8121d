#pragma once

// Changes of the player's own clan.
namespace verdalune::core::events::gameplay_events {

struct OWN_CLAN_DATA_UPDATED
{};
struct OWN_CLAN_MEMBERS_DATA_LOADED
{};
struct OWN_CLAN_MEMBERS_COUNT_CHANGED
{};
struct ROLE_IN_CLAN_CHANGED
{};
struct LEFT_CLAN
{};
struct CLAN_GODLEN_EGG_CHANGED
{};
struct CLAN_LEVEL_CHANGED
{};
struct CLAN_QUEST_ITEMS_LOADED
{};
struct CLAN_QUEST_STATE_UPDATED
{};
struct PARTICIPATION_UPDATED
{};
struct CLAN_FACTORY_TIME_CHANGED
{};

} // namespace verdalune::core::events::gameplay_events

namespace verdalune::core::events::gameplay_messages {

/// Asks the clan quest menu to show that a member has handed in their share.
struct MEMBER_SUBMITTED_CLAN_QUEST
{};

} // namespace verdalune::core::events::gameplay_messages
