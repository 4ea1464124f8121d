#pragma once

#include "display/Menu.h"

namespace verdalune::display::ui {

namespace kit {
class TabStrip;
}
class ClanQuestTab;
class CurrentQuestSlot;
class DailyQuestTab;

/// The order board of the town hall. Its tabs, from the right: the story quest with the villagers' orders, the daily
/// quest, the global quest, which is not available yet, and the clan quest.
class QuestMenu : public Menu, private EventListener
{
public:
    bool init();

    void openMenu() override;
    void closeMenu() override;
    /// Tabs count from 1.
    void setActiveTab(int tab);

private:
    Node* buildOrderList();
    void buildTabs(Node& frame, Node* orderList);
    /// Tells the player why, when the answer is no.
    Vec2 onBoard(const std::string& raw, Vec2 point) const;
    bool mayEnterTab(int tab) const;
    /// Gives every quest slot of the world state a row.
    void onGameLoaded();
    void onCloseQuestMenuMessage();

    kit::TabStrip* tabs_ = nullptr;
    ScrollView* list_ = nullptr;
    CurrentQuestSlot* storyRow_ = nullptr;
    std::vector<CurrentQuestSlot*> timedRows_;
    DailyQuestTab* dailyTab_ = nullptr;
    ClanQuestTab* clanTab_ = nullptr;
};

} // namespace verdalune::display::ui
