/*
 * Plays the clan menu the way a player does: it taps nodes by name, types into fields and compares
 * what is shown with the client's world and with the requests the development server recorded. A
 * scenario first starts an account, then enters the clan village and opens the menu, because the
 * rows and buttons it taps exist only there. Row actions go through a popup, which the fixture
 * opens, reads and taps by label. Other accounts act through direct server calls; their effect
 * reaches the client later over its socket, so scenarios wait for the socket before the call and
 * for the change after it.
 */
#include "display/ui/UiManager.h"
#include "display/ui/clan/ClanFlag.h"
#include "display/ui/clan/ClanListEntry.h"
#include "display/ui/kit/Text.h"
#include "display/ui/social/PlayerAvatar.h"
#include "display/ui/widgets/BlueButton.h"
#include "display/ui/widgets/PopupMenu.h"
#include "engine/widgets/EditBox.h"
#include "support/ClanScenario.h"

namespace {

using namespace verdalune::display::ui;
using namespace verdalune::gameplay::CommonDataTypes;
using engine::Vec2;
using support::JsonObject;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Account = support::DevServer::Account;
using enum CLAN_MEMBER_ROLE;

// Tabs are tapped by these names, so the strings must match the menu's own identifiers letter for
// letter.
constexpr const char* kSearchTab = "clan_menu_second_tab_title";
constexpr const char* kLeaderboardTab = "clan_menu_third_tab_title";
constexpr const char* kWeeklyTab = "clan_menu_forth_tab_tilte";
// No role is given, yet the scenarios that start with this rely on the account being the clan's
// leader.
constexpr const char* kLeadsOwnClan = R"({"name":"نگار", "clan":{"name":"دشت لاله"}})";

class ClanMenuScenario : public support::ClanScenario
{
protected:
    void enterClanMenu()
    {
        goToClanVillage();
        openClanMenu();
    }

    // Replaces the text of a field. The box is emptied directly first, so an edit of an existing
    // description ends with the new text alone. A node that is not an edit box makes the reference
    // cast throw, which fails the scenario.
    void typeInto(const std::string& field, const std::string& text)
    {
        dynamic_cast<engine::EditBox&>(node(field)).setText("");
        player.tap(field);
        player.type(text);
    }

    // Goes to the search tab itself, so it works from whichever tab is open, and settles so that
    // the result list and the recorded requests can be checked right after it.
    void search(const std::string& phrase)
    {
        player.tap(kSearchTab);
        typeInto("search_field", phrase);
        player.tap("search_button");
        settle();
    }

    // Rows are named by id, so members or clans with equal, cut or unreadable names can still be
    // told apart. A clan is passed as its leader's account, whose clanId names the row.
    static std::string rowOf(const Account& member) { return "player_" + std::to_string(member.playerId); }
    static std::string clanRowOf(const Account& leader) { return "clan_row_" + std::to_string(leader.clanId); }

    /// Near a row's right end, which an open popup never covers.
    void tapRow(const std::string& row)
    {
        // The row must be in view before its position is read, since scrolling moves it. A clan
        // row is 620 wide, so 200 to the right of the centre still lies 110 inside its edge.
        scrollTo(row);
        player.tap(node(row).cascadeBox().centre() + Vec2(200, 0));
    }

    /// The buttons of the open popup, from the top.
    std::vector<BlueButton*> entries() const
    {
        // Other blue buttons may be on screen as well; a button counts as an entry when its direct
        // parent is the popup. An empty result therefore means that no popup with buttons is open.
        std::vector<BlueButton*> buttons = stage.shown<BlueButton>();
        std::erase_if(buttons, [](const BlueButton* button) { return !dynamic_cast<PopupMenu*>(button->parent()); });
        return buttons;
    }

