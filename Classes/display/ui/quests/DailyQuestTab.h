#pragma once

#include "display/ui/quests/QuestPanel.h"

namespace verdalune::display::ui {

/// The quest menu's tab with the one order of the day. When the order expires it asks the server for the next.
class DailyQuestTab : public QuestPanel, private EventListener
{
public:
    DailyQuestTab();

    void onDailyQuestChanged();
    void startCountdown();
    void stopCountdown();

private:
    void submit(Vec2 button) override;
    void updateDailyQuestPerSec();
};

} // namespace verdalune::display::ui
