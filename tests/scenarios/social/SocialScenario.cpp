/*
 * Plays through the leaderboard, friends, messages, search, received products and feed, and checks
 * both what the screen shows and what was asked of the development server. Other farmers are
 * accounts added to that server; start logs the player in and restart does so again, which is how
 * news, ranks and read marks from before reach the game. The fixture's helpers look up rows by
 * player id and read texts from nodes that are shown, so the menu in question has to be open when
 * they are called.
 */
#include "core/events/ClanStateEvents.h"
#include "display/GroundBuilding.h"
#include "display/ui/kit/Text.h"
#include "display/ui/social/PlayerAvatar.h"
#include "display/ui/social/SocialFeedSlot.h"
#include "display/ui/widgets/ProductInfoBox.h"
#include "display/ui/widgets/ReceivedProductsMenuSlot.h"
#include "engine/widgets/EditBox.h"
#include "support/FarmScenario.h"
#include "support/HudReading.h"

using namespace verdalune;
using namespace verdalune::display;
using namespace verdalune::display::ui;
using testing::ElementsAre;

namespace {

constexpr const char* kVisit = "popup_menu_button_0";
constexpr const char* kBefriend = "popup_menu_button_1";
// The popup's second button has two meanings: it adds a friend when the popup was opened from the
// leaderboard, and removes one when it was opened from the friends list.
constexpr const char* kUnfriend = "popup_menu_button_1";
// Seconds to wait after a tap that leads to another place, such as a visit or the way back. Menus
// get by with the default of tapAndWait.
constexpr double kJourney = 1.4;

struct SocialScenario : support::FarmScenario
{
    using Account = support::DevServer::Account;

    bool sees(const char* name) const { return support::sees(stage, name); }
    std::string reads(const char* name) const { return support::reads(stage, name); }

    // Rows are named after the player's id, so they can be found even where the displayed name is
    // cut short or holds odd characters.
    static std::string rowOf(const Account& other) { return "player_" + std::to_string(other.playerId); }

    // The name is put into the JSON text as it stands, so it must hold no quote or backslash.
    Account addFarmer(const std::string& name, int reputation, const std::string& preset = "young")
    {
        return addPlayer(preset, R"({"name":")" + name + R"(", "resources":{"reputation":)" +
                                     std::to_string(reputation) + "}}");
    }

    GroundBuilding& office() const { return building("item_special_clan_office"); }

    // The camera is brought to the office first, because the tap needs it on the screen. A failed
    // ASSERT ends only this helper, and the calling test runs on.
    void openOffice()
    {
        lookAt(cellOf(office().gridRect));
        tapAndWait(office().worldCentre());
        ASSERT_TRUE(sees("social_menu"));
    }

    void tapAndWait(const support::Player::Target& target, double seconds = 0.5)
    {
        player.tap(target);
        wait(seconds);
    }

    void search(const std::string& phrase)
    {
        // The field still holds the last phrase, so it is emptied for the new one to be the whole
        // search.
        dynamic_cast<engine::EditBox&>(*stage.find("player_search_menu")->findByName("search_field")).setText("");
        player.tap("search_field");
        player.type(phrase);
        player.tap("search_button");
        settle();
    }

    std::size_t rowsIn(const char* menu) const
    {
        // Climbs from each shown avatar to its ancestors and counts it if the menu is among them;
        // the climb ends with null above the root. The search menu opens over the social menu, so
        // counting the avatars on the whole screen would mix their rows.
        return std::ranges::count_if(stage.shown<PlayerAvatar>(), [&](const Node* row) {
            while (row && row->name() != menu)
                row = row->parent();
            return row != nullptr;
        });
    }

    /// "up", "down" or nothing.
    std::string arrowOf(const Account& other) const
    {
        for (const char* direction : {"up", "down"}) {
            if (stage.find(rowOf(other))->findByName(std::string("rank_") + direction)->isVisible())
                return direction;
        }
        return "";
    }

    std::vector<std::string> feedTexts(const char* label) const
    {
        // One text for each shown slot, in the order in which the slots are shown. The call to
        // value throws if a label holds no text, so a slot without one fails the test.
        std::vector<std::string> texts;
        for (const SocialFeedSlot* slot : stage.shown<SocialFeedSlot>())
            texts.push_back(support::textIn(*slot->findByName(label)).value());
        return texts;
    }

