/*
 * Reads one clan message out of its JSON and words it as a chat line. The id, nickname, role and
 * time of the member concerned lie on the message itself, the details of its type in `content`. A
 * line written by a member is built from `content` alone, while a notice is worded first, with
 * both roles for a role change, and then put under the member's name by `memberLine`. Nothing is
 * cached, so reading the same value again parses it again.
 */
#include "net/ClanMessage.h"

#include "net/requests/Common.h"
#include "utils/StringUtils.h"

namespace verdalune::net {

namespace {

const int kLowestRoleCode = serverCode(CLAN_MEMBER_ROLE::MEMBER);

// Server codes start at 1 and the enum's values at 0, so code 1 becomes the value 0, which
// `roleName` words as leader.
CLAN_MEMBER_ROLE readRole(const Json& code)
{
    return static_cast<CLAN_MEMBER_ROLE>(code.asIntBetween(1, kLowestRoleCode) - 1);
}

// The enum's value is the index, so the table must keep the order of `CLAN_MEMBER_ROLE`. The value
// -1 that `chatLine` can produce must not be passed here.
std::string roleName(CLAN_MEMBER_ROLE role)
{
    constexpr const char* kTextIds[] = {
        "clan_chat_menu_member_position_leader", "clan_chat_menu_member_position_coleader",
        "clan_chat_menu_member_position_old_member", "clan_chat_menu_member_position_member"};
    return textOf(kTextIds[static_cast<int>(role)]);
}

} // namespace

bool ClanMessage::isAboutThePlayer() const
{
    return playerId() == ServerBridge::getInstance().getPlayerId();
}

ClanMessage::Role ClanMessage::role() const
{
    return message_.has("role") ? readRole(message_["role"]) : Role::MEMBER;
}

ClanMessage::Role ClanMessage::lastRole() const
{
    return readRole(content()["lastRole"]);
}

ClanMember ClanMessage::newMember() const
{
    return {.playerId = playerId(),
            .nickname = message_["nickname"].stringOr(""),
            .level = content()["level"].asInt(),
            .specialty = readProductId(content()["specialProduct"]),
            .role = role(),
            .reputation = content()["reputation"].asInt(),
            .avatar = readAvatar(content()),
            .participation = CLAN_QUEST_PARTICIPATION_STATE::NOT_PARTICIPATING};
}

ClanMessage::Line ClanMessage::chatLine() const
{
    const Json line = content();
    // A sender who does not know its own role writes 0, which gives a value that names no role.
    return {.playerId = line["playerId"].int64Or(-1),
            .name = line["Name"].asString(),
            .text = line["Message"].asString(),
            .role = static_cast<Role>(line["Role"].asIntBetween(0, kLowestRoleCode) - 1),
            .time = line["Time"].asInt(),
            .entryType = CLAN_CHAT_ENTRY_TYPE::MESSAGE};
}

ClanMessage::Line ClanMessage::memberLine(std::string text, CLAN_CHAT_ENTRY_TYPE entryType) const
{
    return {playerId(), message_["nickname"].stringOr(""), std::move(text),
            role(),     message_["time"].asInt(),          entryType};
}

ClanMessage::Line ClanMessage::membershipNotice() const
{
    return memberLine(membershipText(), CLAN_CHAT_ENTRY_TYPE::NOTIFICATION);
}

// `MEMBER_JOINED` and `MEMBER_ACCEPTED` share the default branch, where the player's own arrival
// is worded as a welcome.
std::string ClanMessage::membershipText() const
{
    switch (type()) {
    case Type::MEMBER_LEFT: return textOf("clan_chat_menu_notification_member_left");
    case Type::MEMBER_REMOVED: return textOf("clan_chat_menu_notification_member_removed");
    case Type::ROLE_CHANGED: return roleChangeText();
    default:
        return textOf(isAboutThePlayer() ? "clan_chat_menu_notification_welcome_to_clan"
                                         : "clan_chat_menu_notification_member_joined");
    }
}

std::string ClanMessage::roleChangeText() const
{
    if (role() == lastRole())
        nolv_assert("invalid promote/demote notification", __FILE__, "socketJson");
    // A greater value is a lower rank: going from 1 to 3 is a demotion, from 3 to 1 a promotion.
    const std::string format = textOf(role() > lastRole() ? "clan_chat_menu_notification_member_demoted"
                                                          : "clan_chat_menu_notification_member_promoted");
    return utils::StringUtils::stringFormat(format, roleName(lastRole()), roleName(role()));
}

} // namespace verdalune::net
