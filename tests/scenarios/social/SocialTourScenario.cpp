// Walks through the clan and social screens where the other scenarios do not: on other displays and without a server.

#include "display/GroundBuilding.h"
#include "support/FarmScenario.h"
#include "support/HudReading.h"

namespace {

using namespace verdalune::display;
using support::JsonObject;

constexpr double kJourney = 1.4;

// Inherits the base's constructors, so that the fixture for other displays can hand a frame size
// through.
class SocialTourScenario : public support::FarmScenario
{
protected:
    using FarmScenario::FarmScenario;

    void tapAndWait(const support::Player::Target& target, double seconds = 0.5)
    {
        player.tap(target);
        wait(seconds);
    }

    void openOffice()
    {
        const GroundBuilding& office = building("item_special_clan_office");
        lookAt(cellOf(office.gridRect));
        tapAndWait(office.worldCentre());
    }

    // The tap comes first because it is what makes the field take the typing.
    void write(const char* field, const std::string& text)
    {
        player.tap(field);
        player.type(text);
    }
};

TEST_F(SocialTourScenario, WithoutAServerTheListsStayEmptyAndTheGameGoesOn)
{
    startLocally();
    world().addCoin(1000);
    openOffice();
    stage.snap("social/local-mode");
    player.tap("player_search_button");
    write("search_field", "گلنار");
    tapAndWait("search_button");
    tapAndWait("player_search_close_button");
    tapAndWait("close_button");

    tapAndWait("social_button", kJourney);
    tapAndWait("clan_level_bar");
    write("clan_name_field", "سرو");
    write("clan_description_field", "سلام");
    tapAndWait("create_clan_button");
    tapAndWait("close_button");
    tapAndWait("clan_back_button", kJourney);

    // Goes back into the clan after leaving it, so the name read next was kept in the game, with
    // no server to give it back.
    tapAndWait("social_button", kJourney);
    EXPECT_EQ(support::reads(stage, "clan_hud_name"), "سرو");
    tapAndWait("item_clan_clan_office");
    tapAndWait("clan_quest_start_button");
    tapAndWait("close_button");
    tapAndWait("chat_open_button");
    write("chat_field", "سلام");
    tapAndWait("chat_send_button");
    // Nothing on the way, with every request unanswered, may have made the game restart itself.
    EXPECT_EQ(takeRestarts(), 0);
}

/// The parameter is the screen's width.
class SocialShapeScenario : public testing::WithParamInterface<int>, public SocialTourScenario
{
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam may be used
    // here.
    SocialShapeScenario() : SocialTourScenario({GetParam(), 640}) {}

    Rect boxOf(const char* name) const { return stage.find(name)->cascadeBox(); }

    void expectAcrossTheScreen(const Rect& box, const std::string& picture)
    {
        // One unit of slack on each side allows for rounding. Only the width is checked, since the
        // height is 640 in both runs. The picture's name ends in the width, as in feed-853, so the
        // runs do not overwrite each other.
        EXPECT_GE(box.x, -1) << picture;
        EXPECT_LE(box.maxX(), GetParam() + 1) << picture;
        stage.snap("shapes/" + picture + "-" + std::to_string(GetParam()));
    }
};

TEST_P(SocialShapeScenario, EveryWindowFitsAndTheDonationsLeaveTheChatFree)
{
    start("young", R"({"clan":{"name":"سرو"}, "feed":[{"type":"liked", "from":1001}]})");
    // The mate can be added only after start, which gives the account its clan id. Its request is
    // what puts a donation place into the chat.
    const auto mate = addPlayer("young", JsonObject().add("clan", JsonObject().add("id", account.clanId)).toString());
    server.call(mate, "request_donation", JsonObject().add("ClanId", account.clanId).add("Message", "نان"));

    tapAndWait("chat_open_button");
    // Each pair names what opens a window and a button inside it; the window is found as that
    // button's parent.
    for (const auto& [opener, button] : {std::pair("donation_place", "donate_button"),
                                         std::pair("donation_request_button", "donation_message_ok_button")}) {
        tapAndWait(opener, 1.1);
        const Node& window = *stage.find(button)->parent();
        expectAcrossTheScreen(window.cascadeBox(), opener);
        // The window must not cover the chat button, which is tapped again after the loop.
        EXPECT_FALSE(window.cascadeBox().intersects(boxOf("chat_open_button")));
        tapAndWait(window.findByName("close_button"));
    }
    tapAndWait("chat_open_button");

    tapAndWait("social_feed_button");
    expectAcrossTheScreen(boxOf("social_feed_popup"), "feed");
    tapAndWait({20, 320});
    openOffice();
    expectAcrossTheScreen(boxOf("social_menu"), "social");
    tapAndWait("close_button");

    tapAndWait("social_button", kJourney);
    tapAndWait("clan_level_bar");
    player.tap("edit_clan_button");
    // The tap brings up a text instead of leaving at once, and that text's box is what is
    // measured.
    tapAndWait("leader_leave_button");
    expectAcrossTheScreen(boxOf("on_screen_text"), "clan");
}

// With a height of 640 these are the shapes 4:3 and 20:9, a narrow and a wide display.
INSTANTIATE_TEST_SUITE_P(Displays, SocialShapeScenario, testing::Values(853, 1422));

} // namespace
