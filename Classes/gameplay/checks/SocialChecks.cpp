// The checks of friends and the clan.

#include "gameplay/checks/Conditions.h"

namespace verdalune::gameplay {

using namespace rules;
using enum MECHANIC_CHECK_RESULT;

namespace {

constexpr const char* kNoClan = "player doens not have clan";

// One place is enough for both callers, because claiming the clan's product or a donation adds a
// single unit.
Result checkRoomForOneReceived()
{
    return validIf(world().getReceivedProducsFreeSpace() > 0, SECONDARY_STORAGE_FULL);
}

} // namespace

Result MechanicCheck::checkAddFriend(std::int64_t playerId) const
{
    return validIf(!world().isPlayerFriend(playerId), FRIEND_ALREADY_ADDED);
}

Result MechanicCheck::checkRemoveFriend(std::int64_t playerId) const
{
    return validIf(world().isPlayerFriend(playerId), PLAYER_IS_NOT_FRIEND);
}

Result MechanicCheck::checkMakeClan(const std::string&, const std::string&, int, int, int, int,
                                    CLAN_MEMBERSHIP_MODE) const
{
    // Only the price is tested; the other settings of the new clan have no influence on the
    // result.
    return validIf(hasCoin(catalogue().getClanBaseData().makeClanPrice), COIN_NEEDED);
}

Result MechanicCheck::checkChageClanMemberRole(std::int64_t, CLAN_MEMBER_ROLE) const
{
    if (!world().hasClan())
        nolv_assert(kNoClan);
    return VALID;
}

Result MechanicCheck::checkKickClanMember(std::int64_t playerId) const
{
    using enum CLAN_MEMBER_ROLE;
    if (!world().hasClan())
        nolv_assert(kNoClan);
    const ClanMember* member =
        data::required(data::findBy(world().getClanMembers(), &ClanMember::playerId, playerId), "member not found");
    // If no member was found this is false, which leaves a co-leader without permission.
    const bool isJunior = member && (member->role == OLD_MEMBER || member->role == MEMBER);
    const CLAN_MEMBER_ROLE ownRole = world().getRoleInClan();
    // A leader's own role suffices. A co-leader may remove only an OLD_MEMBER or a MEMBER, so not
    // another co-leader and not the leader.
    return validIf(ownRole == LEADER || (ownRole == CO_LEADER && isJunior), PLAYER_DOES_NOT_HAVE_PERMISSION);
}

Result MechanicCheck::checkLeaveClan() const
{
    if (!world().hasClan()) {
        nolv_assert("player is not in clan");
        // Returns here so that the role and the member count below are read only for a player who
        // has a clan.
        return PLAYER_DOES_NOT_HAVE_PERMISSION;
    }
    // A leader cannot leave others behind: with 2 members the answer is no, and with 1, the leader
    // alone, it is yes.
    return validIf(world().getRoleInClan() != CLAN_MEMBER_ROLE::LEADER || world().getClanData().memberCount == 1,
                   PLAYER_DOES_NOT_HAVE_PERMISSION);
}

Result MechanicCheck::checkSubmitClanQuest() const
{
    const OwnClan& clan = world().getClanData();
    // An empty list of items stands for having no quest, and it must be ruled out before the time
    // is looked at.
    if (clan.quest.items.empty())
        return NO_CLAN_QUEST;
    // A quest whose time equals now can still be handed in.
    if (clan.questTime < now())
        return CLAN_QUEST_EXPIRED;
    return validIf(world().isClanQuestFullfilled(), QUEST_NOT_FULFILLED);
}

Result MechanicCheck::checkClaimClanFactroyProduct() const
{
    // The end time itself counts as finished. Without a product for this clan the answer is the
    // same as for one that is still being made.
    if (!ownClanProduct() || now() < world().getClanFactoryEndTime())
        return CLAN_FACTORY_PRODUCT_NOT_READY;
    return checkRoomForOneReceived();
}

Result MechanicCheck::checkClaimDonation() const
{
    return checkRoomForOneReceived();
}

Result MechanicCheck::checkSkipDonation() const
{
    // Once the cool-down is over nothing has to be paid, so the price is not even asked for.
    return isDonationCooldownOver() ? VALID : payableInRainbow(world().getSkipDonationCooldownRainbowPrice());
}

} // namespace verdalune::gameplay
