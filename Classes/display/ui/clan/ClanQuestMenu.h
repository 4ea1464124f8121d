#pragma once

#include "display/Menu.h"

namespace verdalune::display::ui {

class ClanQuestStatus;
class QuestCard;

/// The clan's shared quest: its countdown and progress, the player's own share and every member's part in it. Leaders
/// and co-leaders start the quest here and claim its golden eggs.
class ClanQuestMenu : public Menu, private EventListener
{
public:
    bool init();

    void openMenu() override;

private:
    void buildIdleParts(Node& frame);
    void buildRunningParts(Node& frame);
    void buildClaimButton();
    void listen();

    void fetchShareOnce();
    void fetchParticipation() const;

    void updateBackground();
    void showPanels();
    void layOutContent();
    void setList();
    /// Whether there is still time to count.
    bool updatePerSec();

    void claimEggs();

    bool hasAskedForShare_ = false;

    ClanQuestStatus* status_ = nullptr;
    Node* startButton_ = nullptr;
    Node* greyStartButton_ = nullptr;
    Label* waitingLabel_ = nullptr;

    ScrollView* view_ = nullptr;
    Node* top_ = nullptr; ///< Hangs from the middle of the scrolling content's top edge.
    QuestCard* share_ = nullptr;
    Label* bottomTitle_ = nullptr;
    Node* eggNode_ = nullptr;
    Node* claimButton_ = nullptr;
    Label* eggCount_ = nullptr;
    Node* members_ = nullptr; ///< The list with its heading.
    Node* memberList_ = nullptr;
};

} // namespace verdalune::display::ui
