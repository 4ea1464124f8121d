#pragma once

// Changes of the quests on offer.
namespace verdalune::core::events::gameplay_events {

struct CURRENT_QUESTS_CHANGED
{};
struct DAILY_QUEST_CHANGED
{};

struct CurrentQuestSlotQuestChangedEvent
{
    int slotIndex = 0;
};

struct StoryQuestStartedEvent
{
    int storyQuestId = 0;
};

} // namespace verdalune::core::events::gameplay_events
