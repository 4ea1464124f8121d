#pragma once

#include "gameplay/ClanRecords.h"

#include <cstdint>
#include <string>

// What the clan's socket asks of the chat screen.
namespace verdalune::core::events::gameplay_messages {

struct AddMessageToChatMenu
{
    std::int64_t playerId = 0;
    std::string name;
    std::string text;
    gameplay::CommonDataTypes::CLAN_MEMBER_ROLE role{};
    std::int64_t time = 0;
    gameplay::CommonDataTypes::CLAN_CHAT_ENTRY_TYPE entryType{};
};

struct REMOVE_ONES_ALL_MESSAGES
{
    int playerId = 0;
};

struct RemovePlayerDonationFromChatMenuMessage
{
    std::int64_t playerId = 0;
};

struct REMOVE_ALL_JOIN_REQUEST_FROM_CHAT_MENU
{};

struct SomeoneAcceptedOrRejectedSomeoneEleseJoinReuqestOrPlayerCanceledJoinRequest
{
    std::int64_t playerId = 0;
};

/// A member gave one unit to a donation request.
struct SocketProductDonated
{
    std::string productKey;
    int level = 0;
    int requesterPlayerId = 0;
    int donationSlotId = 0;
};

} // namespace verdalune::core::events::gameplay_messages
