#pragma once

#include "display/Menu.h"
#include "gameplay/ClanRecords.h"

namespace engine {
class PageView;
}

namespace verdalune::display::ui {

namespace kit {
class Frame;
class RowPopup;
class TabStrip;
} // namespace kit

class ClanForm;
class ClanHeader;
class ClanList;
class ClanListEntry;
class ClanMemberList;

/// The clan screen. Its first tab shows the own clan, a visited one, or the form that founds or edits a clan; the
/// second searches for clans, and the last two are the leaderboard and the week's leaderboard.
class ClanMenu : public Menu, private EventListener
{
public:
    bool init();

    /// Asks the server for all lists anew. The tab last shown stays selected.
    void openMenu() override;
    void closeMenu() override;

    void showOwnClanData();
    void showOtherClanData(const records::otherClanVisitData& clan);
    /// Tabs are numbered from 1.
    void GoToTab(int number);

private:
    enum Page
    {
        CHOOSER_PAGE,
        FORM_PAGE,
        CLAN_PAGE,
        PAGE_COUNT,
    };

    // Building, in ClanMenuLayout.cpp
    Node* initFirstTab(Node& content);
    Node* initSecondTab(Node& content);
    ClanList* addLeaderboard(Node& content);
    void addCornerButtons(kit::Frame& frame);

    // What the first tab shows
    void listen();
    void onOwnClanDataUpdated();
    void onClanMembersLoaded();
    void onClanLeft();
    void refreshHeader();
    void refreshCornerButtons();
    bool canJoinVisitedClan() const;
    void goToEditClanMode();
    void endEdit();

    // Acting on members and clans, in ClanMenuActions.cpp
    void onMemberAvatarTouch(const Node& row, std::int64_t playerId);
    void onClanRowTouch(const ClanListEntry& row, bool showsGreyJoin);
    static void sendJoinRequestButtonHanler(Vec2 textPosition, int clanId, const std::string& clanName,
                                            records::CLAN_MEMBERSHIP_MODE mode);
    void doSearch(const std::string& phrase);
    /// A callback for the server's list, which may come after the menu has gone.
    std::function<void(const std::vector<records::OtherClanRecord>&)> showSearchResults() const;

    /// The clan on the first tab, unless that is the player's own.
    std::optional<records::OtherClanRecord> visited_;
    bool isEditing_ = false;

    ClanHeader* header_ = nullptr;
    kit::TabStrip* tabs_ = nullptr;
    engine::PageView* pages_ = nullptr;
    ClanForm* form_ = nullptr;
    ClanMemberList* members_ = nullptr;
    ClanList* searchResults_ = nullptr;
    ClanList* leaderboard_ = nullptr;
    ClanList* weeklyLeaderboard_ = nullptr;
    Node* editButton_ = nullptr;
    Node* leaveButton_ = nullptr;
    Node* joinButton_ = nullptr;
    Label* joinLabel_ = nullptr;
    kit::RowPopup* popup_ = nullptr;
};

} // namespace verdalune::display::ui
