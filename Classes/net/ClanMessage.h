#pragma once

#include "gameplay/events/ClanChatMessages.h"
#include "utils/Json.h"

namespace verdalune::net {

/// One message of the clan, as the socket delivers it and the chat history keeps it. It is read on demand: every
/// reader throws `JsonError` when a member that it needs is missing or mistyped.
class ClanMessage
{
public:
    using Line = core::events::gameplay_messages::AddMessageToChatMenu;
    using Role = gameplay::CommonDataTypes::CLAN_MEMBER_ROLE;

    enum class Type
    {
        CHAT_LINE = 1,
        MEMBER_JOINED = 2,
        QUEST_STARTED = 3,
        MEMBER_LEFT = 4,
        QUEST_CLAIMED = 5,
        ROLE_CHANGED = 7,
        MEMBER_REMOVED = 8,
        JOIN_REQUESTED = 9,
        JOIN_REQUEST_SETTLED = 10,
        DONATION_REQUESTED = 11,
        PRODUCT_DONATED = 12,
        MEMBER_ACCEPTED = 13,
        JOIN_REQUEST_CANCELLED = 14,
        DONATION_CLAIMED = 15,
        DONATION_DISCARDED = 16,
        JOIN_REQUESTS_CLOSED = 17,
        QUEST_SUBMITTED = 18,
    };

    explicit ClanMessage(utils::Json message) : message_(std::move(message)) {}

    Type type() const { return static_cast<Type>(message_["type"].asInt()); }
    utils::Json content() const { return message_["content"]; }

    /// The member whom the message concerns.
    std::int64_t playerId() const { return message_["playerId"].asInt64(); }
    bool isAboutThePlayer() const;
    Role role() const;
    /// The role before a role change.
    Role lastRole() const;
    /// The record of a member who has just joined.
    gameplay::CommonDataTypes::ClanMember newMember() const;

    /// What a member wrote in the chat.
    Line chatLine() const;
    /// A line under the name and role of the member concerned, at the time of the message.
    Line memberLine(std::string text, gameplay::CommonDataTypes::CLAN_CHAT_ENTRY_TYPE entryType) const;
    /// The line that tells of a member who joined, left, was removed or was given another role.
    Line membershipNotice() const;

private:
    std::string membershipText() const;
    std::string roleChangeText() const;

    utils::Json message_;
};

/// Applies a message from the socket to the world state and the chat screen. One that cannot be read throws
/// `JsonError` before it has changed anything.
void applyClanMessage(const ClanMessage& message);

} // namespace verdalune::net