    SocialFeedSlot& feedSlot(std::size_t index) const { return *stage.shown<SocialFeedSlot>().at(index); }

    /// A letter a place: product, locked, empty, to buy.
    std::string receivedPlaces() const
    {
        // The display mode's number picks the letter out of "PLEB", 0 giving P and 3 giving B, so
        // this reading rests on the order of the enumerators.
        std::string places;
        for (const auto* slot : stage.shown<ReceivedProductsMenuSlot>())
            places += "PLEB"[static_cast<int>(slot->displayMode())];
        return places;
    }
};

TEST_F(SocialScenario, ALeaderIsBefriendedVisitedLikedHelpedAndDropped)
{
    const Account leader = addFarmer("شیرین", 900000, "grown");
    start("young", R"({"resources":{"reputation":800000}})");
    openOffice();
    stage.snap("social/leaderboard");

    player.tap(rowOf(account));
    EXPECT_FALSE(sees(kVisit));
    const Vec2 row = kit::centreOf(*stage.find(rowOf(leader)));
    // A drag of 25 that starts on the row scrolls or does nothing, but must not count as a tap
    // that opens the popup.
    player.drag(row, {row + Vec2(25, 0)});
    EXPECT_FALSE(sees(kVisit));

    player.tap(rowOf(leader));
    stage.snap("social/leaderboard-offers");
    tapAndWait(kBefriend);
    EXPECT_EQ(reads("on_screen_text"), kit::text("player_added_to_friends"));
    player.tap(rowOf(leader));
    tapAndWait(kBefriend);
    EXPECT_EQ(reads("on_screen_text"), kit::text("player_is_already_friend"));
    // The second attempt was answered with a text in the game itself, so the server has seen one
    // request for two taps.
    EXPECT_EQ(server.requests("send_friend_request").size(), 1u);

    tapAndWait("my_friends_tab_title", 2);
    EXPECT_EQ(rowsIn("social_menu"), 1u);
    player.tap(rowOf(leader));
    stage.snap("social/friends");
    tapAndWait(kVisit, kJourney);
    EXPECT_TRUE(sees("add_friend_button_mark"));
    player.tap("like_button");
    // Read after the like, so that the gain of one below can come from the withered crop alone.
    const auto xp = world().getXp();
    const Cell withered{-6, 184};
    lookAt(withered);
    tapAndWait(on(withered));
    EXPECT_EQ(world().getXp(), xp + 1);
    EXPECT_EQ(server.requests("like_other_farm").size(), 1u);

    tapAndWait("visit_back_button", kJourney);
    player.tap(rowOf(leader));
    tapAndWait(kUnfriend);
    EXPECT_EQ(rowsIn("social_menu"), 0u);
    EXPECT_EQ(server.requests("remove_friendship").at(0).status, 200);

    // A tap beside the window closes it.
    tapAndWait({20, 320});
    EXPECT_FALSE(sees("social_menu"));
    openOffice();
    // The menu has been opened twice but the leaderboard was requested once, so the list is kept
    // for the session.
    EXPECT_EQ(server.requests("get_leaderboard").size(), 1u);
}

TEST_F(SocialScenario, ArrowsShowWhoRoseAndFellSinceTheLastSession)
{
    const Account first = addFarmer("Sara Smith", 900000);
    const Account second = addFarmer("علی Ali 2", 700000);
    start();
    openOffice();
    // In the first session there are no earlier ranks to compare with, so no arrow is shown.
    EXPECT_EQ(arrowOf(second), "");

    const Account newcomer = addFarmer("%s%n%d 100% یک نام خیلی خیلی دراز with a long tail", 800000);
    restart();
    openOffice();
    // The newcomer's 800000 falls between 900000 and 700000. The first stays at its place and has
    // no arrow, the newcomer enters above the second and counts as risen, and the second is pushed
    // down by one.
    EXPECT_THAT((std::vector{arrowOf(first), arrowOf(newcomer), arrowOf(second)}), ElementsAre("", "up", "down"));
    stage.snap("social/leaderboard-arrows");
}

TEST_F(SocialScenario, MessagesAreUnreadUntilTheirTabIsChosen)
{
    start();
    EXPECT_TRUE(office().hasNotification());
    openOffice();
    EXPECT_EQ(reads("unread_messages_badge"), "1");
    player.tap("messages_tab_title");
    // Choosing the tab clears both marks at once, the badge in the menu and the sign on the
    // office, without a wait.
    EXPECT_FALSE(sees("unread_messages_badge") || office().hasNotification());
    stage.snap("social/messages");
    tapAndWait("help_button");
    stage.snap("social/help");

    restart();
    openOffice();
    // The badge stays away after a new login, so the reading was kept beyond the session.
    EXPECT_FALSE(sees("unread_messages_badge"));
}

TEST_F(SocialScenario, TheSummaryFollowsTheOwnClan)
{
    start("young", R"({"clan":{"role":"member"}})");
    tapAndWait("social_button", kJourney);
    tapAndWait("clan_back_button", kJourney);
    openOffice();
    EXPECT_EQ(reads("clan_header_name"), world().getClanData().name);
    EXPECT_EQ(reads("clan_member_count"), "6");
    stage.snap("social/clan-summary");

    // The clan is left in the world directly, without a tap, and the event is sent by hand while
    // the menu is open. The summary is read at once, so it has to follow the event and not wait
    // for the next opening.
    world().leaveClan();
    dispatchEvent(events::OWN_CLAN_MEMBERS_DATA_LOADED{});
    EXPECT_EQ(reads("clan_header_name"), "hidden");
}

TEST_F(SocialScenario, TheFeedTellsWhoDidWhatAndWhen)
{
    const std::string from = std::to_string(addFarmer("%s%n خیلی خیلی دراز Long name", 0).playerId);
    // The ages are seconds at the edges of their units: 30 is still just now, 60 is one minute and
    // 3600 one hour. 604000 is 800 short of a week and so gives 6 days, and 1209600 is exactly two
    // weeks.
    start("young", R"({"feed":[{"type":"donated", "product":"crop_corn", "from":1001, "ago":30},
                               {"type":"bought", "ago":60, "from":)" +
                       from + R"(},
                               {"type":"revived", "from":1001, "ago":3600},
                               {"type":"liked", "from":1001, "ago":604000},
                               {"type":"visited", "from":1001, "ago":1209600}]})");
    tapAndWait("social_feed_button");
    EXPECT_THAT(feedTexts("age"),
                ElementsAre(kit::text("social_feed_time_just_now"), kit::text("social_feed_time_n_mins_ago", 1),
                            kit::text("social_feed_time_n_hours_ago", 1), kit::text("social_feed_time_n_days_ago", 6),
                            kit::text("social_feed_time_n_weeks_ago", 2)));
    EXPECT_EQ(feedTexts("action").at(0), kit::text("social_feed_donated", "ذرت"));
    EXPECT_EQ(feedTexts("action").at(1), kit::text("social_feed_bought_product_text"));
    // The percent signs must come out as they were typed; a name used as a format string would
    // lose them or worse.
    EXPECT_THAT(feedTexts("nickname").at(1), testing::StartsWith("%s%n خیلی"));
    stage.snap("social/feed-popup");

    tapAndWait({100, 320});
    EXPECT_FALSE(sees("social_feed_popup"));
    tapAndWait("social_feed_button");
    player.tap(feedSlot(0));
    stage.snap("social/feed-popup-offers");
    tapAndWait(kVisit, kJourney);
    // During a visit the level shown is the host's, which tells that the farm of the entry's
    // sender was reached.
    EXPECT_EQ(reads("player_level"), "42");
    EXPECT_FALSE(sees("social_feed_popup"));
}