    // Finds a button by its translated label, which has to be a direct child of the button. The
    // search covers the blue buttons shown anywhere, not just those of the popup, and the first
    // match wins. A missing entry throws with its label id, so the failure says what was looked
    // for.
    BlueButton& entry(const std::string& labelId) const
    {
        for (engine::Label* label : stage.shown<engine::Label>()) {
            if (auto* button = dynamic_cast<BlueButton*>(label->parent());
                button && label->text() == kit::text(labelId))
                return *button;
        }
        throw std::runtime_error("no entry " + labelId);
    }

    // Opens the row's popup and taps one entry. Where the entry asks for confirmation, the
    // question is still open on return and the caller has to answer it.
    void choose(const std::string& row, const std::string& labelId)
    {
        tapRow(row);
        player.tap(entry(labelId));
        settle();
    }

    // Returns a copy, so a flag read before an edit can be compared with the one after it.
    FlagParts flagNamed(const std::string& name) const { return dynamic_cast<ClanFlag&>(node(name)).parts(); }
    // Looks at the text of the one on-screen message, so check it before another message can
    // replace it.
    bool flashed(const std::string& textId) const { return textOf("on_screen_text") == kit::text(textId); }
    // Reads the client's own member list, not the server's, so it also proves that the change has
    // reached the client.
    static CLAN_MEMBER_ROLE roleOf(const Account& member) { return world().getClanMember(member.playerId).role; }
};

TEST_F(ClanMenuScenario, AClanIsFoundedOnceWithTheFlagThatThePreviewShows)
{
    start("grown", R"({"resources":{"coin":1200}})");
    enterClanMenu();
    stage.snap("clan/founding-empty");
    player.tap("help_button");
    stage.snap("clan/help");
    player.tap("close_button");

    typeInto("clan_name_field", "سرو آزاد");
    player.tap("create_clan_button");
    EXPECT_FALSE(world().hasClan()) << "a description is needed too";
    typeInto("clan_description_field",
             "ما هر روز صبح زود بیدار می‌شویم و به هم کمک می‌کنیم");
    // One step back on each of the two pickers; after the restart these show up as PRIVATE
    // membership and province 12.
    player.tap("join_condition_previous");
    player.tap("clan_state_previous");

    // A cancelled choice must reach neither the preview nor the chooser when it is opened again:
    // pattern 2 is dropped and both show the default parts.
    player.tap("change_flag_button");
    player.tap("flag_pattern_2");
    player.tap("flag_chooser_cancel");
    EXPECT_EQ(flagNamed("preview_flag"), ClanFlag::kDefaultParts);

    player.tap("change_flag_button");
    EXPECT_EQ(flagNamed("chooser_flag"), ClanFlag::kDefaultParts);
    // The chosen parts are pattern 7, first colour 27 and second colour 10, in the order in which
    // FlagParts{7, 27, 10} is expected below.
    player.tap("flag_pattern_7");
    stage.snap("clan/flag-patterns");
    player.tap("clan_menu_edit_flag_color");
    player.tap("flag_color_27");
    player.tap("clan_menu_edit_flag_color_pattern");
    player.tap("flag_color_10");
    stage.snap("clan/flag-colours");
    player.tap("flag_chooser_ok");
    stage.snap("clan/founding-filled");

    // The position is taken before the first tap, so the second one lands on the same spot
    // whatever the first does to the button.
    const Vec2 createButton = kit::centreOf(node("create_clan_button"));
    player.tapTwice(createButton);
    settle();
    stage.snap("clan/founded");
    EXPECT_THAT(server.requests("make_clan"), SizeIs(1));
    // Founding costs 500: 1200 - 500 = 700. Paying for both taps would have left 200.
    EXPECT_EQ(world().getCoin(), 700u);

    // After a restart the clan has to be loaded again, so the checks below do not merely read back
    // what the menu had put into memory.
    restart();
    enterClanMenu();
    const OwnClan& clan = world().getClanData();
    EXPECT_EQ(clan.name, "سرو آزاد");
    EXPECT_EQ(clan.flag, (FlagParts{7, 27, 10}));
    EXPECT_EQ(clan.membershipMode, CLAN_MEMBERSHIP_MODE::PRIVATE);
    EXPECT_EQ(clan.province, 12);
    EXPECT_TRUE(isShown("edit_clan_button"));
}

// The account has 499 coins, one less than the price of 500. Name and description are filled in,
// so the coins are the one thing that can stop the founding, and it must stop before a request is
// sent.
TEST_F(ClanMenuScenario, FoundingNeedsItsPrice)
{
    start("young", R"({"resources":{"coin":499}})");
    enterClanMenu();
    typeInto("clan_name_field", "سرو");
    typeInto("clan_description_field", "سلام");
    player.tap("create_clan_button");
    settle();
    EXPECT_TRUE(flashed("make_clan_coin_needed"));
    EXPECT_THAT(server.requests("make_clan"), IsEmpty());
}

// The first edit changes the join condition and is cancelled; the second changes just the
// description and is saved. If the cancelled value lingered in the form, the second save would
// send it along and the membership would no longer be PUBLIC.
TEST_F(ClanMenuScenario, TheLeaderEditsTheClanAndACancelledEditLeavesNoTrace)
{
    start("young", kLeadsOwnClan);
    enterClanMenu();
    const FlagParts flag = world().getClanData().flag;

    player.tap("edit_clan_button");
    player.tap("join_condition_next");
    player.tap(kSearchTab);
    EXPECT_FALSE(isShown("search_field")) << "the tabs are locked";
    player.tap("clan_edit_cancel");

    player.tap("edit_clan_button");
    typeInto("clan_description_field", "خوش آمدید");
    stage.snap("clan/editing");
    player.tap("clan_edit_ok");
    settle();
    EXPECT_EQ(textOf("clan_header_description"), "خوش آمدید");
    EXPECT_THAT(server.requests("edit_clan"), SizeIs(1));
    EXPECT_EQ(world().getClanData().membershipMode, CLAN_MEMBERSHIP_MODE::PUBLIC);
    EXPECT_EQ(world().getClanData().flag, flag);
    player.tap(kSearchTab);
    EXPECT_TRUE(isShown("search_field"));

    // Closing ends the edit.
    player.tap("edit_clan_button");
    player.tap("close_button");
    openClanMenu();
    EXPECT_TRUE(isShown("clan_header_name"));
    EXPECT_TRUE(showsText("my_clan_tab_title"));
    player.tap(kSearchTab);
    EXPECT_TRUE(isShown("search_field"));
}

TEST_F(ClanMenuScenario, TheLeaderGivesTheClanUpOnlyAsItsLastMember)
{
    start("young", kLeadsOwnClan);
    enterClanMenu();
    const Account guest = addPlayer();
    // The guest's joining is announced over the leader's socket. Without this wait the call could
    // come before the client listens, and the new row would not appear.
    ASSERT_TRUE(waitFor([&] { return server.hasSocketOf(account.playerId); }));
    server.call(guest, "send_clan_membership_request", JsonObject().add("ClanId", account.clanId));
    ASSERT_TRUE(waitFor([&] { return isShown(rowOf(guest)); }));
    EXPECT_EQ(textOf("clan_member_count"), kit::shaped("2") + "/30");

    player.tap("edit_clan_button");
    player.tap("leader_leave_button");
    EXPECT_TRUE(flashed("clan_menu_leader_leave_and_remove_clan_tutorial"));
    wait(1);
    stage.snap("clan/leader-cannot-leave");
    wait(1);

    server.call(guest, "leave_clan");
    // The client must know that it is alone before the next tap, or the button would refuse as it
    // did above.
    ASSERT_TRUE(waitFor([&] { return world().getClanMembers().size() == 1; }));
    player.tap("leader_leave_button");
    stage.snap("clan/leader-leaves");
    player.tap("yes_button");
    settle();
    // The server records the requests of every account: one is the guest's and one the leader's.
    // The refused tap sent none.
    EXPECT_THAT(server.requests("leave_clan"), SizeIs(2));
    EXPECT_TRUE(isShown("create_clan_button"));
    EXPECT_TRUE(showsText("clan_menu_top_panel_no_clan"));
}

TEST_F(ClanMenuScenario, TheLeaderPromotesKicksHandsOverAndLeaves)
{
    start("young", kLeadsOwnClan);
    // Reza is added before Mina, but Mina is an old member, so the order checked below follows
    // rank and not the order of joining.
    const Account reza = addMember(account.clanId, "رضا");
    const Account mina = addMember(account.clanId, "مینا", "oldMember");
    enterClanMenu();
    std::vector<std::string> order;
    for (const PlayerAvatar* row : stage.shown<PlayerAvatar>())
        order.push_back(row->name());
    EXPECT_THAT(order, ElementsAre(rowOf(account), rowOf(mina), rowOf(reza)));
    stage.snap("clan/members");

    // The player's own row opens no popup, while a plain member's row gives the leader five
    // entries.
    tapRow(rowOf(account));
    EXPECT_THAT(entries(), IsEmpty());
    tapRow(rowOf(reza));
    EXPECT_THAT(entries(), SizeIs(5));
    stage.snap("clan/member-actions");
    choose(rowOf(reza), "clan_menu_promote_to_assistant_button_label");
    EXPECT_EQ(roleOf(reza), CO_LEADER);

    choose(rowOf(mina), "clan_menu_kick_member_button_label");
    stage.snap("clan/kick-confirm");
    EXPECT_TRUE(isShown(rowOf(mina))) << "a kick takes two taps";
    // The entry is tapped directly because choose() would tap the row again first, and this second
    // tap has to hit the popup that is still open.
    player.tap(entry("clan_menu_kick_member_button_label"));
    settle();
    EXPECT_FALSE(isShown(rowOf(mina)));

    choose(rowOf(reza), "clan_menu_promote_to_leader_button_label");
    stage.snap("clan/hand-over");
    player.tap("yes_button");
    settle();
    // Handing over swaps the ranks: the old leader stays in the clan as a co-leader and loses the
    // edit button.
    EXPECT_EQ(roleOf(reza), LEADER);
    EXPECT_EQ(roleOf(account), CO_LEADER);
    EXPECT_FALSE(isShown("edit_clan_button"));
    tapRow(rowOf(reza));
    EXPECT_THAT(entries(), SizeIs(1)) << "a co-leader can only visit the leader";

    player.tap("leave_clan_button");
    stage.snap("clan/leave-confirm");
    // Leaving takes two taps close together. After 2.5 seconds the first has lapsed, so the next
    // tap counts as a first one again and the third one leaves.
    wait(2.5);
    player.tap("leave_clan_button");
    EXPECT_TRUE(world().hasClan()) << "the second tap came too late";
    player.tap("leave_clan_button");
    settle();
    EXPECT_FALSE(world().hasClan());
    // Asked as Reza, since the account is no longer a member. Of three members one was kicked and
    // one left, so one remains.
    EXPECT_THAT(server.call(reza, "get_clan_members_info", JsonObject().add("clanid", reza.clanId)).elements(),
                SizeIs(1));
}

// A co-leader gets three entries for a plain member where the leader gets five. After the scroll a
// single frame has to be enough to remove the popup, which would otherwise hang beside the wrong
// row.
TEST_F(ClanMenuScenario, ACoLeadersPopupIsShorterAndGoesWhenTheListScrolls)
{
    start("young", R"({"clan":{"role":"coLeader"}})");
    const Account reza = addMember(account.clanId, "رضا");
    enterClanMenu();

    tapRow(rowOf(reza));
    EXPECT_THAT(entries(), SizeIs(3));
    scrollTo(rowOf(account));
    stage.step();
    EXPECT_THAT(entries(), IsEmpty());
}

TEST_F(ClanMenuScenario, TheClanIsNotHandedToAMemberWhoLeftMeanwhile)
{
    start("young", kLeadsOwnClan);
    const Account reza = addMember(account.clanId, "رضا");
    enterClanMenu();
    choose(rowOf(reza), "clan_menu_promote_to_leader_button_label");

    ASSERT_TRUE(waitFor([&] { return server.hasSocketOf(account.playerId); }));
    server.call(reza, "leave_clan");
    // The question was opened while Reza was still a member. Waiting for the row to go makes sure
    // the client knows of the departure before the answer, which must then send nothing and leave
    // the leader in place.
    ASSERT_TRUE(waitFor([&] { return !isShown(rowOf(reza)); }));
    player.tap("yes_button");
    settle();
    EXPECT_THAT(server.requests("set_position_clan"), IsEmpty());
    EXPECT_EQ(world().getRoleInClan(), LEADER);
}

TEST_F(ClanMenuScenario, ASecondApplicationAsksFirstAndAnAcceptedOneShowsTheClan)
{
    start();
    // The number sets how the clan admits players: those made with 2 take applications, while the
    // one made with 3 offers a single entry in its popup.
    const Account first = addClan("باغ سیب", 2);
    const Account second = addClan("باغ گردو", 2);
    const Account closed = addClan("باغ پنهان", 3);
    enterClanMenu();
    search("abc");
    EXPECT_THAT(server.requests("search_clan"), IsEmpty());
    search("نیست");
    EXPECT_TRUE(isShown("no_result"));
    stage.snap("clan/search-nothing");

    search("باغ");
    EXPECT_FALSE(isShown("no_result"));
    tapRow(clanRowOf(closed));
    EXPECT_THAT(entries(), SizeIs(1));
    tapRow(clanRowOf(first));
    stage.snap("clan/search");
    choose(clanRowOf(first), "clan_menu_request_clan_button_label");
    EXPECT_TRUE(flashed("clan_join_request_sent"));

    // One application is already pending, so the second asks first. Answering no must send
    // nothing, which keeps the count at 1; the same choice is then made again and answered yes.
    choose(clanRowOf(second), "clan_menu_request_clan_button_label");
    stage.snap("clan/replace-application");
    player.tap("no_button");
    settle();
    EXPECT_THAT(server.requests("send_clan_membership_request"), SizeIs(1));
    choose(clanRowOf(second), "clan_menu_request_clan_button_label");
    player.tap("yes_button");
    settle();

    ASSERT_TRUE(waitFor([&] { return server.hasSocketOf(account.playerId); }));
    server.call(
        second, "confirm_clan_request",
        JsonObject().add("ClanId", second.clanId).add("MemberPlayerId", account.playerId).add("isConfirm", true));
    // The leader and the new member make two. The header then has to show the second clan, the one
    // that replaced the first application.
    ASSERT_TRUE(waitFor([&] { return world().getClanMembers().size() == 2; }));
    settle();
    EXPECT_EQ(textOf("clan_header_name"), "باغ گردو");
    // Membership greys the entry out but leaves it in the popup, so entry() still finds it.
    tapRow(clanRowOf(first));
    EXPECT_TRUE(entry("clan_menu_request_clan_button_label").isGrayOut());

    server.call(second, "remove_clan_member",
                JsonObject().add("ClanId", second.clanId).add("MemberPlayerId", account.playerId));
    EXPECT_TRUE(waitFor([&] { return showsText("clan_menu_top_panel_no_clan"); }));
}

TEST_F(ClanMenuScenario, AClanOfTheLeaderboardIsVisitedAndJoinedThere)
{
    start();
    const Account best = addClan("ستاره‌های کویر", 1, 900);
    enterClanMenu();
    player.tap(kWeeklyTab);
    stage.snap("clan/weekly-leaderboard");
    player.tap(kLeaderboardTab);
    stage.snap("clan/leaderboard");
    // With 900 this clan is expected to lead the board, so its entry is the first one shown.
    EXPECT_EQ(stage.shown<ClanListEntry>().front()->getId(), best.clanId);

    choose(clanRowOf(best), "visit_button_label");
    waitForArrival();
    EXPECT_FALSE(isShown("clan_header_name"));
    openClanMenu();
    stage.snap("clan/visited");
    EXPECT_EQ(textOf("clan_header_name"), "ستاره‌های کویر");

    // The next join request fails with the server's own reason, which the client has to turn into
    // its message about a full clan.
    server.failNext("send_clan_membership_request", 500, R"({"msg":"clan_is_full"})");
    player.tap("join_clan_button");
    settle();
    EXPECT_TRUE(flashed("clan_cap_reached"));
    // With the failed attempt this makes three taps, but two requests are expected in all, so one
    // of the taps must not send anything.
    for (int tap = 0; tap < 2; ++tap) {
        player.tap("join_clan_button");
        settle();
    }
    EXPECT_TRUE(flashed("clan_joined_message"));
    EXPECT_THAT(server.requests("send_clan_membership_request"), SizeIs(2));

    player.tap("close_button");
    openClanMenu();
    // Once joined, reopening the menu in the same village names the first tab for a visit, and a
    // member's row leads on to that player's village.
    EXPECT_TRUE(showsText("clan_menu_first_tab_title_in_visit"));
    choose(rowOf(best), "visit_button_label");
    waitForArrival();
    EXPECT_EQ(UiManager::getInstance().screenState(), UiManager::SCREEN_STATE::VISITING_PLAYER);
}

TEST_F(ClanMenuScenario, AnyNameAndAnyFlagStayInsideTheirRows)
{
    // Mixes both writing directions with printf placeholders. The name must be shown as plain
    // text: used as a format string, %s and %n would read or write through arguments that do not
    // exist.
    const std::string longName =
        "Farmers of %s%n%d و کشاورزان سحرخیز دشت‌های بی‌کران and all their many friends";
    start();
    const Account leader = addClan(longName, 1, 900);
    // These flag parts lie outside what the client can draw, so the row is expected to fall back
    // to the default flag.
    server.call(leader, "edit_clan",
                JsonObject()
                    .add("ClanId", leader.clanId)
                    .add("Description", "100% گندم (wheat)\nو %s")
                    .add("MembershipStatus", 1)
                    .add("FirstFlagPart", 99)
                    .add("SecondFlagPart", 5000)
                    .add("ThirdFlagPart", 80));
    addClan("Green Valley", 2, 800);
    addClan("مزرعه‌ی Ali 2", 3, 700);
    addMember(leader.clanId, longName, "coLeader");
    addMember(leader.clanId, "Sara و سارا %s", "oldMember");

    enterClanMenu();
    player.tap(kLeaderboardTab);
    stage.snap("clan/names-in-rows");
    engine::Node& row = node(clanRowOf(leader));
    EXPECT_FLOAT_EQ(row.cascadeBox().width, 620);
    EXPECT_EQ(dynamic_cast<ClanFlag&>(*row.findByName("flag")).parts(), ClanFlag::kDefaultParts);

    choose(clanRowOf(leader), "visit_button_label");
    waitForArrival();
    openClanMenu();
    stage.snap("clan/names-of-members");
    // The name is cut at its end with an ellipsis, and the placeholders at its start survive
    // unchanged. The next check keeps its left edge clear of the member count.
    EXPECT_THAT(textOf("clan_header_name"), AllOf(testing::StartsWith("Farmers of %s%n%d"), testing::EndsWith("…")));
    EXPECT_GT(node("clan_header_name").cascadeBox().x, node("clan_member_count").cascadeBox().maxX());

    player.tap(kLeaderboardTab);
    // Broken UTF-8 is put straight into the world. \xD8 opens a two-byte character but a space
    // follows, and \xFF is valid nowhere, so each becomes one U+FFFD while the space between them
    // stays.
    world().setClanLeaderboard({{.id = 1, .name = "سرو\xD8 \xFF"}});
    EXPECT_EQ(textOf("clan_name"), "سرو\uFFFD \uFFFD");
}

} // namespace
