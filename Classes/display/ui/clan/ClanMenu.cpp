/*
 * Decides what the clan screen shows from two pieces of state: visited_, a copy of the clan being
 * visited, and isEditing_, which holds the form open. News of the own clan arrives through the
 * listeners and redraws the first tab, or just the corner buttons during a visit. showOwnClanData
 * ends a visit and runs the same handlers by hand, which catches up on news held back meanwhile.
 * The corner buttons are worked out afresh from the current state at each refresh.
 */
#include "display/ui/clan/ClanMenu.h"

#include "NolvAssert.h"
#include "core/events/ClanStateEvents.h"
#include "core/events/SocialStateEvents.h"
#include "display/ui/clan/ClanForm.h"
#include "display/ui/clan/ClanHeader.h"
#include "display/ui/clan/ClanList.h"
#include "display/ui/clan/ClanMemberList.h"
#include "display/ui/kit/RowPopup.h"
#include "display/ui/kit/TabStrip.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/ScrollView.h"
#include "gameplay/RuleContext.h"
#include "net/ServerBridge.h"

namespace verdalune::display::ui {
namespace {

using gameplay::rules::world;
using records::CLAN_MEMBERSHIP_MODE;

constexpr int kTabCount = 4;
// Counted from 0 as the tab strip does, whereas GoToTab counts from 1.
constexpr std::size_t kClanTab = 0;
constexpr const char* kCapacitySuffix = "/30";

} // namespace

void ClanMenu::openMenu()
{
    world().updateClanLeaderboard();
    world().updateWeeklyClanLeaderboard();
    if (world().hasClan())
        world().loadOwnClanMembmers();
    // The suggestions land in the same list as search results and come through a callback, while
    // the leaderboards are redrawn by the listeners set up in listen.
    net::ServerBridge::getInstance().getSuggestedClans(showSearchResults());
    Menu::openMenu();
}

void ClanMenu::closeMenu()
{
    Menu::closeMenu();
    // Without a clan the page is left alone, because endEdit would replace the founding form with
    // the clan page.
    if (world().hasClan())
        endEdit();
    popup_->close();
}

void ClanMenu::showOwnClanData()
{
    // This comes first because refreshCornerButtons, called further down either path, reads it.
    visited_.reset();
    if (!world().hasClan())
        return onClanLeft();
    onOwnClanDataUpdated();
    onClanMembersLoaded();
    members_->view().scrollToTop();
}

void ClanMenu::showOtherClanData(const records::otherClanVisitData& clan)
{
    // Keeps only the plain record, without the member list, which goes straight to members_ below.
    visited_ = static_cast<const records::OtherClanRecord&>(clan);
    // Were this left set, a later showOwnClanData would take the form for still open and skip
    // restoring the page and the tab title.
    isEditing_ = false;
    header_->show(clan);
    members_->show(clan.members, ClanMemberList::Whose::VISITED_CLAN);
    members_->view().scrollToTop();
    joinLabel_->setText(clan.membershipMode == CLAN_MEMBERSHIP_MODE::PUBLIC
                            ? kit::text("clan_menu_join_clan_button_label")
                            : kit::text("clan_menu_request_clan_button_label"));
    refreshCornerButtons();
    pages_->showPage(CLAN_PAGE);
    tabs_->setTitle(kClanTab, "clan_menu_first_tab_title_in_visit");
    GoToTab(1);
}

void ClanMenu::GoToTab(int number)
{
    // Numbers 1 to 4 become indexes 0 to 3. The check has to precede the cast, since 0 - 1 would
    // turn into a huge unsigned index.
    if (number < 1 || number > kTabCount)
        return nolv_assert("invalid tab number");
    popup_->close();
    tabs_->select(static_cast<std::size_t>(number - 1));
}

void ClanMenu::listen()
{
    // During a visit, news of the own clan only decides whether the visited one can be joined.
    const auto unlessVisiting = [this](void (ClanMenu::*handler)()) {
        // visited_ is tested when the event arrives, not when the listener is added, so one
        // registration serves both states.
        return [this, handler] { visited_ ? refreshCornerButtons() : (this->*handler)(); };
    };
    addListener<events::OWN_CLAN_DATA_UPDATED>(unlessVisiting(&ClanMenu::onOwnClanDataUpdated));
    addListener<events::OWN_CLAN_MEMBERS_DATA_LOADED>(unlessVisiting(&ClanMenu::onClanMembersLoaded));
    addListener<events::OWN_CLAN_MEMBERS_COUNT_CHANGED>(unlessVisiting(&ClanMenu::refreshHeader));
    addListener<events::CLAN_GODLEN_EGG_CHANGED>(unlessVisiting(&ClanMenu::refreshHeader));
    addListener<events::LEFT_CLAN>(unlessVisiting(&ClanMenu::onClanLeft));

    addListener<events::CLAN_LEADERBOARD_UPDATED>([this] { leaderboard_->show(world().getClanLeaderboard()); });
    addListener<events::WEEKLY_CLAN_LEADERBOARD_UPDATED>(
        [this] { weeklyLeaderboard_->show(world().getWeeklyClanLeaderboard()); });
}

void ClanMenu::onOwnClanDataUpdated()
{
    // During an edit the form and its title stay up, and only the header and the buttons follow
    // the new data.
    if (!isEditing_) {
        pages_->showPage(CLAN_PAGE);
        tabs_->setTitle(kClanTab, "clan_menu_first_tab_title_with_clan");
    }
    refreshHeader();
    refreshCornerButtons();
}

void ClanMenu::onClanMembersLoaded()
{
    members_->show(world().getClanMembers(), ClanMemberList::Whose::OWN_CLAN);
    refreshCornerButtons();
    form_->refreshLeaveButton();
}

void ClanMenu::onClanLeft()
{
    // If the clan is lost in the middle of an edit, clearing this lets the data of the next clan
    // open the clan page.
    isEditing_ = false;
    popup_->close();
    members_->show({}, ClanMemberList::Whose::OWN_CLAN);
    form_->startFounding();
    pages_->showPage(FORM_PAGE);
    tabs_->setTitle(kClanTab, "clan_menu_first_tab_title_without_clan");
    header_->showNoClan();
    refreshCornerButtons();
}

void ClanMenu::refreshHeader()
{
    if (world().hasClan())
        header_->show(world().getClanData(), kCapacitySuffix);
    form_->refreshLeaveButton();
}

void ClanMenu::refreshCornerButtons()
{
    // A visit hides both own-clan buttons, even for a leader. Otherwise the leader gets the edit
    // button and other members the leave button; the leader's way out is in the form.
    const bool showsOwnClan = !visited_ && world().hasClan();
    const bool isLeader = showsOwnClan && world().getRoleInClan() == records::CLAN_MEMBER_ROLE::LEADER;
    editButton_->setVisible(isLeader);
    leaveButton_->setVisible(showsOwnClan && !isLeader);
    joinButton_->setVisible(visited_.has_value());
    kit::setGrey(*joinButton_, !canJoinVisitedClan());
}

bool ClanMenu::canJoinVisitedClan() const
{
    // A private clan passes, because it can still be asked; only a confidential one is closed to
    // requests.
    return visited_ && !world().hasClan() && visited_->membershipMode != CLAN_MEMBERSHIP_MODE::CONFIDENTIAL;
}

void ClanMenu::goToEditClanMode()
{
    // While this is set, onOwnClanDataUpdated leaves the form page and the tab title in place.
    isEditing_ = true;
    GoToTab(1);
    tabs_->setTitle(kClanTab, "edit_can_tab_title");
    form_->startEditing(world().getClanData());
    pages_->showPage(FORM_PAGE);
}

// It can run with no edit in progress, as closeMenu calls it whenever the player has a clan.
void ClanMenu::endEdit()
{
    isEditing_ = false;
    pages_->showPage(CLAN_PAGE);
    // A visited clan keeps its title, which the next opening shows.
    if (!visited_)
        tabs_->setTitle(kClanTab, "my_clan_tab_title");
}

} // namespace verdalune::display::ui