TEST_F(SocialScenario, AnotherPlayersVisitAndLikeAreNewsAtTheNextLogin)
{
    start("young");
    const Account guest = addFarmer("مهمان", 0);
    // Both calls go straight to the server in the guest's name, so the running game hears nothing
    // of them and its feed stays empty.
    server.call(guest, "visit_farm", support::JsonObject().add("targetPlayerId", account.playerId));
    server.call(guest, "like_other_farm", support::JsonObject().add("SecondPlayerId", account.playerId));
    EXPECT_TRUE(world().getSocialFeed().empty()) << "the news comes with the login";

    restart();
    EXPECT_EQ(reads("social_feed_badge"), "2");
    tapAndWait("social_feed_button");
    // The newest entry stands first: the like was sent after the visit.
    EXPECT_THAT(feedTexts("action"),
                ElementsAre(kit::text("social_feed_like_text"), kit::text("social_feed_visit_text")));
    EXPECT_THAT(feedTexts("nickname"), testing::Each(testing::HasSubstr("مهمان")));
}

TEST_F(SocialScenario, NewsOfAClanLeadsThereUnlessItIsTheOwn)
{
    const std::string clan = std::to_string(addPlayer("young", R"({"clan":{"role":"member"}})").clanId);
    start("young", R"({"clan":{"role":"member"}, "feed":[{"type":"promoted", "from":1001, "clan":)" + clan +
                       R"(}, {"type":"liked"}, {"type":"befriended", "from":1001}]})");
    openOffice();
    player.tap("social_tab_title");
    // While the player is in the clan, entry 0 leads nowhere, and neither does entry 1, which
    // names no sender. Later the same entry 0 offers a visit, because the clan has been left.
    for (const std::size_t own : {0, 1}) {
        player.tap(feedSlot(own));
        EXPECT_FALSE(sees(kVisit));
    }
    stage.snap("social/feed-tab");

    world().leaveClan();
    player.tap(feedSlot(0));
    // The offer for a clan holds a visit only, as a clan cannot be befriended.
    EXPECT_FALSE(sees(kBefriend));
    stage.snap("social/feed-tab-clan-offer");
    tapAndWait(kVisit, kJourney);
    EXPECT_EQ(reads("clan_hud_name"), world().getSocialFeed().at(0).clanName);
}

