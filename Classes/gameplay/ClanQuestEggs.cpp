/*
 * Judges from the player's role and the clan's quest record who leads clan quests and when the
 * eggs can be claimed.
 */
#include "gameplay/ClanQuestEggs.h"

#include "data/GameData.h"
#include "gameplay/WorldState.h"

namespace verdalune::gameplay {

bool leadsClanQuests()
{
    const WorldState& world = WorldState::getInstance();
    return world.hasClan() &&
           (world.getRoleInClan() == CLAN_MEMBER_ROLE::LEADER || world.getRoleInClan() == CLAN_MEMBER_ROLE::CO_LEADER);
}

bool areClanQuestEggsClaimable()
{
    if (!leadsClanQuests())
        return false;
    const OwnClan& clan = WorldState::getInstance().getClanData();
    const std::int64_t percentNeeded = data::GameData::getInstance().getClanQuestClaimPercentage();
    // Cross-multiplied, so nothing is rounded: at 70 percent of 9 members, 7 submissions pass (700
    // >= 630) and 6 do not. The member count is tested because 0 >= 0 would pass.
    return clan.questState == ClanQuestState::RUNNING && clan.memberCountAtQuestStart > 0 &&
           std::int64_t{100} * clan.questSubmissions >= percentNeeded * clan.memberCountAtQuestStart;
}

} // namespace verdalune::gameplay
