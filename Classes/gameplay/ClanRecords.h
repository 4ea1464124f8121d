#pragma once

#include "gameplay/QuestRecords.h"
#include "gameplay/SocialRecords.h"

#include <cstdint>
#include <string>
#include <vector>

/// The records of clans. The server's codes for roles, membership modes and quest states are the values plus 1.
namespace verdalune::gameplay::CommonDataTypes {

/// How many units one donation request can collect.
inline constexpr int kDonationSlots = 3;

enum class CLAN_MEMBER_ROLE
{
    LEADER,
    CO_LEADER,
    OLD_MEMBER,
    MEMBER
};
enum class CLAN_MEMBERSHIP_MODE
{
    PUBLIC,
    PRIVATE,
    CONFIDENTIAL
};
enum class CLAN_QUEST_PARTICIPATION_STATE
{
    SUBMITTED,
    NOT_SUBMITTED,
    NOT_PARTICIPATING
};
enum class CLAN_CHAT_ENTRY_TYPE
{
    NOTIFICATION,
    MESSAGE,
    JOIN_REQUEST,
    DONATION_REQUEST
};
enum class ClanQuestState
{
    NONE,
    RUNNING,
    COOLING_DOWN
};

/// The player's share of the clan quest.
struct ClanQuest
{
    int xpReward = 0;
    int coinReward = 0;
    std::vector<QuestItem> items;
};

struct OwnClan
{
    int id = 0;
    int memberCount = 0;
    int goldenEggs = 0;
    std::string name;
    std::string description;
    FlagParts flag;
    int province = 0;
    CLAN_MEMBERSHIP_MODE membershipMode = CLAN_MEMBERSHIP_MODE::PUBLIC;
    ClanQuestState questState = ClanQuestState::NONE;
    int questTime = 0; ///< The expiry of a running quest, or the end of the cool-down.
    int questSubmissions = 0;
    int memberCountAtQuestStart = 0;
    ClanQuest quest;
    int factoryStartTime = 0;
};

/// Another clan, as lists, searches and the pending join request show it.
struct OtherClanRecord
{
    int id = 0;
    int level = 0;
    int memberCount = 0;
    int goldenEggs = 0;
    std::string name;
    std::string description;
    FlagParts flag;
    CLAN_MEMBERSHIP_MODE membershipMode = CLAN_MEMBERSHIP_MODE::PUBLIC;
};

struct ClanMember
{
    std::int64_t playerId = 0;
    std::string nickname;
    int level = 0;
    std::string specialty;
    CLAN_MEMBER_ROLE role = CLAN_MEMBER_ROLE::MEMBER;
    int reputation = 0;
    Avatar avatar;
    CLAN_QUEST_PARTICIPATION_STATE participation = CLAN_QUEST_PARTICIPATION_STATE::NOT_PARTICIPATING;
};

struct otherClanVisitData : OtherClanRecord
{
    std::vector<ClanMember> members;
};

/// One donated unit.
struct ClanDonationSlot
{
    std::string productId;
    int level = 0;
    int detailId = 0; ///< The server's id of this donation.
    bool claimed = false;
};

/// One member's request for products, with the units given so far.
struct DonationRequest
{
    int playerId = 0;
    std::string nickname;
    CLAN_MEMBER_ROLE role = CLAN_MEMBER_ROLE::MEMBER;
    std::string message;
    std::int64_t time = 0;
    int freeSlotCount = 0;
    std::vector<ClanDonationSlot> slots;
};

/// One line of the clan chat.
struct clanChatEntry
{
    int playerId = -1; ///< -1 when the server names no sender.
    CLAN_CHAT_ENTRY_TYPE type = CLAN_CHAT_ENTRY_TYPE::NOTIFICATION;
    std::string name;
    CLAN_MEMBER_ROLE role = CLAN_MEMBER_ROLE::MEMBER;
    std::string text;
    int time = 0;
    int fromHistory = 0; ///< 1 for a line read from the chat history.
};

} // namespace verdalune::gameplay::CommonDataTypes
