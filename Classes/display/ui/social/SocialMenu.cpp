/*
 * Builds the whole menu once in `init`: a frame, two side tabs that each show one page, and on the
 * social page a strip of four tabs. Listeners then carry the world state into the clan summary and
 * the two player lists, while the messages are read only during the build. Taps on the side tabs
 * reach `showPage` through `goToReceivedProductsTab`, and taps on the strip reach
 * `setActiveClanTab`. The unread badge and the stored read time belong together: the build counts
 * from the stored time, and choosing the messages tab renews it and clears the badge.
 */
#include "display/ui/social/SocialMenu.h"

#include "NolvAssert.h"
#include "core/events/ClanStateEvents.h"
#include "core/events/GroundEvents.h"
#include "core/events/MenuMessages.h"
#include "core/events/SocialStateEvents.h"
#include "display/ui/clan/ClanHeader.h"
#include "display/ui/kit/Frame.h"
#include "display/ui/kit/Gauges.h"
#include "display/ui/kit/Lists.h"
#include "display/ui/kit/PlayerEntries.h"
#include "display/ui/kit/TabStrip.h"
#include "display/ui/kit/Touches.h"
#include "display/ui/social/FeedList.h"
#include "display/ui/social/PlayerList.h"
#include "display/ui/social/ReceivedProductsGrid.h"
#include "display/ui/social/SocialMenuMessageSlot.h"
#include "engine/storage/KeyValueStore.h"
#include "gameplay/Gameplay.h"
#include "gameplay/RuleContext.h"
#include "utils/commonutils.h"

