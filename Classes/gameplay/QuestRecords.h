#pragma once

#include <string>
#include <vector>

namespace verdalune::data {
enum class ACHIEVEMENT_TYPE;
}

/// The records of quests, daily missions and achievements.
namespace verdalune::gameplay::CommonDataTypes {

/// The story quest id once the story has ended.
inline constexpr int kNoStoryQuest = -1;
inline constexpr int kDailyMissionLevels = 3;

/// The currency of a gift. The server's item code is the value plus 1.
enum class DAILY_QUEST_GIFT_TYPE
{
    GOLD,
    IRON,
    STONE,
    RAINBOW,
    COIN,
    REPUTATION
};

/// The values are the server's.
enum class DailyQuestState
{
    NONE,
    OPEN,
    CLOSED
};

struct QuestItem
{
    std::string productId;
    int count = 0;

    bool operator==(const QuestItem&) const = default;
};

/// A quest of the order board.
struct CurrentQuest
{
    std::vector<QuestItem> items;
    int xpReward = 0;
    int coinReward = 0;
};

struct QuestSlot
{
    int slot = 0;
    CurrentQuest quest;
    int cooldownStartTime = 0; ///< 0 means no cool-down.
};

struct DailyQuest
{
    int expireTime = 0;
    int xpReward = 0;
    int coinReward = 0;
    DailyQuestState state = DailyQuestState::NONE;
    std::vector<QuestItem> items;
};

struct dailyMissionEntry
{
    int missionId = 0;
    int progress = 0; ///< How often the player did what the mission asks for.
    int claimedLevels = 0;
};

struct dailyMission
{
    int deadline = 0;
    std::vector<dailyMissionEntry> entries;
};

struct AchievementParamTrackRecord
{
    data::ACHIEVEMENT_TYPE type{};
    int value = 0;
};

} // namespace verdalune::gameplay::CommonDataTypes
