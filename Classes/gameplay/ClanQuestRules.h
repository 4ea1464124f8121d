#pragma once

/// Where the own clan's quest stands, for the screens that show it. Without a clan all of these are false or 0.
namespace verdalune::gameplay::clan_quest {

/// Leaders and co-leaders start the quest and claim its golden eggs.
bool isOfficer();
/// How many members must hand in their share for the claim.
int requiredSubmissions();
/// Whether the player may claim the golden eggs now. Such a quest keeps running past its end.
bool checkEggAvailable();
/// Whether the player has a share to hand in and the time to do so.
bool hasOpenShare();

} // namespace verdalune::gameplay::clan_quest
