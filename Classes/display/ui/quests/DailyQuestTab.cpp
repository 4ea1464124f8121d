/*
 * Runs the tab with the order of the day, from the request through the countdown to the
 * submission. DAILY_QUEST_CHANGED releases the card and redraws the tab; an open quest is shown
 * and its countdown started, any other state hides it. Each tick rewrites the time left, and at
 * expiry the tick stops the timer and, if online, requests an update.
 */
#include "display/ui/quests/DailyQuestTab.h"

#include "core/Config.h"
#include "core/events/QuestStateEvents.h"
#include "display/ui/kit/Resources.h"
#include "display/ui/quests/QuestCard.h"
#include "gameplay/Gameplay.h"
#include "gameplay/MechanicCheck.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui {
namespace {

using gameplay::WorldState;
using records::DailyQuestState;

constexpr const char* kCountdown = "countdown";

/// The login does not bring the daily quest; it is first asked for when the tab is chosen.
bool isAwaited()
{
    return WorldState::getInstance().getCurrentDailyQuest().state == DailyQuestState::NONE &&
           core::Config::getInstance().online;
}

} // namespace

DailyQuestTab::DailyQuestTab() : QuestPanel("daily_quest_submit_button", 30, 18)
{
    // The card was locked by submit(); the lock must go before the redraw offers the next order.
    addListener<events::DAILY_QUEST_CHANGED>([this] {
        card().setLocked(false);
        onDailyQuestChanged();
    });
}

void DailyQuestTab::onDailyQuestChanged()
{
    const records::DailyQuest& quest = WorldState::getInstance().getCurrentDailyQuest();
    const bool isOpen = quest.state == DailyQuestState::OPEN;
    setNotice(isOpen ? "" : kit::text("daily_quest_done"));
    setTimerTitle(isOpen ? kit::text("clan_quest_active_timer_label") : "");
    if (!isOpen)
        return hideQuest();
    showQuest(quest.items, quest.coinReward, quest.xpReward);
    startCountdown();
}

void DailyQuestTab::startCountdown()
{
    showTimeLeft(WorldState::getInstance().getCurrentDailyQuest().expireTime);
    timers().every(kCountdown, 1, [this] { updateDailyQuestPerSec(); });
    // If the quest has yet to be fetched, the first tick is run at once instead of a second later.
    if (isAwaited())
        updateDailyQuestPerSec();
}

void DailyQuestTab::stopCountdown()
{
    timers().cancel(kCountdown);
}

void DailyQuestTab::submit(Vec2 button)
{
    if (gameplay::MechanicCheck::getInstance().checkSumbitDailyQuest() != gameplay::MECHANIC_CHECK_RESULT::VALID)
        return;
    const kit::ResourceFlow flow{button, kit::ResourceFlow::Perks::SHOWN};
    // Keeps a second tap from submitting the order again before the answer is in.
    card().setLocked(true);
    gameplay::Gameplay::getInstance().sumbitDailyQuest();
}

void DailyQuestTab::updateDailyQuestPerSec()
{
    WorldState& world = WorldState::getInstance();
    const records::DailyQuest& quest = world.getCurrentDailyQuest();
    // For a closed quest the test stops before showTimeLeft(), so the tick neither redraws the
    // time nor sends a request.
    if (quest.state == DailyQuestState::CLOSED || showTimeLeft(quest.expireTime) > 0)
        return;
    // Stopped before the request, or each later tick would send another. An open quest starts the
    // timer again through onDailyQuestChanged().
    stopCountdown();
    if (core::Config::getInstance().online)
        world.updateDailyQuestFromServer();
}

} // namespace verdalune::display::ui
