// The operations on friends and on membership of a clan.

#include "core/events/LifecycleEvents.h"
#include "gameplay/operations/OperationFrame.h"

namespace verdalune::gameplay {

using namespace rules;

namespace {

// The limit counts bytes, not characters, so a text with many characters outside ASCII is cut
// after fewer of them.
constexpr std::size_t kMaxDescriptionBytes = 100;
constexpr int kXpForReviving = 1;

/// Cuts a clan's description at the last whole character that fits.
void shorten(std::string& description)
{
    if (description.size() <= kMaxDescriptionBytes)
        return;
    // In UTF-8 every byte after the first of a character has 10 as its top two bits. The mask
    // keeps just those bits: 0x82 gives 0x80 and continues a character, while 0xE2 gives 0xC0 and
    // starts one.
    const auto continuesCharacter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    // The byte at end is the first to be dropped, and it exists because the text is longer than
    // the limit. If it lies inside a character, end moves back to where that character starts, so
    // the whole of it goes. A three-byte character at 98 to 100 brings end down to 98.
    std::size_t end = kMaxDescriptionBytes;
    while (end > 0 && continuesCharacter(description[end]))
        --end;
    description.resize(end);
}

// Builds the founder's entry from what the world already holds, so a new clan has its first member
// without waiting for a list from the server.
ClanMember playerAsFounder()
{
    return {.playerId = server().getPlayerId(),
            .nickname = world().getPlayerName(),
            .level = world().getLevel(),
            .specialty = world().getSpecialty(),
            .role = CLAN_MEMBER_ROLE::LEADER,
            .reputation = static_cast<int>(world().getReputation()),
            .avatar = world().getPlayerAvatar(),
            .participation = CLAN_QUEST_PARTICIPATION_STATE::SUBMITTED};
}

/// A new role, a kick or a leave shows before the server has made it. When the server refuses, the screens no longer
/// say what it holds, and only a login tells: the game logs in again at once.
void logInAgain()
{
    dispatchEvent(core::events::gameplay_messages::RESTART_GAME{});
}

// The id must be set first, because that creates the clan record when there is none. Without a
// clan, updateOwnClanDataFromServer sends no request and setRoleInClan asserts. Both ways into a
// clan end here: a public one joined directly and a request that was accepted.
void joinAsMember(int clanId)
{
    world().setClanID(clanId);
    world().updateOwnClanDataFromServer(kIgnore);
    world().setRoleInClan(CLAN_MEMBER_ROLE::MEMBER);
    world().loadOwnClanMembmers();
    dispatchEvent(JOINED_CLAN{});
}

} // namespace

bool Gameplay::addFriend(std::int64_t playerId, Action onAdded)
{
    expectValid(checks().checkAddFriend(playerId));
    // The entry to add comes with the server's answer, so the friend appears, and onAdded runs,
    // only after that.
    const auto add = [onAdded = std::move(onAdded)](const FriendListEntry& entry) {
        world().addToFriendList(entry);
        callIfSet(onAdded);
    };
    if (online())
        server().addFriend(playerId, add, kIgnore);
    return true;
}

bool Gameplay::removeFriend(std::int64_t playerId)
{
    expectValid(checks().checkRemoveFriend(playerId));
    // The request reads the friendship's id from the list, so it goes before the removal.
    if (online())
        server().removeFriend(playerId);
    world().removeFromFriendList(playerId);
    return true;
}

bool Gameplay::reviveOtherPlayerFarm(std::int64_t playerId, int gardenId, Answer onAnswer)
{
    using Outcome = net::ServerBridge::REVIVE_OTHER_PLAYER_FARM_RESULT;
    server().reviveOtherPlayerFarm(playerId, gardenId, [onAnswer = std::move(onAnswer)](Outcome outcome) {
        if (outcome == Outcome::REVIVED)
            world().AddXp(kXpForReviving);
        // The caller hears false only for an empty plot. Any other outcome answers true, even one
        // that brings no XP because nothing was revived.
        callIfSet(onAnswer, outcome != Outcome::PLOT_IS_EMPTY);
        dispatchEvent(DAILY_MISSION_ACCOMPLISHED{data::daily_missions::kReviveOtherFarm});
    });
    return true;
}

bool Gameplay::makeClan(const std::string& name, std::string description, int flagPart1, int flagPart2, int flagPart3,
                        int province, CLAN_MEMBERSHIP_MODE mode)
{
    shorten(description);
    // The clan is set before the founder is added, because addNewMemberToClan puts a member in the
    // list only when there is a clan. No id is given here, as the server assigns it and adoptId
    // fills it in later.
    world().setClanData({.memberCount = 1,
                         .name = name,
                         .description = description,
                         .flag = {flagPart1, flagPart2, flagPart3},
                         .province = province,
                         .membershipMode = mode,
                         .factoryStartTime = static_cast<int>(now())});
    world().addNewMemberToClan(playerAsFounder());
    // The role outlasts a clan that the player has left.
    if (world().getRoleInClan() != CLAN_MEMBER_ROLE::LEADER)
        world().setRoleInClan(CLAN_MEMBER_ROLE::LEADER);
    world().spendCoin(catalogue().getClanBaseData().makeClanPrice);

    const auto adoptId = [](int clanId) {
        // The player may have left again before the answer comes. Without this test setClanID
        // would create a new record holding only the id, and the player would seem to have a clan.
        if (world().hasClan())
            world().setClanID(clanId);
    };
    if (online())
        server().makeClan(name, description, flagPart1, flagPart2, flagPart3, province, mode, adoptId);
    dispatchEvent(JOINED_CLAN{});
    return true;
}

bool Gameplay::editClan(std::int64_t clanId, std::string description, int flagPart1, int flagPart2, int flagPart3,
                        CLAN_MEMBERSHIP_MODE mode)
{
    OwnClan clan = world().getClanData();
    if (!world().hasClan())
        return true;
    shorten(description);
    // Only the edited fields of the copy change, so the name, the golden eggs and the rest survive
    // when setClanData replaces the whole record.
    clan.description = description;
    clan.flag = {flagPart1, flagPart2, flagPart3};
    clan.membershipMode = mode;
    world().setClanData(clan);
    if (online())
        server().editClan(clanId, description, flagPart1, flagPart2, flagPart3, mode);
    return true;
}

bool Gameplay::sendClanMembershipRequest(int clanId, std::string clanName, CLAN_MEMBERSHIP_MODE mode, Action onSuccess,
                                         Failure onFailure)
{
    // Runs only once the server has taken the request. A public clan is joined at once. For other
    // modes the clan is only noted as requested, and clanRequestAccepted completes the joining
    // later.
    const auto joinOrWait = [clanId, clanName = std::move(clanName), mode, onSuccess = std::move(onSuccess)] {
        if (mode == CLAN_MEMBERSHIP_MODE::PUBLIC)
            joinAsMember(clanId);
        else
            world().setRequestedClan({.id = clanId, .name = clanName});
        callIfSet(onSuccess);
    };
    if (online())
        server().sendClanMembershipRequest(
            clanId, joinOrWait, [onFailure = std::move(onFailure)](int reason) { callIfSet(onFailure, reason); });
    return true;
}

bool Gameplay::confirmClanRequest(int applicantId, bool accept, Action onSuccess, Failure onFailure)
{
    // Both callbacks are wrapped, so that the server gets something to call even when the caller
    // passed none.
    const auto succeed = [onSuccess = std::move(onSuccess)] { callIfSet(onSuccess); };
    const auto fail = [onFailure = std::move(onFailure)](int reason) { callIfSet(onFailure, reason); };
    if (online())
        server().confirmClanReguest(applicantId, accept, succeed, fail);
    world().loadOwnClanMembmers();
    return true;
}

bool Gameplay::clanRequestAccepted()
{
    // The news can come during a restart, or after a login that has already made the player a member.
    if (!world().doesHaveRequestClan())
        return true;
    // The id must be read before the reset, since getRequestedClanData asserts when no request is
    // held.
    joinAsMember(world().getRequestedClanData().id);
    world().resetRequestedClan();
    return true;
}

bool Gameplay::clanRequestRejected()
{
    // Only the pending request is dropped. No membership was set up while it waited, so there is
    // none to undo.
    world().resetRequestedClan();
    return false;
}

bool Gameplay::chageClanMemberRole(std::int64_t playerId, CLAN_MEMBER_ROLE role)
{
    expectValid(checks().checkChageClanMemberRole(playerId, role));
    // Handing over the leadership first makes the player a co-leader, in the account as well as in
    // the member list. Only then is the other member raised, so the local list does not show two
    // leaders in between.
    if (role == CLAN_MEMBER_ROLE::LEADER) {
        world().setRoleInClan(CLAN_MEMBER_ROLE::CO_LEADER);
        world().setClanMemberRole(server().getPlayerId(), CLAN_MEMBER_ROLE::CO_LEADER);
    }
    world().setClanMemberRole(playerId, role);
    if (online())
        server().setPositionsInClan(playerId, role, kIgnore, logInAgain);
    return true;
}

bool Gameplay::kickClanMember(std::int64_t playerId)
{
    expectValid(checks().checkKickClanMember(playerId));
    // The member goes from the local list straight away, so success needs no further work and only
    // a refusal has a handler.
    world().kickClanMember(playerId);
    if (online())
        server().removeClanMember(playerId, kIgnore, logInAgain);
    return true;
}

bool Gameplay::leaveClan()
{
    expectValid(checks().checkLeaveClan());
    // From here on hasClan is false, which is what the handlers of clan requests still under way
    // test before they store anything.
    world().leaveClan();
    if (online())
        server().leaveClan(kIgnore, logInAgain);
    return true;
}

} // namespace verdalune::gameplay
