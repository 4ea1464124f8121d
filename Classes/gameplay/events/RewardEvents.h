#pragma once

#include "gameplay/QuestRecords.h"

// Gifts that the server granted, and progress toward achievements.
namespace verdalune::core::events::gameplay_events {

struct DailyQuestRewardReceived
{
    int amount = 0;
    gameplay::CommonDataTypes::DAILY_QUEST_GIFT_TYPE giftType{};
};

struct GiftCodeRewardReceivedEvent
{
    int amount = 0;
    gameplay::CommonDataTypes::DAILY_QUEST_GIFT_TYPE giftType{};
};

/// The reward for a watched advert.
struct AdViewRewardReceived
{
    int amount = 0;
    gameplay::CommonDataTypes::DAILY_QUEST_GIFT_TYPE resourceType{};
};

/// The reward for rating the game.
struct rateRewardReceived
{
    int amount = 0;
    gameplay::CommonDataTypes::DAILY_QUEST_GIFT_TYPE resourceType{};
};

struct AchievementParamValueChangedEvent
{
    data::ACHIEVEMENT_TYPE type{};
    int oldValue = 0;
    int newValue = 0;
};

} // namespace verdalune::core::events::gameplay_events
