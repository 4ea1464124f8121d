/*
 * Answers questions about the clan's quest from the world state and the catalogue, storing
 * nothing.
 */
#include "gameplay/ClanQuestRules.h"

#include "gameplay/RuleContext.h"

namespace verdalune::gameplay::clan_quest {

using namespace rules;

namespace {

bool isRunning()
{
    return world().hasClan() && world().getClanData().questState == ClanQuestState::Running;
}

} // namespace

bool isOfficer()
{
    // Relies on the order of the roles, in which LEADER and CO_LEADER come first.
    return world().hasClan() && world().getRoleInClan() <= CLAN_MEMBER_ROLE::CO_LEADER;
}

int requiredSubmissions()
{
    if (!world().hasClan())
        return 0;
    const std::int64_t members = world().getClanData().memberCountAtQuestStart;
    // Adding 99 rounds up: 70 percent of 9 members is 630, and 729 / 100 gives 7.
    return static_cast<int>((members * catalogue().getClanQuestClaimPercentage() + 99) / 100);
}

bool checkEggAvailable()
{
    if (!isRunning() || !isOfficer())
        return false;
    const OwnClan& clan = world().getClanData();
    // With no members the required number is 0, which any count would meet, hence the first test.
    return clan.memberCountAtQuestStart > 0 && clan.questSubmissions >= requiredSubmissions();
}

bool hasOpenShare()
{
    // The time is the quest's expiry only while it runs, so isRunning() has to hold too.
    return isRunning() && !world().getClanQuest().items.empty() && now() < world().getClanData().questTime;
}

} // namespace verdalune::gameplay::clan_quest
