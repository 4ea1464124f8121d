#pragma once

#include "display/ui/quests/QuestPanel.h"

namespace verdalune::display::ui {

/// The quest menu's tab with the player's share of the clan quest, the start button for the clan's leaders and the way
/// to the clan quest menu. Its countdown ends a quest or a cool-down whose time is up.
class ClanQuestTab : public QuestPanel, private EventListener
{
public:
    /// `closeMenu` closes the menu that the tab lies in.
    explicit ClanQuestTab(std::function<void()> closeMenu);

    // Without a clan these do nothing.

    /// Shows the clan quest as it is now.
    void updateClanQuest();
    /// The same, after asking for the player's share if a running quest has none.
    void fetchShare();
    /// Asks for the quest's state if none is known to run, since the login does not tell it.
    void fetchClan();

private:
    Node* addButton(const std::string& picture, const std::string& text, Vec2 position);
    void submit(Vec2 button) override;
    void updateClanQuestPerSec();

    Node* startButton_;
    Node* greyStartButton_;
    Node* detailsButton_;
};

} // namespace verdalune::display::ui