TEST_F(SocialScenario, ASearchNeedsFourLettersAndAFailedOneKeepsTheResults)
{
    const Account found = addFarmer("گلنار Rose", 10);
    addFarmer("گلنار بانو", 20);
    start();
    openOffice();
    player.tap("player_search_button");
    // Three letters, but six bytes in UTF-8. That nothing is requested shows that letters are
    // counted and not bytes; the next search has four letters and goes through.
    search("گلن");
    EXPECT_TRUE(server.requests("get_players_by_name").empty());
    stage.snap("social/search-empty");
    search("گلنا");
    EXPECT_EQ(rowsIn("player_search_menu"), 2u);

    // The next reply is made to fail, and the two rows of the search before must then still stand,
    // not an empty list.
    server.failNext("get_players_by_name");
    search("nobody");
    EXPECT_EQ(rowsIn("player_search_menu"), 2u);
    // Looked up inside the search menu, since the leaderboard beneath may hold a row of the same
    // name.
    player.tap(stage.find("player_search_menu")->findByName(rowOf(found)));
    stage.snap("social/search-results");
    tapAndWait(kBefriend);
    EXPECT_TRUE(world().isPlayerFriend(found.playerId));

    player.tap("player_search_close_button");
    EXPECT_FALSE(sees("player_search_menu"));
    player.tap("player_search_button");
    // Only the topmost window closes at a tap beside it; the social menu under it stays.
    tapAndWait({20, 320});
    EXPECT_FALSE(sees("player_search_menu"));
    EXPECT_TRUE(sees("social_menu"));
}

