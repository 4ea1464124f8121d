#pragma once

#include "display/Shorthands.h"
#include "gameplay/ClanRecords.h"

namespace engine {
class EditBox;
}

namespace verdalune::core::events::gameplay_messages {
struct AddMessageToChatMenu;
}

namespace verdalune::display::ui {

namespace kit {
class CountBadge;
}

class ChatList;
class DonationRequestButton;

/// The clan chat: a panel that slides in from the right edge of the screen by its own handle. It merges the history,
/// the live messages and the open requests into one list, sends the player's lines and counts what is unread. The
/// origin is the panel's bottom-right corner.
class ClanChatMenu : public Node, private EventListener
{
public:
    bool init();

    void openMenu();
    void closeMenu();

private:
    using Entry = records::clanChatEntry;

    void buildLineEditor();
    void buildHandle();
    void buildHeartbeatMark();
    void takeTouches();
    void listenToClan();
    void slide(engine::Action motion, engine::Action closeIconFade);

    void sendMessage();
    void onAddMessageToChatMenu(const messages::AddMessageToChatMenu& message);
    void onDonationClaimed(int slotId);
    void startAfresh();

    void loadHistory();
    void loadChatHistory(std::vector<Entry> entries);
    int findOfflineMessages() const;
    void showUnreadCount();

    engine::EditBox* editBox_ = nullptr;
    Node* closeIcon_ = nullptr;
    kit::CountBadge* unreadBadge_ = nullptr;
    ChatList* list_ = nullptr;
    DonationRequestButton* requestButton_ = nullptr;

    /// From the end of the slide in to the end of the slide out.
    bool isOpen_ = false;
    /// Only while the panel stands still.
    bool isInteractive_ = false;
    bool hasAskedForHistory_ = false;
    /// Grows with each change of clan, which makes the answers still on their way worthless.
    int membership_ = 0;
    /// The open requests, kept from their own answer until the history has come too.
    std::optional<std::vector<Entry>> pendingRequests_;
    /// How much of the history was new to the player.
    int offlineCount_ = 0;
};

} // namespace verdalune::display::ui
