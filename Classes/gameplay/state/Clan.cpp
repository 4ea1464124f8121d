/*
 * Keeps the player's own clan, its members and a pending request to join, and sends events when
 * they change. Whether ownClan is set decides membership, so clanToChange and the server handlers
 * test it before they write. The member count follows from the list held here, and
 * announceClanMembers refreshes it after each change to that list. The level and the perks are
 * derived from the golden eggs each time they are asked for.
 */
#include "gameplay/WorldState.h"

#include "core/events/ClanStateEvents.h"
#include "gameplay/state/Helpers.h"
#include "net/ServerBridge.h"

namespace verdalune::gameplay {

using namespace state;

using net::ServerBridge;

bool WorldState::hasClan() const
{
    return data_.ownClan.isSet();
}

const OwnClan& WorldState::getClanData() const
{
    if (!hasClan())
        nolv_assert("player does not have clan");
    return data_.ownClan.get();
}

int WorldState::getClanId() const
{
    if (!hasClan())
        nolv_assert("palyer does not have clan");
    return data_.ownClan.get().id;
}

// Gives null without a clan, for changes that are then simply skipped. The getters assert in that
// case.
OwnClan* WorldState::clanToChange()
{
    OwnClan& clan = data_.ownClan.get();
    return hasClan() ? &clan : nullptr;
}

void WorldState::setClanData(OwnClan clan)
{
    data_.ownClan.set(std::move(clan));
    dispatchEvent(OWN_CLAN_DATA_UPDATED{});
}

void WorldState::setClanID(int clanId)
{
    // Without a clan an empty record is created first, which is how a join begins. An existing
    // clan keeps all its other fields.
    if (!hasClan())
        data_.ownClan.set({});
    data_.ownClan.get().id = clanId;
}

void WorldState::updateOwnClanDataFromServer(std::function<void()> onUpdated)
{
    // The callback is called without a test, here and below, so it must hold a function: an empty
    // std::function would throw. When no request is needed it runs before this method returns.
    if (!hasClan() || !online())
        return onUpdated();

    ServerBridge::getInstance().getOwnClanData([this, onUpdated = std::move(onUpdated)](OwnClan clan) {
        if (!hasClan())
            return; // The player left while the answer was on its way.
        // A clan quest that already has items here wins over the one in the answer, which would
        // otherwise overwrite it.
        if (!getClanQuest().items.empty())
            clan.quest = getClanQuest();
        // The number comes from the member list held here, not from the answer. When the list is
        // loaded later, announceClanMembers corrects it.
        clan.memberCount = static_cast<int>(data_.clanMembers.size());
        setClanData(std::move(clan));
        dispatchEvent(OWN_CLAN_MEMBERS_COUNT_CHANGED{});
        dispatchEvent(CLAN_GODLEN_EGG_CHANGED{});
        onUpdated();
    });
}

CLAN_MEMBER_ROLE WorldState::getRoleInClan() const
{
    if (!hasClan())
        nolv_assert("player does not have clan");
    return data_.account.roleInClan;
}

void WorldState::setRoleInClan(CLAN_MEMBER_ROLE role)
{
    if (!hasClan())
        nolv_assert("player does not have clan");
    // The role belongs to the account and not to the clan record, so leaveClan does not reset it.
    data_.account.roleInClan = role;
    dispatchEvent(OWN_CLAN_MEMBERS_DATA_LOADED{});
    dispatchEvent(ROLE_IN_CLAN_CHANGED{});
}

int WorldState::getClanLevel() const
{
    return hasClan() ? catalogue().getClanLevelByGoldenEgg(getClanData().goldenEggs) : 0;
}

void WorldState::claimGoldenEgg(int count)
{
    // The level is taken before the eggs are added, and is 0 without a clan. If level 2 began at
    // 100 eggs, going from 90 to 105 would send both events, and from 90 to 95 only the one for
    // the eggs.
    const int oldLevel = getClanLevel();
    OwnClan* clan = clanToChange();
    if (!clan)
        return;
    clan->goldenEggs += count;
    dispatchEvent(CLAN_GODLEN_EGG_CHANGED{});
    if (getClanLevel() != oldLevel)
        dispatchEvent(CLAN_LEVEL_CHANGED{});
}

void WorldState::leaveClan()
{
    data_.clanMembers.clear();
    data_.donationRequests.clear();
    data_.ownClan.clear();
    // The event goes out after everything is cleared, so its listeners find no clan and no
    // members.
    dispatchEvent(LEFT_CLAN{});
}

// The order decides which count the listeners of the list event see. When the list shrinks from 10
// to 9, LIST_FIRST lets them still read a memberCount of 10, while COUNT_FIRST shows them 9. The
// count event comes last either way.
void WorldState::announceClanMembers(Announcing order)
{
    if (order == Announcing::LIST_FIRST)
        dispatchEvent(OWN_CLAN_MEMBERS_DATA_LOADED{});
    if (OwnClan* clan = clanToChange())
        clan->memberCount = static_cast<int>(data_.clanMembers.size());
    if (order == Announcing::COUNT_FIRST)
        dispatchEvent(OWN_CLAN_MEMBERS_DATA_LOADED{});
    dispatchEvent(OWN_CLAN_MEMBERS_COUNT_CHANGED{});
}

void WorldState::loadOwnClanMembmers()
{
    const auto onLoaded = [this](std::vector<ClanMember> members) {
        if (!hasClan())
            return;
        // The list says nothing of the clan quest.
        for (ClanMember& member : members) {
            // What is held here about taking part is carried over by player id. A member who is
            // new to the list keeps the value that came with the entry.
            if (const ClanMember* held = findBy(data_.clanMembers, &ClanMember::playerId, member.playerId))
                member.participation = held->participation;
        }
        data_.clanMembers = std::move(members);
        announceClanMembers(Announcing::LIST_FIRST);
    };
    ServerBridge::getInstance().getClanMembersInfo(onLoaded, [] {});
}

ClanMember WorldState::getClanMember(std::int64_t playerId) const
{
    if (const ClanMember* member = findBy(data_.clanMembers, &ClanMember::playerId, playerId))
        return *member;
    nolv_assert("member not found");
    return {};
}

void WorldState::addNewMemberToClan(ClanMember member)
{
    // A player who is already in the list is not added again, but the announcement below is made
    // regardless.
    if (hasClan() && !findBy(data_.clanMembers, &ClanMember::playerId, member.playerId))
        data_.clanMembers.push_back(std::move(member));
    announceClanMembers(Announcing::COUNT_FIRST);
}

void WorldState::kickClanMember(std::int64_t playerId)
{
    eraseBy(data_.clanMembers, &ClanMember::playerId, playerId);
    // The same removal as in removeMemberFromClan, except that here the list is announced before
    // the count is updated.
    announceClanMembers(Announcing::LIST_FIRST);
}

void WorldState::removeMemberFromClan(std::int64_t playerId)
{
    eraseBy(data_.clanMembers, &ClanMember::playerId, playerId);
    announceClanMembers(Announcing::COUNT_FIRST);
}

void WorldState::setClanMemberRole(std::int64_t playerId, CLAN_MEMBER_ROLE role)
{
    ClanMember* member = findBy(data_.clanMembers, &ClanMember::playerId, playerId);
    if (member)
        member->role = role;

    // The player's own role is kept in the account as well, so it goes through setRoleInClan,
    // which also sends the list event. That works even while the player is missing from the member
    // list.
    if (playerId == ServerBridge::getInstance().getPlayerId())
        setRoleInClan(role);
    else if (member)
        dispatchEvent(OWN_CLAN_MEMBERS_DATA_LOADED{});
    else
        nolv_assert("clan member not found");
}

bool WorldState::doesHaveRequestClan() const
{
    return data_.requestedClan.isSet();
}

OtherClanRecord WorldState::getRequestedClanData() const
{
    if (!doesHaveRequestClan())
        nolv_assert("invalid state");
    return data_.requestedClan.get();
}

void WorldState::setRequestedClan(OtherClanRecord clan)
{
    data_.requestedClan.set(std::move(clan));
}

void WorldState::resetRequestedClan()
{
    data_.requestedClan.clear();
}

int WorldState::getClanFactoryStartTime() const
{
    return data_.ownClan.get().factoryStartTime;
}

void WorldState::setClanFactroyStartTime(std::int64_t time)
{
    if (OwnClan* clan = clanToChange()) {
        // A start time that arrives without a clan is dropped, and no event is sent.
        clan->factoryStartTime = static_cast<int>(time);
        dispatchEvent(CLAN_FACTORY_TIME_CHANGED{});
    }
}

int WorldState::getClanFactoryEndTime() const
{
    constexpr float kSecondsPerHour = 3600;
    const data::GdClanProduct* product = catalogue().getClanProductByProviceCode(data_.ownClan.get().province);
    if (!product)
        return 0;
    // The perk's value is in hours. A value of 2 saves 7200 seconds, so an end at 50000 becomes
    // 42800.
    const float saved = getClanPerkCurrentValue(data::GD_PERK_TYPE::CLAN_FACTORY_TIME_REDUCTION) * kSecondsPerHour;
    return static_cast<int>(static_cast<float>(endOf(getClanFactoryStartTime(), product->productionTime)) - saved);
}

float WorldState::getClanPerkCurrentValue(data::GD_PERK_TYPE type) const
{
    const int clanLevel = getClanLevel();
    data::GdPerk best;
    for (const data::GdPerk& perk : catalogue().getPerks()) {
        // Picks the perk of this type with the highest level that the clan has reached, in
        // whatever order the catalogue lists them. With perks at levels 1, 3 and 5, a clan at
        // level 4 gets the one of level 3. If none fits, the value of a default-made perk is
        // returned.
        if (perk.type == type && perk.clanLevel > best.clanLevel && perk.clanLevel <= clanLevel)
            best = perk;
    }
    return static_cast<float>(best.value);
}

PerkResourceModifactionRecord WorldState::getPerkResourceModifactionRecordAndResetIt()
{
    // Reading empties the record, so bonuses that have been collected once are not reported again.
    return std::exchange(perkBonuses_, {});
}

} // namespace verdalune::gameplay