TEST_F(SocialScenario, ReceivedProductsFillAPlaceEachAndTheNextPlaceIsBought)
{
    start("young", R"({"received":[{"product":"crop_corn", "level":3, "count":2}]})");
    openOffice();
    player.tap("received_products_tab");
    // A product with a count of 2 takes two places, one for each unit. With the empty one that
    // makes three open places, then comes the one for sale and eight locked ones, twelve in all.
    EXPECT_EQ(receivedPlaces(), "PPEBLLLLLLLL");
    const auto slots = stage.shown<ReceivedProductsMenuSlot>();
    player.press(slots[0]);
    wait(0.3);
    EXPECT_EQ(stage.shown<ProductInfoBox>().size(), 1u);
    stage.snap("social/received-products");
    player.release();

    const auto rainbow = world().getRainbow();
    // Place 3 is the one for sale. Buying it costs 2 rainbow and passes the sale on to the next
    // place, so PPEB becomes PPEEB and one locked place fewer remains.
    player.tapTwice(slots[3]);
    settle();
    EXPECT_EQ(receivedPlaces(), "PPEEBLLLLLLL");
    EXPECT_EQ(world().getRainbow(), rainbow - 2);

    // A place that has been emptied no longer tells of its product.
    world().removeProductForMarket("crop_corn", 1, true, 3);
    player.press(slots[1]);
    wait(0.3);
    EXPECT_TRUE(stage.shown<ProductInfoBox>().empty());
    player.release();

    // One unit is left after the removal, so 41 units meet twelve places. Products fill them all,
    // even those that are locked or for sale, and the rest shows no place of its own.
    world().addProductToReceivedProducts("crop_corn", 3, 40);
    EXPECT_EQ(receivedPlaces(), "PPPPPPPPPPPP");
}

TEST_F(SocialScenario, ARowOfUnknownPartsAndABrokenNameDoesNoHarm)
{
    start();
    openOffice();
    const std::string endless(3000, 'W');
    // The first row has a name that is not valid UTF-8 and parts that do not fit their places, the
    // second a name of 3000 letters, and the third a name with line breaks.
    world().setLeaderboard({{1, "\xff\xc3(\xd8", 1, 1, "crop_wheat", {999, -1, 101}, 1, 0},
                            {2, endless, 1, 1, "crop_wheat", {124, 305, 204}, 2, 0},
                            {3, "a\nb\nc\nd\ne", 1, 1, "crop_wheat", {104, 308, 207}, 100, 0}});
    const auto rows = stage.shown<PlayerAvatar>();
    EXPECT_EQ(rows.at(0)->avatar(), records::Avatar{});
    for (const PlayerAvatar* row : rows) {
        EXPECT_NEAR(row->cascadeBox().width, 600, 1);
        EXPECT_NEAR(row->cascadeBox().height, 90, 1);
        const auto& name = dynamic_cast<const SystemLabel&>(*row->findByName("nickname"));
        // The size that is seen is the font size times the scale. A long name may shrink to 15 and
        // no further; beyond that it is cut and ends in an ellipsis.
        EXPECT_GE(name.fontSize() * name.scaleX(), 15) << name.text();
    }
    EXPECT_THAT(*support::textIn(*rows.at(1)->findByName("nickname")), testing::EndsWith("WWW…"));
    stage.snap("social/odd-names");
}

TEST_F(SocialScenario, AFeedEntryWithAnUnknownStickerShowsTheDefaultOne)
{
    // The development server hands out only parts that this catalogue knows, so the entries are made here.
    startLocally();
    // Builds a slot for the sticker and gives its picture: the first direct child that is a sprite
    // but not a nine-slice. Pictures are then compared by pointer. The cast of the null at the end
    // gives both returns the one type that the lambda needs.
    const auto stickerOf = [this](int sticker) {
        const auto* slot = stage.scene().add<SocialFeedSlot>(
            records::SocialFeedEntry{.nickname = "رضا", .avatarForegroundId = sticker}, SocialFeedSlot::Width::FULL);
        for (const auto& child : slot->children()) {
            const auto* sprite = dynamic_cast<const Sprite*>(child.get());
            if (sprite && !dynamic_cast<const NineSlice*>(sprite))
                return sprite->picture();
        }
        return static_cast<const engine::Picture*>(nullptr);
    };
    const engine::Picture* standard = stickerOf(records::Avatar{}.foregroundId);
    ASSERT_NE(standard, nullptr);
    // Proves that a known sticker has a picture of its own; without this the checks below would
    // also pass if every sticker looked the same.
    EXPECT_NE(stickerOf(204), standard);
    // The last is a pattern's id, not a sticker's.
    for (const int unknown : {999, -1, records::Avatar{}.backgroundId})
        EXPECT_EQ(stickerOf(unknown), standard) << unknown;
}

} // namespace
