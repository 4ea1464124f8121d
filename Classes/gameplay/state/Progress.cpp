/*
 * Records the player's achievements, avatar parts and daily missions, and tells which special
 * offer is running. Counters and claimed ids live in data_, while the catalogue supplies the
 * levels, parts and packages they refer to. Achievement counters and avatar changes dispatch
 * events; daily mission counts do not, and return the updated entry to the caller instead.
 */
#include "gameplay/WorldState.h"

#include "core/events/ResourceEvents.h"
#include "gameplay/events/RewardEvents.h"
#include "gameplay/state/Helpers.h"

namespace verdalune::gameplay {

using namespace state;

namespace {

/// Raises one of the counts of a mission and gives the entry, which is empty for an unknown mission.
dailyMissionEntry countUp(dailyMission& missions, int missionId, int dailyMissionEntry::*count)
{
    // The member pointer chooses the count, so progress and claimed levels are raised by the same
    // code.
    dailyMissionEntry* entry = findBy(missions.entries, &dailyMissionEntry::missionId, missionId);
    if (entry)
        ++(entry->*count);
    return orEmpty(entry);
}

int claimedLevels(const dailyMission& missions, int missionId)
{
    return orEmpty(findBy(missions.entries, &dailyMissionEntry::missionId, missionId)).claimedLevels;
}

} // namespace

int WorldState::getAchievementParamCurrentValue(data::ACHIEVEMENT_TYPE type) const
{
    return orEmpty(findBy(data_.achievementProgress, &AchievementParamTrackRecord::type, type)).value;
}

void WorldState::setAchievementParamValue(data::ACHIEVEMENT_TYPE type, int value)
{
    // Being optional, it tells a missing counter from one that stands at 0; with a plain 0 a
    // second record would be added for the same type. The event reports a missing counter's old
    // value as 0.
    std::optional<int> previous;
    for (AchievementParamTrackRecord& counter : data_.achievementProgress) {
        if (counter.type == type)
            previous = std::exchange(counter.value, value);
    }
    if (!previous)
        data_.achievementProgress.push_back({type, value});
    dispatchEvent(AchievementParamValueChangedEvent{type, previous.value_or(0), value});
}

void WorldState::addAchievementToUnlockedList(int levelId)
{
    if (isAchievemneClaimed(levelId))
        nolv_assert("achievemnet is already in unlocked list");
    data_.claimedAchievements.push_back(levelId);
}

bool WorldState::isAchievemneClaimed(int levelId) const
{
    return contains(data_.claimedAchievements, levelId);
}

std::vector<int> WorldState::getCurrentAchievementsIds() const
{
    std::vector<int> ids;
    for (const data::GdAchievement& achievement : catalogue().getAchievements()) {
        // Without levels there is nothing to show, and back() below needs at least one.
        if (achievement.levels.empty())
            continue;
        // Takes the first unclaimed level in catalogue order, or the last level once all are
        // claimed: of levels 11, 12 and 13 with 11 claimed it gives 12, and with all three claimed
        // 13.
        const auto* open =
            findIf(achievement.levels, [this](const auto& level) { return !isAchievemneClaimed(level.id); });
        ids.push_back(open ? open->id : achievement.levels.back().id);
    }
    return ids;
}

void WorldState::unlockAvatarPart(int partId)
{
    data_.ownedAvatarParts.push_back(partId);
}

bool WorldState::isAvatarPartUnlocked(int partId) const
{
    if (contains(data_.ownedAvatarParts, partId))
        return true;
    const data::AvatarPart* part = catalogue().getAvatarPart(partId);
    // Free parts count as unlocked without being listed as owned. An id unknown to the catalogue
    // is locked unless it is owned.
    return part && part->obtainKind == data::AvatarObtainKind::FREE;
}

void WorldState::setAvatarPart(int partId)
{
    const data::AvatarPart* part = catalogue().getAvatarPart(partId);
    // An unknown part leaves the avatar unchanged and sends no event.
    if (!part)
        return;
    Avatar& avatar = data_.account.avatar;
    switch (part->type) {
    case data::AVATAR_PART_TYPE::PATTERN: avatar.backgroundId = partId; break;
    case data::AVATAR_PART_TYPE::STICKER: avatar.foregroundId = partId; break;
    case data::AVATAR_PART_TYPE::COLOR: avatar.colorId = partId; break;
    }
    dispatchEvent(PLAYER_AVATAR_CHANGED{});
}

void WorldState::setNewDailyMission(dailyMission missions)
{
    data_.missions = std::move(missions);
}

dailyMissionEntry WorldState::dailyMissionAccompleshed(int missionId)
{
    return countUp(data_.missions, missionId, &dailyMissionEntry::progress);
}

dailyMissionEntry WorldState::dailyMissionClaimed(int missionId)
{
    return countUp(data_.missions, missionId, &dailyMissionEntry::claimedLevels);
}

bool WorldState::isDailyMissionClaimed(int missionId) const
{
    return claimedLevels(data_.missions, missionId) == kDailyMissionLevels;
}

data::GdDailyMissionLevel WorldState::findDailyMissionLevel(int missionId) const
{
    const int claimed = claimedLevels(data_.missions, missionId);
    // The number of claimed levels doubles as the index of the next one: one claimed level gives
    // index 1, the second level. When the mission is fully claimed, the index steps back so that
    // the last level is still returned.
    const int index = claimed == kDailyMissionLevels ? claimed - 1 : claimed;
    const data::GdDailyMission mission = catalogue().getDailyMission(missionId);
    // Also catches a mission that has fewer levels in the catalogue than have been claimed.
    if (index >= 0 && index < std::ssize(mission.levels))
        return mission.levels[index];
    nolv_assert("invalid daily mission level");
    return {};
}

const data::SpecialOfferPackage* WorldState::getCurrentSpecialOfferPackage() const
{
    const auto& account = data_.account;
    // The offer is still valid at its exact end time. An expired one is not cleared from the
    // account, just no longer returned.
    if (account.specialOfferId == WorldStateData::kNoSpecialOffer || account.specialOfferEndTime < now())
        return nullptr;
    return findBy(catalogue().getSpecialOfferPackages(), &data::SpecialOfferPackage::id, account.specialOfferId);
}

} // namespace verdalune::gameplay
