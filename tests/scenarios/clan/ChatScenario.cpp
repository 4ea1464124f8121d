/*
 * Tests the clan chat as the player sees it: lines in both directions, unread counts, history,
 * applicants, and what remains when somebody leaves. News comes either through the server and its
 * sockets or as a message dispatched inside the game, which permits senders and texts that the
 * other tests do not use. Rows are read from the top down, so expected lists name the newest line
 * first. Tests about late answers switch off answersComeAtOnce and then decide themselves when to
 * wait.
 */
#include "core/events/MenuMessages.h"
#include "display/events/PopupMessages.h"
#include "engine/widgets/EditBox.h"
#include "gameplay/events/ClanChatMessages.h"
#include "scenarios/clan/ChatFixture.h"

namespace {

using namespace support;
using namespace verdalune::display;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Kind = records::CLAN_CHAT_ENTRY_TYPE;

class ChatScenario : public ChatFixture
{
protected:
    // Types without sending, so that a test can choose between the button and the enter key.
    void write(const std::string& line)
    {
        player.tap("chat_field");
        player.type(line);
    }

    DevServer::Account apply(const std::string& name)
    {
        const auto applicant = addPlayer("grown", JsonObject().add("name", name).toString());
        act(applicant, "send_clan_membership_request");
        return applicant;
    }

    // Bypasses the server and hands the row to the chat directly, under the mate's id whatever the
    // name.
    void receive(const std::string& name, const std::string& text, Kind kind = Kind::MESSAGE, int role = 3)
    {
        dispatchEvent(messages::AddMessageToChatMenu{mate.playerId, name, text, records::CLAN_MEMBER_ROLE{role},
                                                     device.now(), kind});
    }

