#pragma once

#include "display/Menu.h"

#include <array>

namespace verdalune::display::ui {

namespace kit {
class CountBadge;
class Frame;
class RowPopup;
class TabStrip;
} // namespace kit

/// The menu of the clan office. Below a summary of the player's clan, two side tabs choose between the received
/// products and the social page, which has tabs of its own. The friends and the leaderboard follow the world state; the
/// feed and the messages stay as they were when the farm was loaded.
class SocialMenu : public Menu, private EventListener
{
public:
    enum Page
    {
        SOCIAL_PAGE = 1,
        RECEIVED_PRODUCTS_PAGE,
    };

    enum Tab
    {
        FEED_TAB = 1,
        FRIENDS_TAB,
        LEADERBOARD_TAB,
        MESSAGES_TAB,
    };

    bool init();
    void openMenu() override;
    void closeMenu() override;

    /// Takes a `Page`; other numbers change nothing.
    void goToReceivedProductsTab(int page);
    /// Takes a `Tab`. The messages count as read once theirs has been chosen.
    void setActiveClanTab(int tab);

private:
    struct SideTab
    {
        Node* face = nullptr;
        Node* page = nullptr;
    };

    void addButtons(kit::Frame& frame);
    void addClanSummary(Node& frame);
    Node* addSocialPage(Node& frame);
    Node* addFriends(Node& page);
    Node* addLeaderboard(Node& page);
    void addSideTab(Page page, Node* content, const std::string& name, const std::string& icon, float top);
    void showPage(Page page);
    void markMessagesRead();

    std::array<SideTab, 2> sideTabs_;
    kit::TabStrip* tabs_ = nullptr;
    kit::CountBadge* unreadBadge_ = nullptr;
    kit::RowPopup* popup_ = nullptr;
    bool showsClan_ = false;
};

} // namespace verdalune::display::ui