namespace verdalune::display::ui {
namespace {

using gameplay::rules::world;
using Arrow = kit::RowPopup::Arrow;

// Holds a time stamp as decimal text. `countUnreadMessages` reads it and `markMessagesRead` writes
// it.
constexpr const char* kReadTimeKey = "GlobalMessagesReadTime";

constexpr Size kFrameSize{710, 600};
constexpr kit::TabStrip::Layout kTabs{.top = -153, .bodyTop = -192, .otherColor = {106, 106, 77}};
constexpr Rect kListArea{45, -540, 620, 315};
/// The feed and the messages stand a little lower than the lists of players.
constexpr Rect kNewsArea{45, -550, 620, 315};
// The messages' scrolled content is never lower than this, which is 35 more than the 315 of the
// area that shows it.
constexpr float kShortestList = 350;
constexpr float kSideTabLeft = 697;

/// From back to front.
enum Depth
{
    // `showPage` moves the face of a side tab between SIDE_TABS and CHOSEN_SIDE_TAB, so the chosen
    // one is drawn over the frame and the other behind it.
    SIDE_TABS,
    FRAME,
    CHOSEN_SIDE_TAB,
    POPUP,
};

// Only messages later than the stored time count: with 1000 stored, messages of 900, 1000 and 1001
// give 1. Before anything is stored the time is 0, so each message with a positive time is unread.
int countUnreadMessages()
{
    const long long readTime = std::atoll(engine::KeyValueStore::instance().getString(kReadTimeKey, "0").c_str());
    return static_cast<int>(std::ranges::count_if(world().getGlobalMessages(),
                                                  [readTime](const auto& message) { return message.time > readTime; }));
}

// Works in two passes, because the slots are placed downwards from the top of the content, and
// that top is known only once all heights are summed. Two slots 60 high sum to 150, which is
// raised to 350; the first is then centred at 340 - 30 = 310 and the second at 270 - 30 = 240.
Node* addMessages(Node& page)
{
    constexpr float kGap = 10;
    constexpr float kRoomPerMessage = 15;
    ScrollView* view = kit::scrollArea(page, kNewsArea);
    std::vector<SocialMenuMessageSlot*> slots;
    float height = 0;
    for (const records::GlobalMessage& message : world().getGlobalMessages()) {
        slots.push_back(view->content().add<SocialMenuMessageSlot>(message.content));
        height += slots.back()->getHeight() + kRoomPerMessage;
    }
    view->setContentSize({kNewsArea.width, std::max(height, kShortestList)});

    float top = view->contentSize().height - kGap;
    for (SocialMenuMessageSlot* slot : slots) {
        slot->setPosition({kNewsArea.width / 2, top - slot->getHeight() / 2});
        top -= slot->getHeight() + kGap;
    }
    return view;
}

// The strip here has a single tab without a page of its own, so it serves as a heading, and no
// pointer to it is kept.
Node* addReceivedProductsPage(Node& frame)
{
    Node* page = kit::group(frame);
    kit::TabStrip::Layout layout = kTabs;
    layout.width = 180;
    page->add<kit::TabStrip>(std::vector<kit::TabStrip::Tab>{{"social_menu_products_tab_title", 494}}, layout);
    page->add<ReceivedProductsGrid>(kListArea);
    return page;
}

} // namespace

// The order matters. The popup comes first because the feed list is handed its pointer while the
// social page is built. Both side tabs must be in place before `showPage`, which touches the two
// of them, and the strip before `setActiveClanTab`.
bool SocialMenu::init()
{
    setName("social_menu");
    popup_ = addChild(create<kit::RowPopup>(), POPUP);

    auto* frame = addChild(create<kit::Frame>(kFrameSize), FRAME);
    frame->addHighlight({694, 330}, 34);
    frame->addBody({680, 393}, kTabs.bodyTop);
    frame->addPanel({630, 343});
    addClanSummary(*frame);
    frame->addTitle("social_title", -25);
    addButtons(*frame);
    setBackground(frame);
    kit::centreOnScreen(*this);

    addSideTab(SOCIAL_PAGE, addSocialPage(*frame), "social_page_tab", "ui/social_menu_clan_icon.png", -65);
    addSideTab(RECEIVED_PRODUCTS_PAGE, addReceivedProductsPage(*frame), "received_products_tab",
               "ui/social_menu_products_tab_icon.png", -153);
    showPage(SOCIAL_PAGE);
    setActiveClanTab(LEADERBOARD_TAB);
    takeAllTouches(OutsideTouch::CLOSES_ON_PRESS);
    return true;
}

void SocialMenu::addButtons(kit::Frame& frame)
{
    const Button* close = frame.addCloseButton([this] { closeMenu(); });
    frame.addHelpButton("social_title", "clan_office_help");
    frame.addHelpLabel();

    const auto showSearch = [] {
        dispatchEvent(messages::SHOW_PLAYER_SEARCH_MENU{});
        kit::playClick();
    };
    // Taking the height from the close button keeps the search button level with it, and the label
    // starts 10 beyond the search button's right edge.
    const float y = close->boundingBox().centre().y;
    Button* search = kit::button(frame, "ui/search_button.png", {10, y}, showSearch, kit::kLeft);
    search->setName("player_search_button");
    kit::label(frame, kit::text("social_menu_search_button_label"), kit::plain(23, {19, 17, 5}),
               {search->boundingBox().maxX() + 10, y}, kit::kLeft);
}

void SocialMenu::addClanSummary(Node& frame)
{
    auto* header = kit::place(frame, create<ClanHeader>(), {kFrameSize.width / 2, -66});
    // Only the state without a clan is drawn at once. A clan's summary waits for
    // OWN_CLAN_DATA_UPDATED, and `showsClan_` stays false until then.
    if (!world().hasClan())
        header->showNoClan();

    addListener<events::OWN_CLAN_DATA_UPDATED>([this, header] {
        showsClan_ = world().hasClan();
        if (showsClan_)
            header->show(world().getClanData());
    });
    addListener<events::OWN_CLAN_MEMBERS_DATA_LOADED>([this, header] {
        // Members that arrive after LEFT_CLAN must not bring the clan back into the header.
        if (!showsClan_)
            return;
        // This is a copy, so the count of loaded members replaces the one on display without
        // changing the world state.
        records::OwnClan clan = world().getClanData();
        clan.memberCount = static_cast<int>(world().getClanMembers().size());
        header->show(clan);
    });
    addListener<events::LEFT_CLAN>([this, header] {
        showsClan_ = false;
        header->showNoClan();
    });
}

Node* SocialMenu::addSocialPage(Node& frame)
{
    Node* page = kit::group(frame);
    // The order must match the enum `Tab`, since an index in the strip is the tab's number less
    // FEED_TAB: the feed is 1 - 1 = 0 and the messages are 4 - 1 = 3.
    const std::vector<kit::TabStrip::Tab> tabs{
        {"social_tab_title", 524, page->add<FeedList>(kNewsArea, SocialFeedSlot::Width::FULL, popup_)},
        {"my_friends_tab_title", 370, addFriends(*page)},
        {"leaderboard_tab_title", 214, addLeaderboard(*page)},
        {"messages_tab_title", 58, addMessages(*page)},
    };
    tabs_ = page->add<kit::TabStrip>(tabs, kTabs);
    tabs_->onSelected([this](std::size_t index) { setActiveClanTab(FEED_TAB + static_cast<int>(index)); });

    // The badge must exist before the messages tab can be chosen, because `markMessagesRead` uses
    // it unchecked.
    unreadBadge_ = kit::place(tabs_->tab(MESSAGES_TAB - FEED_TAB), create<kit::CountBadge>(), {10, -10});
    unreadBadge_->setName("unread_messages_badge");
    unreadBadge_->setCount(countUnreadMessages());
    return page;
}

Node* SocialMenu::addFriends(Node& page)
{
    const PlayerList::Layout layout{kListArea, kShortestList};
    auto* list = page.add<PlayerList>(layout, [this](const Node& row, std::int64_t playerId) {
        // Captures the id alone, so the action does not depend on the row it was opened from.
        const auto remove = [playerId] { gameplay::Gameplay::getInstance().removeFriend(playerId); };
        popup_->open(row, {kit::visitEntry(playerId), {"remove_friend_label", remove}}, kit::kPlayerPopupWidth,
                     Arrow::LEFT);
    });
    addListener<events::FRIENDS_LIST_CHANGED>([list] { list->show(world().getFriendsList()); });
    return list;
}

Node* SocialMenu::addLeaderboard(Node& page)
{
    auto* list = page.add<PlayerList>(PlayerList::Layout{kListArea}, [this](const Node& row, std::int64_t playerId) {
        popup_->open(row, kit::visitOrAddFriend(playerId, kit::centreOf(row)), kit::kPlayerPopupWidth, Arrow::LEFT);
    });
    // The second function writes rank and rank change on a row; the friends list shows its rows
    // without one.
    addListener<events::LEADERBOARD_CHANGED>([list] {
        list->show(world().getLeaderboard(),
                   [](PlayerAvatar& row, const auto& entry) { row.setRank(entry.rank, entry.rankChange); });
    });
    return list;
}

// The tab is made of two parts: a plate that takes the taps and keeps its depth, and a face with
// highlight and icon that `showPage` moves before or behind the frame. `page` must be one of the
// two values of `Page`, as it gives the index into `sideTabs_`.
void SocialMenu::addSideTab(Page page, Node* content, const std::string& name, const std::string& icon, float top)
{
    Node* body = kit::plate(*this, "ui/social_menu_top_tab.png", {84, 84}, {kSideTabLeft, top}, kit::kTopLeft);
    body->setName(name);
    kit::onTap(*body, [this, page] { goToReceivedProductsTab(page); },
               {.scale = 1, .greys = false, .actsAtOnce = true});

    Node* face = kit::group(*this, body->boundingBox().centre());
    kit::plate(*face, "ui/social_menu_top_tab_highlight.png", {74, 74});
    kit::sprite(*face, icon, {2, 0});
    sideTabs_[page - SOCIAL_PAGE] = {face, content};
}

// Members are asked for only while a clan is shown and none are held. The header is not redrawn
// here; the listener for OWN_CLAN_MEMBERS_DATA_LOADED does that.
void SocialMenu::openMenu()
{
    // The summary counts the members held, and there are none until some menu has asked for them.
    if (showsClan_ && world().getClanMembers().empty())
        world().loadOwnClanMembmers();
    Menu::openMenu();
}

void SocialMenu::closeMenu()
{
    Menu::closeMenu();
    kit::playCancel();
}

// Opens either page, not just the received products. The number is checked before the cast because
// `showPage` indexes the array without a check; the click sounds even for a number that changes
// nothing.
void SocialMenu::goToReceivedProductsTab(int page)
{
    kit::playClick();
    if (page == SOCIAL_PAGE || page == RECEIVED_PRODUCTS_PAGE)
        showPage(static_cast<Page>(page));
}

void SocialMenu::showPage(Page page)
{
    for (const SideTab& tab : sideTabs_) {
        // Entries are told apart by address: RECEIVED_PRODUCTS_PAGE is 2, so the entry at 2 - 1 =
        // 1 is the chosen one.
        const bool isChosen = &tab == &sideTabs_[page - SOCIAL_PAGE];
        tab.page->setVisible(isChosen);
        tab.face->setZOrder(isChosen ? CHOSEN_SIDE_TAB : SIDE_TABS);
    }
}

void SocialMenu::setActiveClanTab(int tab)
{
    // Without this check a tab of 0 would become -1 and wrap to a huge index in the cast below.
    if (tab < FEED_TAB || tab > MESSAGES_TAB) {
        nolv_assert("invalid tab to active");
        return;
    }
    tabs_->select(static_cast<std::size_t>(tab - FEED_TAB));
    if (tab == MESSAGES_TAB)
        markMessagesRead();
}

// Stores the present moment, not the time of the newest message, so a message stamped later than
// now counts as unread when the menu is next built. The badge is set to 0 without a recount.
void SocialMenu::markMessagesRead()
{
    engine::KeyValueStore::instance().setString(kReadTimeKey, std::to_string(utils::commonutils::getTimeStamp()));
    unreadBadge_->setCount(0);
    dispatchEvent(events::GLOBAL_MESSAGE_LAST_READ_TIME_CHANGED{});
}

} // namespace verdalune::display::ui
