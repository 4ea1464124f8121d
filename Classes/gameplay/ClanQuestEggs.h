#pragma once

namespace verdalune::gameplay {

/// Whether the player is the leader or a co-leader of a clan, and so starts its quests and claims their eggs.
bool leadsClanQuests();

/// Whether the player may claim the golden eggs of the running clan quest. Such a quest outlasts its end time.
bool areClanQuestEggsClaimable();

} // namespace verdalune::gameplay
