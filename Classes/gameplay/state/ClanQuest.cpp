/*
 * Keeps the own clan's quest, its state, time and submission count, along with each member's
 * participation. Server news comes in through small update methods, while the quest's content is
 * fetched in two steps, first the quest and then the participation. Updates that raise events
 * write the records first, so that listeners already read the new values.
 */
#include "gameplay/WorldState.h"

#include "core/events/ClanStateEvents.h"
#include "gameplay/state/Helpers.h"
#include "net/ServerBridge.h"

namespace verdalune::gameplay {

using namespace state;

using net::ServerBridge;

CLAN_QUEST_PARTICIPATION_STATE WorldState::getParticipationState(int playerId) const
{
    if (const ClanMember* member = findBy(data_.clanMembers, &ClanMember::playerId, playerId))
        return member->participation;
    nolv_assert("member not found");
    return CLAN_QUEST_PARTICIPATION_STATE::SUBMITTED;
}

// Raises no event itself; oneSubmittedClanQuest does that once its other records are written. For
// the own player the account flag follows even if the member list lacks that player. Only
// NOT_PARTICIPATING clears it, so SUBMITTED still counts as taking part.
void WorldState::setParticipationState(int playerId, CLAN_QUEST_PARTICIPATION_STATE state)
{
    for (ClanMember& member : data_.clanMembers) {
        if (member.playerId == playerId)
            member.participation = state;
    }
    if (playerId == ServerBridge::getInstance().getPlayerId())
        data_.account.partOfClanQuest = state != CLAN_QUEST_PARTICIPATION_STATE::NOT_PARTICIPATING;
}

const ClanQuest& WorldState::getClanQuest() const
{
    return data_.ownClan.get().quest;
}

void WorldState::updateClanQuestFromServer()
{
    // Participation is requested only after the quest has been stored and announced. Both
    // callbacks hold `this`, so the WorldState has to outlive the requests.
    const auto onLoaded = [this](const ClanQuest& quest) {
        if (!hasClan())
            return; // The player left while the answer was on its way.
        data_.ownClan.get().quest = quest;
        dispatchEvent(CLAN_QUEST_ITEMS_LOADED{});
        ServerBridge::getInstance().getClanQuestParticipation([this] {
            if (hasClan())
                dispatchEvent(PARTICIPATION_UPDATED{});
        });
    };
    // A failed request changes nothing: the quest stored before stays and no event is raised.
    ServerBridge::getInstance().getClanQuest(onLoaded, [] {});
}

void WorldState::ownClanQuestSubmitted()
{
    if (OwnClan* clan = clanToChange()) {
        clan->quest.items.clear();
        dispatchEvent(CLAN_QUEST_ITEMS_LOADED{});
    }
}

void WorldState::clanQuestStarted(std::int64_t expireTime)
{
    if (!hasClan())
        return; // Only the server starts a quest, and its word can arrive after the player left.
    OwnClan& clan = data_.ownClan.get();
    clan.questState = ClanQuestState::RUNNING;
    clan.questTime = static_cast<int>(expireTime);
    clan.questSubmissions = 0;
    // A snapshot, so that members who join or leave later do not alter the count the quest began
    // with.
    clan.memberCountAtQuestStart = clan.memberCount;
    updateClanQuestFromServer();
    dispatchEvent(CLAN_QUEST_STATE_UPDATED{});
}

void WorldState::setClanQuestExpireTime(std::int64_t time)
{
    if (OwnClan* clan = clanToChange()) {
        clan->questTime = static_cast<int>(time);
        dispatchEvent(CLAN_QUEST_STATE_UPDATED{});
    }
}

void WorldState::clanQuestCoolDown()
{
    if (OwnClan* clan = clanToChange()) {
        clan->questState = ClanQuestState::COOLING_DOWN;
        // The same field holds the expiry while the quest runs and the end of the wait here: at
        // 1000 with a cooldown of 600 it becomes 1600.
        clan->questTime = static_cast<int>(now() + catalogue().getClanQuestCooldownTime());
        dispatchEvent(CLAN_QUEST_STATE_UPDATED{});
    }
}

void WorldState::resetClanQuest()
{
    if (OwnClan* clan = clanToChange()) {
        clan->questState = ClanQuestState::NONE;
        dispatchEvent(CLAN_QUEST_STATE_UPDATED{});
    }
}

void WorldState::oneSubmittedClanQuest(int playerId)
{
    OwnClan* clan = clanToChange();
    if (!clan)
        return;
    // Counts calls, not distinct players, so this must run once for each submission.
    ++clan->questSubmissions;
    setParticipationState(playerId, CLAN_QUEST_PARTICIPATION_STATE::SUBMITTED);
    dispatchEvent(CLAN_QUEST_STATE_UPDATED{});
    dispatchEvent(core::events::gameplay_messages::MEMBER_SUBMITTED_CLAN_QUEST{});
    dispatchEvent(PARTICIPATION_UPDATED{});
}

void WorldState::setClanQuest(ClanQuest quest)
{
    nolv_assert("obsolete function");
    if (!hasClan())
        return nolv_assert("invlaid state");
    data_.ownClan.get().quest = std::move(quest);
}

} // namespace verdalune::gameplay