    // Gives "hidden" while the badge is not shown, which is how having nothing unread looks.
    std::string unread() const { return reads(stage, "chat_unread_badge"); }
};

TEST_F(ChatScenario, WithoutAClanItInvitesThePlayerToOne)
{
    start();
    toggleChat();
    EXPECT_THAT(lines(), ElementsAre(ui::kit::rawText("clan_chat_menu_default_message")));
    write("کسی هست؟");
    player.tap("chat_send_button");
    // The line cannot be sent without a clan and must stay in the field, so that nothing typed is
    // lost.
    EXPECT_EQ(static_cast<engine::EditBox*>(stage.find("chat_field"))->text(), "کسی هست؟");
    stage.snap("chat/no-clan");

    // A tap on the farm beside the chat closes it.
    player.tap({300, 300});
    wait(0.5);
    EXPECT_FALSE(isChatOpen());

    // Has to exist before the tap, as it counts what is dispatched during its life.
    const EventRecorder<messages::GO_TO_MAKE_CLAN> founding;
    toggleChat();
    // Without a clan, this button leads to founding one instead of asking for a donation.
    player.tap("donation_request_button");
    wait(0.5);
    EXPECT_EQ(founding.count(), 1);
    EXPECT_FALSE(isChatOpen());
}

TEST_F(ChatScenario, AnAcceptedApplicantGetsTheClansChat)
{
    const auto leader = addPlayer("grown", R"({"clan":{"name":"سرو", "membership":2}})");
    start("young", R"({"clan":{"role":"applicant", "id":)" + std::to_string(leader.clanId) + "}}");
    // The acceptance is announced over the socket, so it must not be given before the player is
    // connected.
    ASSERT_TRUE(waitFor([this] { return server.hasSocketOf(account.playerId); }));
    act(leader, "confirm_clan_request", JsonObject().add("MemberPlayerId", account.playerId).add("isConfirm", true));
    toggleChat();
    EXPECT_THAT(lines(), ElementsAre(notice("clan_chat_menu_notification_welcome_to_clan")));
    EXPECT_EQ(reads(stage, "donation_request_title"), notice("clan_chat_menu_donation_request_button"));
    stage.snap("chat/welcome");
}

TEST_F(ChatScenario, LinesGoBothWaysAlsoAfterTheSocketDropped)
{
    startInClan();
    toggleChat();
    write("سلام، گندم داری؟");
    player.tap("chat_send_button");
    ASSERT_TRUE(waitFor([this] { return rows().size() == 1 && !mateHeard.empty(); }));
    EXPECT_THAT(mateHeard, HasSubstr("سلام، گندم داری؟"));
    mateSays("بله، فراوان!");

    server.control("drop-sockets");
    settle();
    // Gives the game time to notice the loss and connect again by itself. The mate's socket is
    // renewed by hand below.
    wait(9);
    ASSERT_TRUE(waitFor([this] { return server.hasSocketOf(account.playerId); }));
    connectMate();
    write("هنوز هستی؟");
    // Sends with the key this time, so both ways of sending are covered.
    player.pressKey(engine::Key::ENTER);
    ASSERT_TRUE(waitFor([this] { return mateHeard.find("هنوز هستی؟") != std::string::npos; }));
    mateSays("آره");
    EXPECT_THAT(lines(), ElementsAre("آره", "هنوز هستی؟", "بله، فراوان!", "سلام، گندم داری؟"));
    EXPECT_EQ(unread(), "hidden");
    stage.snap("chat/conversation");
}

TEST_F(ChatScenario, TheHistoryComesOnceAndOnlyWhatIsNewCountsAsUnread)
{
    startInClan();
    mateSays("یک");
    mateSays("دو");
    EXPECT_EQ(unread(), "2");
    stage.snap("chat/unread");
    toggleChat();
    EXPECT_THAT(lines(), ElementsAre("دو", "یک"));
    EXPECT_EQ(unread(), "hidden");

    // A line comes while the game does not listen.
    wait(kMinute);
    {
        // Holds the game's events back until the end of the block. The mate's own socket still
        // hears the server, so mateSays() can return.
        const verdalune::core::events::DispatchPause away;
        mateSays("سه");
    }
    restart();
    toggleChat();
    EXPECT_THAT(lines(), ElementsAre("سه", "دو", "یک"));
    // Of the three lines in the history, two had been read before the restart, which leaves one.
    EXPECT_EQ(unread(), "1");
    stage.snap("chat/history");

    restart();
    toggleChat();
    EXPECT_EQ(unread(), "hidden");
    toggleChat();
    toggleChat();
    // Three runs make three requests. Closing and reopening within the last run adds none.
    EXPECT_EQ(server.requests("get_chat_history").size(), 3u);
}

TEST_F(ChatScenario, NewsOfTheClanQuestThatCameWhileClosedOutlastsTheHistory)
{
    startInClan();
    const auto officer = addToClan("آرش", "coLeader");
    mateSays("سلام");
    act(officer, "generate_clan_quest");
    // The greeting and the news of the quest make two.
    ASSERT_TRUE(waitFor([this] { return unread() == "2"; }));

    // The history keeps the line but not the news, and the line is shown once.
    toggleChat();
    EXPECT_THAT(lines(), ElementsAre(notice("clan_chat_menu_quest_started_notification"), "سلام"));
    EXPECT_EQ(server.requests("get_chat_history").size(), 1u);
    // Rows that do not fill the list lie at its bottom, the oldest lowest.
    EXPECT_FLOAT_EQ(rows().back()->position().y, rows().back()->getHeight());
    stage.snap("chat/quest-news");
}

TEST_F(ChatScenario, AnOfficerAcceptsAndRejectsApplicants)
{
    startInClan();
    // One applicant comes before the chat is opened and one while it is open, so both ways of
    // getting a row are used.
    apply("بردیا");
    toggleChat();
    const auto rejected = apply("Omid");
    stage.snap("chat/applicants");

    // The newest row is on top, so this turns down the second applicant.
    player.tap(rows()[0]->findByName("applicant_reject_button"));
    settle();
    wait(0.5);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_NE(rows()[0]->getPlayerId(), rejected.playerId);

    const EventRecorder<messages::ShowOnScreenTextMessage> flashes;
    // A refusal flashes its reason and leaves the row in place, so the same button can be tapped
    // again.
    server.failNext("confirm_clan_request", 400, R"({"msg":"clan_is_full"})");
    player.tap("applicant_accept_button");
    wait(0.5);
    EXPECT_EQ(flashes.count(), 1);

    player.tap("applicant_accept_button");
    settle();
    wait(3);
    EXPECT_THAT(lines(), ElementsAre(notice("clan_chat_menu_notification_member_joined")));
    // The player, the mate and the accepted applicant make three.
    EXPECT_EQ(act(mate, "get_clan_members_info", JsonObject().add("clanid", account.clanId)).elements().size(), 3u);
    stage.snap("chat/applicant-accepted");
}

// Removes the applicant's row while the server's answer is still on its way. The reason must then
// appear where the button was, without touching the removed row.
TEST_F(ChatScenario, AnAnswerThatOutlivesItsRowDoesNoHarm)
{
    startInClan();
    toggleChat();
    apply("بردیا");
    const EventRecorder<messages::ShowOnScreenTextMessage> flashes;
    // Noted now, because the button is gone when the flash is checked.
    const Vec2 button = ui::kit::centreOf(*stage.find("applicant_accept_button"));
    answersComeAtOnce = false;
    server.control("fail", JsonObject()
                               .add("operation", "confirm_clan_request")
                               .add("status", 400)
                               .add("msg", "members_not_found")
                               .add("milliseconds", 500));
    player.tap(button);
    // Takes the row away right after the tap, well before the answer, which is delayed by 500
    // milliseconds.
    dispatchEvent(messages::REMOVE_ALL_JOIN_REQUEST_FROM_CHAT_MENU{});
    stage.wait(0.5f);
    EXPECT_THAT(rows(), IsEmpty());

    ASSERT_TRUE(waitFor([&] { return flashes.count() == 1; }));
    EXPECT_EQ(flashes.events[0].position, button);
}

// The history is asked for while the player is in the clan and answered after they have left. Its
// line must not turn up among the rows.
TEST_F(ChatScenario, AHistoryThatComesAfterLeavingIsNotShown)
{
    startInClan();
    mateSays("راز");
    answersComeAtOnce = false;
    server.delayNext("get_chat_history", 500);
    player.tap("chat_open_button");
    // Leaving has to come after the request has reached the server, or there would be no late
    // answer to ignore.
    ASSERT_TRUE(waitFor([this] { return !server.requests("get_chat_history").empty(); }));
    world().leaveClan();

    answersComeAtOnce = true;
    wait(0.5);
    EXPECT_THAT(lines(), ElementsAre(ui::kit::rawText("clan_chat_menu_default_message")));
}

TEST_F(ChatScenario, WhoLeavesTakesTheirRowsAlong)
{
    startInClan();
    const auto leaver = addToClan("کیان", "oldMember");
    toggleChat();
    mateSays("سلام");
    // The leaver gets two kinds of row, a line and a donation request. Both must go, while the
    // mate's line stays and a notice tells of the departure.
    dispatchEvent(messages::AddMessageToChatMenu{leaver.playerId, "کیان", "بدرود", {}, device.now(), Kind::MESSAGE});
    act(leaver, "request_donation", JsonObject().add("Message", "نان"));
    act(leaver, "leave_clan");
    wait(0.5);
    EXPECT_THAT(lines(), ElementsAre(notice("clan_chat_menu_notification_member_left"), "سلام"));
}

TEST_F(ChatScenario, AMemberSeesNoApplicantsAndLosesTheChatWithTheClan)
{
    const auto leader = addPlayer("grown", R"({"clan":{"name":"سرو", "membership":2}})");
    start("young", R"({"clan":{"id":)" + std::to_string(leader.clanId) + "}}");
    ASSERT_TRUE(waitFor([this] { return server.hasSocketOf(account.playerId); }));
    act(leader, "request_donation", JsonObject().add("Message", "نان"));
    toggleChat();
    // Dispatched directly, to show that the chat itself drops an applicant's row for a plain
    // member.
    receive("بردیا", "", Kind::JOIN_REQUEST);
    EXPECT_THAT(lines(), ElementsAre("نان"));

    // Opens the form for a donation, so that the removal happens with the form open and has to
    // close it.
    player.tap("donation_request_button");
    wait(1);
    act(leader, "remove_clan_member", JsonObject().add("MemberPlayerId", account.playerId));
    wait(0.5);
    EXPECT_FALSE(sees(stage, "donation_message_field"));
    EXPECT_THAT(lines(), ElementsAre(notice("clan_chat_menu_notification_member_removed"),
                                     ui::kit::rawText("clan_chat_menu_default_message")));
    EXPECT_EQ(reads(stage, "donation_request_title"), notice("clan_chat_menu_no_clan_button_title"));
    stage.snap("chat/removed");
}

TEST_F(ChatScenario, ABusyChatKeepsAHundredLinesAndFindsTheRequestBeneathThem)
{
    startInClan();
    toggleChat();
    act(mate, "request_donation", JsonObject().add("Message", "نان"));
    // Sends 101 lines, 0 to 100. The limit of 100 pushes out "0", while the older request is kept
    // beside it, which makes 101 rows with "1" just above the request.
    for (int line = 0; line <= 100; ++line)
        receive("شیرین", std::to_string(line));
    const Texts kept = lines();
    ASSERT_EQ(kept.size(), 101u);
    EXPECT_THAT(Texts(kept.end() - 2, kept.end()), ElementsAre("1", "نان"));

    // A row counts as in view when its centre lies within the list, so one cut off at the edge may
    // still pass.
    const auto isInView = [this](const Row* row) {
        return stage.find("chat_rows")->cascadeBox().contains(ui::kit::centreOf(*row));
    };
    wait(1);
    stage.snap("chat/request-below");
    // Scrolls down to the request, after which the button has nothing left to find and disappears.
    player.tap("chat_request_finder");
    wait(2);
    EXPECT_TRUE(isInView(rows().back()));
    EXPECT_FALSE(sees(stage, "chat_request_finder"));
    stage.snap("chat/scrolled");

    player.tap("chat_go_to_top");
    wait(1.5);
    EXPECT_TRUE(isInView(rows().front()));
    EXPECT_FALSE(sees(stage, "chat_go_to_top"));
}

TEST_F(ChatScenario, AnyNameAndLineStaysInsideItsRow)
{
    startInClan();
    toggleChat();
    mateSays("Hello from Shiraz!");
    mateSays("فردا ساعت 10 با Sara و 3 نفر (شاید ۴) می‌آییم");
    // Placeholders and escapes must reach the row as typed, so a text used as a format would show
    // here.
    mateSays("%s%n %d 100% \"{0}\" \\n");
    // An empty name is shown as dashes, and a role outside the known ones gets no badge.
    receive("", "بی‌نام و بی‌نقش", Kind::MESSAGE, -1);
    // Both name and text hold bytes that are not valid UTF-8. They must neither stop the game nor
    // disturb the rows around them.
    receive("bad\xFF\xC3", "بد\xD8 \xE2\x28\xA1 bytes");
    EXPECT_EQ(textIn(*rows()[1]->findByName("sender")), "------");
    EXPECT_EQ(rows()[1]->findByName("role_badge"), nullptr);
    EXPECT_EQ(lines()[2], "%s%n %d 100% \"{0}\" \\n");

    // Direction marks, isolates and joiners turn nothing beyond their own line or name.
    const std::string marks = "\u202Eنان 12\u202C ok \u2067x\u2069 \u200Dب\u200C\u200F";
    mateSays(marks);
    receive("\u202Eevil\u200E", "\u2066after\u2069");
    // The earlier lines are still there, so the check asks for these two among the rest.
    EXPECT_THAT(lines(), testing::IsSupersetOf<std::vector<std::string>>({marks, "\u2066after\u2069"}));
    EXPECT_EQ(textIn(*rows()[0]->findByName("sender")), "\u202Eevil\u200E");
    stage.snap("chat/scripts");

    std::string speech;
    // Sixty words with spaces can be wrapped. The runs of W and w further down offer no place for
    // a break, and the last name brings line breaks of its own.
    for (int word = 0; word < 60; ++word)
        speech += "خیلی ";
    mateSays(speech);
    receive(std::string(60, 'W'), std::string(150, 'w'));
    receive("چند\nخط\nنام", speech, Kind::DONATION_REQUEST);
    stage.snap("chat/long-lines");

    // A row's position is its top right corner, from which it extends to the left and down. The 1
    // allows for rounding.
    for (const Row* row : rows()) {
        const Vec2 corner = row->worldPosition();
        const Rect box = row->cascadeBox();
        EXPECT_GE(box.x, corner.x - Row::kWidth - 1);
        EXPECT_LE(box.maxY(), corner.y + 1);
        EXPECT_GE(box.y, corner.y - row->getHeight() - 1);
    }
}

} // namespace
