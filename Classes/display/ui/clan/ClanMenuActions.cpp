// What the clan menu does to members and to other clans.

#include "display/ui/clan/ClanMenu.h"

#include "core/events/MenuMessages.h"
#include "core/events/ViewMessages.h"
#include "core/events/VisitMessages.h"
#include "data/Search.h"
#include "display/ui/clan/ClanList.h"
#include "display/ui/clan/ClanListEntry.h"
#include "display/ui/clan/ClanMemberList.h"
#include "display/ui/kit/PlayerEntries.h"
#include "display/ui/kit/Text.h"
#include "gameplay/Gameplay.h"
#include "gameplay/RuleContext.h"
#include "net/ServerBridge.h"

namespace verdalune::display::ui {
namespace {

using gameplay::Gameplay;
using gameplay::rules::world;
using net::ServerBridge;
using records::CLAN_MEMBER_ROLE;
using records::CLAN_MEMBERSHIP_MODE;
using Entry = kit::RowPopup::Entry;
using enum CLAN_MEMBER_ROLE;

constexpr float kMemberPopupWidth = 200;
constexpr float kClanPopupWidth = 150;
// One more than the tap slop of 50 in ClanMemberList's layout, so movement that still counts as a
// tap stays below it.
constexpr float kScrollThatClosesPopup = 51;
// Compared with the string's size in bytes, not letters: in UTF-8, two letters of two bytes each
// are enough, while three ASCII letters are not.
constexpr std::size_t kShortestPhraseBytes = 4;

/// A role that the player may give to a member.
struct RoleChange
{
    CLAN_MEMBER_ROLE by;
    CLAN_MEMBER_ROLE from;
    CLAN_MEMBER_ROLE to;
    const char* labelId;
};

// Looked up by the player's role and the member's present role, with matches offered in this
// order. A leader who taps a MEMBER gets two entries, to CO_LEADER and then to OLD_MEMBER; a
// co-leader gets just the second. A pair of roles that is absent here offers no change. Handing
// over leadership is not in the table, because it has to go through a question first.
constexpr RoleChange kRoleChanges[] = {
    {LEADER, CO_LEADER, OLD_MEMBER, "clan_menu_demote_to_old_member_button_label"},
    {LEADER, CO_LEADER, MEMBER, "clan_menu_demote_to_new_member_button_label"},
    {LEADER, OLD_MEMBER, CO_LEADER, "clan_menu_promote_to_assistant_button_label"},
    {LEADER, OLD_MEMBER, MEMBER, "clan_menu_demote_to_new_member_button_label"},
    {LEADER, MEMBER, CO_LEADER, "clan_menu_promote_to_assistant_button_label"},
    {LEADER, MEMBER, OLD_MEMBER, "clan_menu_promote_to_old_member_button_label"},
    {CO_LEADER, OLD_MEMBER, MEMBER, "clan_menu_demote_to_new_member_button_label"},
    {CO_LEADER, MEMBER, OLD_MEMBER, "clan_menu_promote_to_old_member_button_label"},
};

// Gives null when the player is not among the own clan's members. The popup's callbacks keep the
// player id and look the member up again, since the list can change before they run.
const records::ClanMember* findMember(std::int64_t playerId)
{
    return data::findBy(world().getClanMembers(), &records::ClanMember::playerId, playerId);
}

/// Asked again when an entry runs: the member may have left, or either role changed, while the popup was open.
bool outranks(std::int64_t playerId)
{
    const records::ClanMember* member = findMember(playerId);
    if (!member)
        return false;
    const CLAN_MEMBER_ROLE own = world().getRoleInClan();
    // The comparison relies on the enum's order, with the ranks below CO_LEADER having greater
    // values. A co-leader therefore passes for an OLD_MEMBER but not for another co-leader.
    return own == LEADER || (own == CO_LEADER && member->role > CO_LEADER);
}

// The new role is fixed when the popup is built; the right to give it is checked when the returned
// function runs, and if that fails nothing is sent.
std::function<void()> giveRole(std::int64_t playerId, CLAN_MEMBER_ROLE role)
{
    return [playerId, role] {
        if (outranks(playerId))
            Gameplay::getInstance().chageClanMemberRole(playerId, role);
    };
}

// Adds the entries in a fixed order: handing over leadership, the role changes from the table,
// then the kick. A player who does not outrank the member adds none, which leaves the popup with
// its visit entry.
void addOfficerEntries(std::vector<Entry>& entries, std::int64_t playerId)
{
    const records::ClanMember* member = data::required(findMember(playerId), "member not found");
    if (!member || !outranks(playerId))
        return;

    const CLAN_MEMBER_ROLE own = world().getRoleInClan();
    // The role is given from the dialog's yes, so the check inside giveRole happens after the
    // answer and not when the question is put. Answering no does nothing.
    const auto askToHandOver = [playerId] {
        dispatchEvent(messages::ShowYesNoDialogMessage{kit::rawText("ask_to_promote_to_leader"),
                                                       giveRole(playerId, LEADER), [] {}});
    };
    if (own == LEADER)
        entries.push_back({"clan_menu_promote_to_leader_button_label", askToHandOver});
    for (const RoleChange& change : kRoleChanges) {
        if (change.by == own && change.from == member->role)
            entries.push_back({change.labelId, giveRole(playerId, change.to)});
    }
    const auto kick = [playerId] {
        if (outranks(playerId))
            Gameplay::getInstance().kickClanMember(playerId);
    };
    entries.push_back({.labelId = "clan_menu_kick_member_button_label", .action = kick, .needsSecondTap = true});
}

// The callbacks hold copies of the position and the mode and nothing of the menu, so an answer can
// still be shown after the menu has closed.
void sendJoinRequest(Vec2 textPosition, int clanId, const std::string& clanName, CLAN_MEMBERSHIP_MODE mode)
{
    // The earlier request may have been granted while the player was deciding.
    if (world().hasClan())
        return;
    const auto onSent = [textPosition, mode] {
        // A public clan takes the player in at once, so success means having joined; in any other
        // mode it means that the request is on its way.
        const bool hasJoined = mode == CLAN_MEMBERSHIP_MODE::PUBLIC;
        kit::flash(hasJoined ? kit::rawText("clan_joined_message") : kit::rawText("clan_join_request_sent"),
                   textPosition);
    };
    const auto onRefused = [textPosition](int reason) {
        if (reason == net::kClanIsFull)
            kit::flash(kit::rawText("clan_cap_reached"), textPosition);
    };
    Gameplay::getInstance().sendClanMembershipRequest(clanId, clanName, mode, onSent, onRefused);
}

} // namespace

void ClanMenu::onMemberAvatarTouch(const Node& row, std::int64_t playerId)
{
    std::vector<Entry> entries{kit::visitEntry(playerId)};
    // Officer entries act on the own clan's members, so a visited clan's member gets the visit
    // entry alone.
    if (!visited_)
        addOfficerEntries(entries, playerId);
    popup_->open(row, entries, kMemberPopupWidth, kit::RowPopup::Arrow::LEFT);
    popup_->closeWhenScrolled(members_->view(), kScrollThatClosesPopup);
}

void ClanMenu::onClanRowTouch(const ClanListEntry& row, bool showsGreyJoin)
{
    // The id, mode and name are copied out of the row, because the next ClanList::show removes it
    // while the popup's actions may still be waiting.
    const int id = row.getId();
    const CLAN_MEMBERSHIP_MODE mode = row.getMemberShipMode();
    std::vector<Entry> entries{kit::visitClanEntry(id)};

    const bool mayJoin = !world().hasClan();
    // A player without a clan gets the join entry for public and private clans. One who has a clan
    // gets it only if showsGreyJoin is set, and then with mayJoin false. A confidential clan has
    // no such entry in either case.
    if (mode != CLAN_MEMBERSHIP_MODE::CONFIDENTIAL && (mayJoin || showsGreyJoin)) {
        const auto join = [this, id, name = row.getName(), mode] {
            // The popup's centre is read at the tap, when the popup has been placed, and not while
            // the entries are being built.
            sendJoinRequestButtonHanler(kit::centreOf(*popup_), id, name, mode);
        };
        const bool isPublic = mode == CLAN_MEMBERSHIP_MODE::PUBLIC;
        entries.push_back(
            {isPublic ? "clan_menu_join_clan_button_label" : "clan_menu_request_clan_button_label", join, mayJoin});
    }
    popup_->open(row, entries, kClanPopupWidth, kit::RowPopup::Arrow::RIGHT);
}

void ClanMenu::sendJoinRequestButtonHanler(Vec2 textPosition, int clanId, const std::string& clanName,
                                           CLAN_MEMBERSHIP_MODE mode)
{
    // Capturing by value copies the clan's name as well, although it came in as a reference, so
    // the request can wait for the dialog's answer.
    const auto send = [=] { sendJoinRequest(textPosition, clanId, clanName, mode); };
    // A player with a request already pending is asked first, and the dialog names the clan of
    // that earlier request. Otherwise the new one goes out directly.
    if (world().doesHaveRequestClan())
        dispatchEvent(messages::ShowClanSendRequestConfirmPopup{world().getRequestedClanData().name, send, [] {}});
    else
        send();
}

void ClanMenu::doSearch(const std::string& phrase)
{
    // A shorter phrase sends nothing and leaves the present results on show.
    if (phrase.size() >= kShortestPhraseBytes)
        ServerBridge::getInstance().searchClanByName(phrase, showSearchResults());
}

std::function<void(const std::vector<records::OtherClanRecord>&)> ClanMenu::showSearchResults() const
{
    // The callback holds the list weakly and does not capture the menu; once the list is gone, the
    // answer is dropped.
    return [list = WeakRef<ClanList>(searchResults_)](const std::vector<records::OtherClanRecord>& clans) {
        if (list)
            list->show(clans);
    };
}

} // namespace verdalune::display::ui
