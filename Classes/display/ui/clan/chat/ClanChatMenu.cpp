/*
 * Runs the clan chat panel, which slides in from the right edge of the screen, and feeds its
 * ChatList from clan events and from the server. The first opening in a clan fetches the open
 * requests, then the chat history, and hands both to the list together. The badge adds what the
 * history held beyond the last read time to a stored count of rows that came while the panel was
 * closed. Joining or leaving a clan runs startAfresh, which also makes replies still on their way
 * void.
 */
#include "display/ui/clan/chat/ClanChatMenu.h"

#include "core/events/ActionEvents.h"
#include "core/events/ClanStateEvents.h"
#include "core/events/ServerEvents.h"
#include "data/GameData.h"
#include "display/ui/clan/chat/ChatList.h"
#include "display/ui/clan/chat/DonationRequestButton.h"
#include "display/ui/kit/Gauges.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/widgets/EditBox.h"
#include "gameplay/WorldState.h"
#include "gameplay/events/ClanChatMessages.h"
#include "net/ServerBridge.h"
#include "net/SocketConnectionManager.h"
#include "utils/JsonWriter.h"
#include "utils/commonutils.h"

#include <cstdlib>

namespace verdalune::display::ui {
namespace {

using engine::KeyValueStore;
using gameplay::WorldState;
using net::ServerBridge;
using records::CLAN_MEMBER_ROLE;
using utils::commonutils::getTimeStamp;
using Kind = ChatList::Kind;

constexpr Size kPanelSize{350, 640};
constexpr Size kInnerFrameSize{320, 470};
constexpr Size kEditBoxSize{250, 50};
constexpr Vec2 kEditBoxCorner{-270, 620};
constexpr Vec2 kSendButtonCorner{-330, 620};
constexpr Vec2 kHandlePosition{-345, 320};
constexpr Vec2 kCloseIconCorner{13, 47};
constexpr Vec2 kRequestButtonCorner{-330, 77};
constexpr Vec2 kHeartbeatPosition{-12, 628};

constexpr float kSlideSeconds = 0.2f;
constexpr int kSlideTag = 1;

constexpr const char* kUnreadCountKey = "clan_chat_notification";
constexpr const char* kLastReadKey = "last_message_time";

/// At a rate of 1 the panel keeps one speed all the way.
engine::Ease slideCurve()
{
    return ease::in(1);
}

Vec2 openPosition()
{
    // The panel's origin is its lower right corner, so its parts have negative x and it is fully
    // in view with the origin at the screen's right edge.
    return {kit::screenWidth(), 0};
}

Vec2 closedPosition()
{
    // One panel width further right. The handle, with its right edge at -345, then ends 5 beyond
    // the screen's edge and reaches back into view, so it can still be tapped.
    return {kit::screenWidth() + kPanelSize.width, 0};
}

std::int64_t lastReadTime()
{
    // Text that does not start with a number reads as 0, and then all rows with a later time count
    // as unread.
    return std::strtoll(KeyValueStore::instance().getString(kLastReadKey).c_str(), nullptr, 10);
}

void markReadUpTo(std::int64_t time)
{
    // The mark only moves forward, so an older time cannot turn read messages into unread ones.
    if (time > lastReadTime())
        KeyValueStore::instance().setString(kLastReadKey, std::to_string(time));
}

bool decidesOnApplicants()
{
    const WorldState& world = WorldState::getInstance();
    // Relies on higher ranks having smaller enum values.
    return world.hasClan() && world.getRoleInClan() <= CLAN_MEMBER_ROLE::CO_LEADER;
}

/// All that a player without a clan gets to read.
records::clanChatEntry invitation()
{
    return {.type = Kind::MESSAGE,
            .name = kit::rawText("clan_chat_menu_default_message_sender_name"),
            .role = CLAN_MEMBER_ROLE::LEADER,
            .text = kit::rawText("clan_chat_menu_default_message"),
            .time = static_cast<int>(getTimeStamp())};
}

std::vector<records::clanChatEntry> entriesOf(const std::vector<net::ClanJoinRequest>& applicants,
                                              const std::vector<records::DonationRequest>& pleas)
{
    std::vector<records::clanChatEntry> entries;
    // Applicants are shown only to those who may decide on them. onAddMessageToChatMenu applies
    // the same test to live ones.
    if (decidesOnApplicants()) {
        for (const net::ClanJoinRequest& applicant : applicants)
            entries.push_back(
                {applicant.playerId, Kind::JOIN_REQUEST, applicant.nickname, {}, {}, applicant.registerDate});
    }
    for (const records::DonationRequest& plea : pleas)
        entries.push_back({plea.playerId, Kind::DONATION_REQUEST, plea.nickname, plea.role, plea.message,
                           static_cast<int>(plea.time)});
    return entries;
}

int wireCodeOf(CLAN_MEMBER_ROLE role)
{
    // Shifted by one, which leaves 0 for a role outside the range: an enum value of 0 is sent as
    // 1.
    return role >= CLAN_MEMBER_ROLE::LEADER && role <= CLAN_MEMBER_ROLE::MEMBER ? static_cast<int>(role) + 1 : 0;
}

} // namespace

bool ClanChatMenu::init()
{
    Node* back = kit::plate(*this, "ui/chat_menu_back.png", kPanelSize, {}, kit::kBottomRight);
    kit::plate(*back, "ui/chat_menu_inner_container.png", kInnerFrameSize, kit::middleOf(*back));
    buildLineEditor();
    buildHandle();
    requestButton_ = add<DonationRequestButton>([this] { closeMenu(); });
    requestButton_->setPosition(kRequestButtonCorner);
    list_ = add<ChatList>();
    list_->setVisible(false);
    if (data::GameData::getInstance().isInDebugMode())
        buildHeartbeatMark();
    setPosition(closedPosition());

    // startAfresh uses the list and the request button, and showUnreadCount the badge, so both
    // have to follow the building of these parts.
    startAfresh();
    showUnreadCount();
    takeTouches();
    listenToClan();
    return true;
}

void ClanChatMenu::openMenu()
{
    if (!hasAskedForHistory_ && WorldState::getInstance().hasClan())
        loadHistory();
    KeyValueStore::instance().setInt(kUnreadCountKey, 0);
    offlineCount_ = 0;
    showUnreadCount();
    // Covers the rows loaded so far. A history that is still on its way is counted and marked by
    // loadChatHistory.
    markReadUpTo(list_->findNewestMessageTime());

    list_->setVisible(true);
    // Touches beside the panel are taken only from its arrival on, so a tap cannot close it while
    // it slides in.
    const auto arrive = [this] { isOpen_ = isInteractive_ = true; };
    slide(act::sequence({act::moveTo(kSlideSeconds, openPosition(), slideCurve()), act::call(arrive)}),
          act::fadeIn(kSlideSeconds));
}

void ClanChatMenu::closeMenu()
{
    // Turned off at once, while isOpen_ stays true until rest has run. Messages that arrive in
    // between are therefore marked as read and not counted.
    isInteractive_ = false;
    const auto rest = [this] {
        isOpen_ = false;
        list_->setVisible(false);
    };
    slide(act::sequence({act::moveTo(kSlideSeconds, closedPosition(), slideCurve()), act::after(kSlideSeconds, rest)}),
          act::fadeOut(kSlideSeconds));
}

void ClanChatMenu::buildLineEditor()
{
    editBox_ = kit::place(*this, create<engine::EditBox>(kEditBoxSize, "ui/chat_menu_text_box.png"), kEditBoxCorner,
                          kit::kTopLeft);
    editBox_->setName("chat_field");
    editBox_->setTextColor({50, 50, 40});
    editBox_->setFontSize(16);
    editBox_->onReturn([this] { sendMessage(); });

    Button* send = kit::button(
        *this, "ui/chat_menu_send_btn.png", kSendButtonCorner, [this] { sendMessage(); }, kit::kTopLeft);
    send->setName("chat_send_button");
}

void ClanChatMenu::buildHandle()
{
    Node* back = kit::sprite(*this, "ui/chat_menu_open_btn_back.png", kHandlePosition, kit::kRight);
    Button* handle = kit::button(*back, "ui/chat_menu_open_btn.png", kit::middleOf(*back), [this] {
        // Follows isOpen_, which changes at the end of a slide and not at its start.
        if (isOpen_) {
            kit::playCancel();
            closeMenu();
        } else {
            kit::playClick();
            openMenu();
        }
    });
    handle->setName("chat_open_button");
    closeIcon_ = kit::sprite(*handle, "ui/chat_menu_close_button.png", kCloseIconCorner, kit::kBottomLeft);
    // Starts invisible like the closed panel, and slide fades it in and out along with the motion.
    closeIcon_->setOpacity(0);

    unreadBadge_ = back->add<kit::CountBadge>("ui/shop_menu_new_items_count_back.png", 20.f);
    unreadBadge_->setName("chat_unread_badge");
    unreadBadge_->setPosition({15, back->size().height - 17});
}

void ClanChatMenu::buildHeartbeatMark()
{
    Node* mark = kit::sprite(*this, "ui/check_mark.png", kHeartbeatPosition);
    mark->setScale(0.8f);
    mark->setOpacity(0);
    addListener<core::events::debug_events::SOCKET_SERVER_HEARTBEAT_RECEIVED>([mark] {
        // Ends a fade still running from the last heartbeat, so that each one starts again from
        // half opacity.
        mark->stopAllActions();
        mark->setOpacity(128);
        mark->runAction(act::fadeOut(1));
    });
}

void ClanChatMenu::takeTouches()
{
    addTouchListener({.began = [this](const Touch&) { return isInteractive_ && isShown(); },
                      .ended =
                          [this](const Touch& touch) {
                              // Taps inside the panel's box, children included, leave it open.
                              if (!cascadeBox().contains(touch.location()))
                                  closeMenu();
                          }});
}

void ClanChatMenu::listenToClan()
{
    addListener<events::JOINED_CLAN>([this] { startAfresh(); });
    addListener<events::LEFT_CLAN>([this] { startAfresh(); });
    addListener<messages::AddMessageToChatMenu>([this](const auto& message) { onAddMessageToChatMenu(message); });
    addListener<messages::DonationHandled>([this](const auto& handled) {
        // Donations handled without being claimed change nothing in the chat.
        if (handled.claimed)
            onDonationClaimed(handled.donationSlotId);
    });
    addListener<messages::REMOVE_ONES_ALL_MESSAGES>([this](const auto& gone) {
        // Only the player's notices and lines go here. Requests have events of their own below.
        list_->remove(Kind::NOTIFICATION, gone.playerId);
        list_->remove(Kind::MESSAGE, gone.playerId);
    });
    addListener<messages::RemovePlayerDonationFromChatMenuMessage>(
        [this](const auto& gone) { list_->remove(Kind::DONATION_REQUEST, gone.playerId); });
    addListener<messages::SomeoneAcceptedOrRejectedSomeoneEleseJoinReuqestOrPlayerCanceledJoinRequest>(
        [this](const auto& settled) { list_->remove(Kind::JOIN_REQUEST, settled.playerId); });
    addListener<messages::REMOVE_ALL_JOIN_REQUEST_FROM_CHAT_MENU>([this] {
        list_->remove(Kind::JOIN_REQUEST);
        // Makes the next opening ask the server again, which brings back the join requests that
        // are still open. Lines already shown are not doubled, as the list compares them.
        hasAskedForHistory_ = false;
    });
}

void ClanChatMenu::slide(engine::Action motion, engine::Action closeIconFade)
{
    // Stopping the old motion also cancels the callback at its end, so a close that is interrupted
    // cannot hide the list after the panel has opened again.
    stopActions(kSlideTag);
    runAction(std::move(motion), kSlideTag);
    closeIcon_->stopAllActions();
    closeIcon_->runAction(std::move(closeIconFade));
}

void ClanChatMenu::sendMessage()
{
    kit::playClick();
    const WorldState& world = WorldState::getInstance();
    const std::string line = editBox_->text();
    // Returns before the field is cleared, so a line typed without a clan is kept.
    if (line.empty() || !world.hasClan())
        return;

    // The line gets its row when the server sends it back.
    editBox_->setText("");
    SocketConnectionManager::getInstance().emitSocketMessage(
        utils::JsonObject()
            .add("Message", line)
            .add("Name", world.getPlayerName())
            .add("Time", getTimeStamp())
            .add("playerId", ServerBridge::getInstance().getPlayerId())
            .add("Role", wireCodeOf(world.getRoleInClan())));
}

void ClanChatMenu::onAddMessageToChatMenu(const messages::AddMessageToChatMenu& message)
{
    const Entry entry{static_cast<int>(message.playerId), message.entryType, message.name, message.role, message.text,
                      static_cast<int>(message.time)};
    if (entry.type == Kind::JOIN_REQUEST && !decidesOnApplicants())
        return;
    if (entry.type == Kind::DONATION_REQUEST)
        requestButton_->setTimer();
    // While a history is loading, new requests are also put behind those already fetched. The list
    // keeps the last request of a kind that it is given for a player, so without this an older
    // fetched copy would replace the live one.
    if (pendingRequests_ && ClanChatMessage::isRequest(entry.type))
        pendingRequests_->push_back(entry);
    list_->loadNewMessage(entry);

    // An open panel counts as reading, so only the time moves on. The stored count grows only
    // while it is closed.
    if (isOpen_)
        return markReadUpTo(message.time);
    KeyValueStore& store = KeyValueStore::instance();
    store.setInt(kUnreadCountKey, store.getInt(kUnreadCountKey) + 1);
    showUnreadCount();
}

void ClanChatMenu::onDonationClaimed(int slotId)
{
    WorldState& world = WorldState::getInstance();
    // A claim that does not finish the donation leaves the request and its row in place.
    if (!world.isDonationFinished(slotId))
        return;
    // Read before the request is deleted below, because the slot leads to the player only through
    // that request.
    const int requesterId = world.findDonationRequest(slotId).playerId;
    if (!list_->holds(Kind::DONATION_REQUEST, requesterId))
        return;
    list_->remove(Kind::DONATION_REQUEST, requesterId);
    world.deleteDonationRequest(requesterId);
    // Comes after the deletion, so that the button sees the world without the request.
    requestButton_->setTimer();
}

void ClanChatMenu::startAfresh()
{
    // A load started under membership 1 finds 2 here when its reply comes in, and isStillWanted
    // turns it away.
    ++membership_;
    hasAskedForHistory_ = false;
    pendingRequests_.reset();
    list_->clear();
    // Goes straight to the list and not through the message handler, so the invitation does not
    // raise the unread count.
    if (!WorldState::getInstance().hasClan())
        list_->loadNewMessage(invitation());
    requestButton_->setTimer();
}

void ClanChatMenu::loadHistory()
{
    // Set before any reply, so opening the panel again in the meantime does not send the same
    // questions twice.
    hasAskedForHistory_ = true;
    // A reply can outlive the menu. The weak reference is tested first, and the callbacks touch
    // their captured this only after the test has passed.
    const auto isStillWanted = [menu = WeakRef<ClanChatMenu>(this), membership = membership_] {
        return menu && menu->membership_ == membership;
    };
    const auto onHistory = [this, isStillWanted](const std::vector<Entry>& history) {
        // Two loads can run within one membership, since the removal of all join requests permits
        // another. The first to finish resets pendingRequests_, and a later history is then
        // ignored instead of reading an empty value.
        if (isStillWanted() && pendingRequests_)
            loadChatHistory(history);
    };
    const auto onRequests = [this, isStillWanted, onHistory](const auto& applicants, const auto& pleas) {
        if (!isStillWanted())
            return;
        // Stored before the history is asked for, because loadChatHistory needs it and live
        // requests are gathered in it until then.
        pendingRequests_ = entriesOf(applicants, pleas);
        requestButton_->setTimer();
        ServerBridge::getInstance().getClanChatHistory(onHistory, [] {});
    };
    ServerBridge::getInstance().getClanPendingRequests(onRequests, [] {});
}

void ClanChatMenu::loadChatHistory(std::vector<Entry> entries)
{
    // pendingRequests_ must hold a value here, which onHistory checks. Its requests go behind the
    // history in the order they were gathered, so the latest of a player is appended last.
    entries.insert(entries.end(), pendingRequests_->begin(), pendingRequests_->end());
    pendingRequests_.reset();
    list_->loadChatHistory(entries);

    // Has to come before the mark is moved, or nothing would be newer than it. With a last read
    // time of 100 and rows at 90, 110 and 120 the count is 2, and only then does the mark go to
    // 120.
    offlineCount_ = findOfflineMessages();
    markReadUpTo(list_->findNewestMessageTime());
    showUnreadCount();
}

int ClanChatMenu::findOfflineMessages() const
{
    return list_->countNewerThan(lastReadTime());
}

void ClanChatMenu::showUnreadCount()
{
    // The two parts do not overlap: openMenu marks the live rows as read before the history is
    // counted, and sets both counts to 0.
    unreadBadge_->setCount(offlineCount_ + KeyValueStore::instance().getInt(kUnreadCountKey));
}

} // namespace verdalune::display::ui
