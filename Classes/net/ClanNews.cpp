// What each message from the clan's socket does. Every handler reads all that it needs before its first change.

#include "core/events/ActionEvents.h"
#include "core/events/ClanStateEvents.h"
#include "net/ClanMessage.h"
#include "net/requests/Common.h"

#include <algorithm>

namespace verdalune::net {

namespace {

using namespace gameplay_messages;
using Line = ClanMessage::Line;
using JoinRequestSettled = SomeoneAcceptedOrRejectedSomeoneEleseJoinReuqestOrPlayerCanceledJoinRequest;

// Both ranks count alike, so a change from leader to co-leader is no loss of office in
// `roleChanged`.
bool isOfficer(CLAN_MEMBER_ROLE role)
{
    return role == CLAN_MEMBER_ROLE::LEADER || role == CLAN_MEMBER_ROLE::CO_LEADER;
}

/// The members are loaded only when a menu wants them, so most of the time none is held.
bool isMemberHeld(std::int64_t playerId)
{
    const std::vector<ClanMember>& members = world().getClanMembers();
    return std::ranges::find(members, playerId, &ClanMember::playerId) != members.end();
}

/// The player has dealt with the units of their own request already.
bool isDonationToAnother(int detailId)
{
    // The order matters: the request is looked up only once a request is known to hold this unit.
    return world().donationRequestHasMember(detailId) &&
           world().findDonationRequest(detailId).playerId != ServerBridge::getInstance().getPlayerId();
}

void memberCame(const ClanMessage& message)
{
    const Line notice = message.membershipNotice();
    // `newMember` is evaluated before the call, so a record that cannot be read throws while the
    // world is still unchanged.
    world().addNewMemberToClan(message.newMember());
    if (message.type() == ClanMessage::Type::MEMBER_ACCEPTED)
        dispatchEvent(JoinRequestSettled{notice.playerId});
    else
        dispatchEvent(gameplay_events::PARTICIPATION_UPDATED{});
    dispatchEvent(notice);
}

// Serves both leaving and removal. The player's own id arrives here only with `MEMBER_REMOVED`,
// because `applyClanMessage` drops the player's own `MEMBER_LEFT`.
void memberWent(const ClanMessage& message)
{
    const Line notice = message.membershipNotice();
    if (message.isAboutThePlayer())
        world().leaveClan();
    else
        world().removeMemberFromClan(notice.playerId);
    // The notice carries the same player id as this event, so it has to follow it; sent earlier,
    // it would be among the messages of that member.
    dispatchEvent(REMOVE_ONES_ALL_MESSAGES{static_cast<int>(notice.playerId)});
    dispatchEvent(notice);
    dispatchEvent(RemovePlayerDonationFromChatMenuMessage{notice.playerId});
    // A donation request is found by the id of the member who made it, so the member's id is
    // enough to delete it.
    world().deleteDonationRequest(static_cast<int>(notice.playerId));
    dispatchEvent(gameplay_events::PARTICIPATION_UPDATED{});
}

void roleChanged(const ClanMessage& message)
{
    // Wording the notice reads the old role as well, so the later call of `lastRole` meets a value
    // that has already been read once, before any change.
    const Line notice = message.membershipNotice();
    if (message.isAboutThePlayer() || isMemberHeld(notice.playerId))
        world().setClanMemberRole(notice.playerId, notice.role);
    dispatchEvent(notice);
    world().loadOwnClanMembmers();
    if (isOfficer(message.lastRole()) && !isOfficer(notice.role))
        dispatchEvent(REMOVE_ALL_JOIN_REQUEST_FROM_CHAT_MENU{});
}

void questStarted(const ClanMessage& message)
{
    Line notice =
        message.memberLine(textOf("clan_chat_menu_quest_started_notification"), CLAN_CHAT_ENTRY_TYPE::NOTIFICATION);
    // The quest's end is reckoned from the time in the message: a start at 1000 with a quest time
    // of 600 gives 1600. This must come before `notice.time` is overwritten for the chat row. The
    // player's own start adds only the row here.
    if (!message.isAboutThePlayer())
        world().clanQuestStarted(notice.time + catalogue().getClanQuestTime());
    notice.time = now();
    dispatchEvent(notice);
}

void questClaimed(const ClanMessage& message)
{
    // When the player made the claim, only the chat line is added here; the reward and the
    // cooldown are applied for a claim by another member.
    if (!message.isAboutThePlayer()) {
        const int reward = catalogue().getclanQuestRewardGodenEgg(world().getClanData().memberCountAtQuestStart);
        const float bonus = world().getClanPerkCurrentValue(data::GD_PERK_TYPE::CLAN_QUEST_GOLDEN_EGG_BONUS);
        // The sum is cut, not rounded: a reward of 10 with a bonus of 2.5 gives 12 eggs.
        world().claimGoldenEgg(static_cast<int>(static_cast<float>(reward) + bonus));
        world().clanQuestCoolDown();
    }
    // The line names nobody, hence the id 0 and the empty name.
    dispatchEvent(Line{0, "", textOf("clan_chat_menu_quest_claimed_notification"), CLAN_MEMBER_ROLE::LEADER, now(),
                       CLAN_CHAT_ENTRY_TYPE::NOTIFICATION});
}

void donationRequested(const ClanMessage& message)
{
    Line line = message.memberLine(message.content()["message"].asString(), CLAN_CHAT_ENTRY_TYPE::DONATION_REQUEST);
    // The stored request keeps the time of the message, so it is built before the row's time is
    // set to the present.
    const DonationRequest request{
        static_cast<int>(line.playerId), line.name, line.role, line.text, line.time, kDonationSlots, {}};
    line.time = now();
    const bool isAnothers = !message.isAboutThePlayer();
    // The new row reads its units from the stored request, which must not be the member's earlier one: that one is
    // over, so it goes before the row is shown, and the new one is stored after it.
    if (isAnothers)
        world().deleteDonationRequest(request.playerId);
    dispatchEvent(line);
    if (isAnothers)
        world().addRequestDonation(request);
}

// The message's player id is that of the member who asked, not of the donor, and selects the
// request that receives the unit.
void productDonated(const ClanMessage& message)
{
    const int requesterId = static_cast<int>(message.playerId());
    const Json content = message.content();
    // The server's product id is turned into the client's here. All fields are read before
    // `setDonationSlot`, so a missing one leaves the request as it was.
    const ClanDonationSlot unit{catalogue().getProductClientId(content["productId"].asInt()), content["level"].asInt(),
                                content["detailId"].asInt(), false};
    world().setDonationSlot(requesterId, unit);
    dispatchEvent(SocketProductDonated{unit.productId, unit.level, requesterId, unit.detailId});
}

void donationClaimed(int detailId)
{
    if (!isDonationToAnother(detailId))
        return;
    // The slot is updated before the event, so a listener that looks at the request finds the unit
    // claimed.
    world().claimDonationSlot(detailId);
    dispatchEvent(DonationHandled{detailId, true});
}

// Works in the opposite order to `donationClaimed`: the event goes out while the unit is still
// stored, and the slot is deleted last, since both the event and `discardDonationSlot` refer to it
// by `detailId`.
void donationDiscarded(int detailId)
{
    if (!isDonationToAnother(detailId))
        return;
    dispatchEvent(DonationHandled{detailId, false});
    world().discardDonationSlot(detailId);
    world().deleteDonationSlot(detailId);
}

} // namespace

void applyClanMessage(const ClanMessage& message)
{
    using Type = ClanMessage::Type;
    // There is no default branch: a number without an enumerator, such as 6, changes nothing and
    // raises no error.
    switch (message.type()) {
    case Type::CHAT_LINE: return dispatchEvent(message.chatLine());
    case Type::MEMBER_JOINED:
    case Type::MEMBER_ACCEPTED: return memberCame(message);
    case Type::MEMBER_LEFT: return message.isAboutThePlayer() ? void() : memberWent(message);
    case Type::MEMBER_REMOVED: return memberWent(message);
    case Type::ROLE_CHANGED: return roleChanged(message);
    case Type::JOIN_REQUESTED:
        return dispatchEvent(
            message.memberLine(textOf("clan_chat_menu_request_membership"), CLAN_CHAT_ENTRY_TYPE::JOIN_REQUEST));
    case Type::JOIN_REQUEST_SETTLED:
    // Settled and cancelled requests need the same event, which carries just the applicant's id.
    case Type::JOIN_REQUEST_CANCELLED: return dispatchEvent(JoinRequestSettled{message.playerId()});
    case Type::JOIN_REQUESTS_CLOSED: return dispatchEvent(REMOVE_ALL_JOIN_REQUEST_FROM_CHAT_MENU{});
    case Type::DONATION_REQUESTED: return donationRequested(message);
    case Type::PRODUCT_DONATED: return productDonated(message);
    case Type::DONATION_CLAIMED: return donationClaimed(message.content()["detailId"].asInt());
    case Type::DONATION_DISCARDED: return donationDiscarded(message.content()["detailId"].asInt());
    case Type::QUEST_STARTED: return questStarted(message);
    case Type::QUEST_SUBMITTED: return world().oneSubmittedClanQuest(static_cast<int>(message.playerId()));
    case Type::QUEST_CLAIMED: return questClaimed(message);
    }
}

} // namespace verdalune::net
