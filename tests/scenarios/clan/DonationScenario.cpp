/*
 * Plays the clan's donation board from both sides against the development server: the player asks,
 * claims, discards and gives through the interface, while other accounts act on the server
 * directly. A test starts in a clan, puts a request on the board, lets gifts arrive, and then
 * compares the state of the three places with the requests sent and the products held. Time is
 * part of the state, because a request starts a cool-down that outlives it, and the last four
 * tests depend on where in that cool-down a tap falls.
 */
#include "data/GameData.h"
#include "display/events/PopupMessages.h"
#include "display/ui/clan/chat/DonationSlot.h"
#include "display/ui/kit/Gauges.h"
#include "scenarios/clan/ChatFixture.h"

namespace {

using namespace support;
using namespace verdalune::display;
using testing::ElementsAre;
using testing::IsEmpty;
using verdalune::data::GameData;
using enum ui::DonationSlot::State;

class DonationScenario : public ChatFixture
{
protected:
    /// The popup goes into the gallery only where a picture name is given, since each name belongs to one test.
    void ask(const std::string& message, const std::string& picture = "")
    {
        // The text is added to whatever the field already holds, so a caller who wants an exact
        // message must know what was left there.
        player.tap("donation_request_button");
        wait(1);
        player.tap("donation_message_field");
        player.type(message);
        if (!picture.empty())
            stage.snap(picture);
        player.tap("donation_message_ok_button");
        settle();
        wait(0.5);
    }

    void give(const DevServer::Account& giver, const DevServer::Account& receiver, const std::string& product)
    {
        // A level of -1 is what the player's own gift from the silo carries too; a received
        // product carries its own level instead.
        const int productId = GameData::getInstance().getProductServerId(product);
        act(giver, "donate",
            JsonObject().add("ReceiverPlayerId", receiver.playerId).add("ProductId", productId).add("level", -1));
    }

    void tapInPlace(std::size_t place, const std::string& control)
    {
        // Places count from 0 in the order in which the stage lists the slots, the same order as
        // in places(). The call to at() throws if fewer slots are shown, so a missing board cannot
        // pass unnoticed.
        player.tap(stage.shown<ui::DonationSlot>().at(place)->findByName(control));
        settle();
    }

    std::vector<ui::DonationSlot::State> places() const
    {
        std::vector<ui::DonationSlot::State> states;
        for (const auto* slot : stage.shown<ui::DonationSlot>())
            states.push_back(slot->state());
        return states;
    }

    /// Leaves the cool-down running with no request on the board.
    void askAndClaimAll()
    {
        ask("گندم لازم دارم");
        // A gift is claimed before the next one is sent, so the gifts fill places 0, 1 and 2 in
        // turn and the third claim completes the request.
        for (std::size_t place = 0; place < 3; ++place) {
            give(mate, account, "crop_wheat");
            tapInPlace(place, "donation_accept_button");
        }
        // Gives the completed request time to leave the board.
        wait(8);
    }

    static int held(const std::string& product)
    {
        // Received products are counted along with the stock, so a claimed gift raises this number
        // and a gift from either storage lowers it.
        return world().getResourceCount(product, records::PRODUCT_COUNTING_METHOD::WITH_RECEIVED);
    }
};

TEST_F(DonationScenario, ThePlayerAsksAndClaimsOrDiscardsWhatIsGiven)
{
    // Starting with nothing makes the counts at the end equal to what was claimed.
    startInClan("young", R"(, "emptyStock":true)");
    toggleChat();
    ask("x");
    // A message of one character is refused before anything is sent. The popup stays open, so the
    // backspace below can remove the "x" that would otherwise begin the next message.
    EXPECT_THAT(server.requests("request_donation"), IsEmpty());
    player.tap("donation_message_field");
    player.pressKey(engine::Key::BACKSPACE);
    ask("گندم و ذرت لازم دارم", "donation/request-popup");
    EXPECT_THAT(lines(), ElementsAre("گندم و ذرت لازم دارم"));
    EXPECT_TRUE(sees(stage, "donation_request_grey") && sees(stage, "donation_countdown"));

    // Subscribed only now, so that event 0 belongs to the tap that follows.
    const EventRecorder<messages::ShowOnScreenTextMessage> flashes;
    player.tap("donation_request_button");
    EXPECT_EQ(flashes.events.at(0).text, ui::kit::rawText("donation_is_active"));
    // On the player's own request, tapping a place must not offer to give.
    tapInPlace(0, "donation_place");
    EXPECT_FALSE(sees(stage, "donate_button"));

    give(mate, account, "crop_wheat");
    give(mate, account, "crop_wheat");
    tapInPlace(0, "donation_accept_button");
    wait(8);
    // Two gifts and one claim leave one place of each state, and the claimed one keeps its place.
    EXPECT_THAT(places(), ElementsAre(CLAIMED, GIVEN, EMPTY));
    stage.snap("donation/own-request");

    // The next gift lands in the place while the discarded one is still tumbling out of it.
    tapInPlace(1, "donation_discard_button");
    give(mate, account, "crop_corn");
    wait(1);
    EXPECT_TRUE(sees(stage, "donated_crop_corn"));

    restart();
    toggleChat();
    // The discarded wheat is gone for good, and the corn that took over place 1 survives the
    // restart.
    EXPECT_THAT(places(), ElementsAre(CLAIMED, GIVEN, EMPTY));
    // The restarted client must be connected again before the gift is sent, or it might miss the
    // news of it.
    ASSERT_TRUE(waitFor([this] { return server.hasSocketOf(account.playerId); }));
    give(mate, account, "crop_corn");
    tapInPlace(1, "donation_accept_button");
    tapInPlace(2, "donation_accept_button");
    wait(0.5);
    EXPECT_THAT(rows(), IsEmpty());
    // Of two wheat one was claimed and one discarded, which leaves 1; both corn were claimed,
    // which makes 2.
    EXPECT_EQ(held("crop_wheat"), 1);
    EXPECT_EQ(held("crop_corn"), 2);
}

TEST_F(DonationScenario, AFullStoreRefusesTheClaim)
{
    // The sixty received units leave no room for one more.
    startInClan("young", R"(, "received":[{"product":"crop_corn", "count":60}])");
    toggleChat();
    ask("گندم لازم دارم");
    give(mate, account, "crop_wheat");
    const EventRecorder<messages::ShowOnScreenTextMessage> flashes;
    tapInPlace(0, "donation_accept_button");
    EXPECT_EQ(flashes.events.at(0).text, ui::kit::rawText("donation_storage_full_error"));
    // A refused claim leaves the gift where it was, so it can still be claimed later.
    EXPECT_THAT(places(), ElementsAre(GIVEN, EMPTY, EMPTY));

    wait(GameData::getInstance().getDonationCoolDownTime());
    // With the cool-down over, the title is back, yet the button stays grey because the request is
    // still on the board.
    EXPECT_TRUE(sees(stage, "donation_request_grey") && sees(stage, "donation_request_title"));
}

TEST_F(DonationScenario, ThePlayerGivesFromTheSiloAndFromTheReceivedProducts)
{
    // Level 3 differs from the -1 of the silo, so the two requests below show which storage was
    // used.
    startInClan("grown", R"(, "received":[{"product":"crop_corn", "level":3, "count":2}])");
    act(mate, "request_donation",
        JsonObject().add("Message",
                         "هر چه دارید بفرستید، برای جشن نوروز سفره می‌چینم"));
    toggleChat();
    // The grown farm has stock of its own, so later checks compare with these counts.
    const int wheat = held("crop_wheat");
    const int corn = held("crop_corn");

    tapInPlace(0, "donation_place");
    wait(1);
    // The same control name serves twice: first it opens the choice of storage, later it confirms
    // the picked product.
    player.tap("donate_button");
    stage.snap("donation/choose-storage");
    player.tap("silo_title");
    player.tap("pick_crop_wheat");
    stage.snap("donation/choose-silo");
    player.tap("donate_button");
    settle();
    wait(0.5);
    EXPECT_FALSE(sees(stage, "donate_button"));

    tapInPlace(1, "donation_place");
    wait(1);
    player.tap("social_menu_products_tab_title");
    player.tap("pick_received_crop_corn");
    stage.snap("donation/choose-received");
    player.tap("donate_button");
    settle();
    wait(0.5);
    EXPECT_THAT(places(), ElementsAre(GIVEN, GIVEN, EMPTY));
    // Requests are listed in the order sent, so the silo gift is at 0 and the received one at 1.
    const auto gifts = server.requests("donate");
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[0].body["level"].asInt(), -1);
    EXPECT_EQ(gifts[1].body["level"].asInt(), 3);

    // The mate's claim names a unit by its detail id, which the player's own copy of the request
    // supplies.
    const auto units = world().findDonationRequestWithPlayerID(static_cast<int>(mate.playerId)).slots;
    act(mate, "handle_donation", JsonObject().add("ClanDonationDetailId", units.at(0).detailId).add("Confirm", true));
    EXPECT_THAT(places(), ElementsAre(CLAIMED, GIVEN, EMPTY));
    stage.snap("donation/mates-request");

    // Somebody else fills the last place while the player is choosing.
    tapInPlace(2, "donation_place");
    wait(1);
    player.tap("pick_received_crop_corn");
    give(addToClan("کیان", "member"), mate, "crop_wheat");
    player.tap("donate_button");
    // One corn went with the second gift; the attempt on the taken place must not cost another.
    EXPECT_EQ(held("crop_corn"), corn - 1);

    restart();
    EXPECT_EQ(held("crop_wheat"), wheat - 1);
    EXPECT_EQ(held("crop_corn"), corn - 1);
}

TEST_F(DonationScenario, TheLastUnitCannotBeGivenTwice)
{
    startInClan("young", R"(, "emptyStock":true, "stock":{"crop_wheat":1})");
    act(mate, "request_donation", JsonObject().add("Message", "گندم"));
    toggleChat();
    for (const std::size_t place : {0, 1}) {
        tapInPlace(place, "donation_place");
        wait(1);
        player.tap("silo_title");
        // The tap is aimed at a point instead of a named control, so it is made in both rounds,
        // whether or not the icon still responds.
        player.tap(ui::kit::centreOf(*stage.find("pick_crop_wheat")));
        player.tap("donate_button");
        wait(0.5);
    }
    // The second attempt is stopped before it reaches the server.
    EXPECT_EQ(server.requests("donate").size(), 1u);
    EXPECT_THAT(places(), ElementsAre(GIVEN, EMPTY, EMPTY));
}

TEST_F(DonationScenario, AMatesNewRequestReplacesHerLast)
{
    startInClan();
    toggleChat();
    act(mate, "request_donation", JsonObject().add("Message", "نان"));
    give(addToClan("کیان", "member"), mate, "crop_wheat");
    // Ends the mate's cool-down, so that a second request can follow at once.
    act(mate, "skip_donation_cool_down", JsonObject().add("UseVideoAds", true));
    act(mate, "request_donation", JsonObject().add("Message", "شیر"));
    EXPECT_THAT(lines(), ElementsAre("شیر"));
    // The wheat given to the first request must not appear in the second one's places.
    EXPECT_THAT(places(), ElementsAre(EMPTY, EMPTY, EMPTY));
}

TEST_F(DonationScenario, RainbowSkipsTheCoolDown)
{
    startInClan();
    toggleChat();
    askAndClaimAll();
    EXPECT_TRUE(sees(stage, "donation_skip_icon"));
    stage.snap("donation/cool-down");

    // Worked out before the purchase, while the balance is still untouched.
    const int rainbowAfter = world().getRainbow() - world().getSkipDonationCooldownRainbowPrice();
    player.tap("donation_request_button");
    wait(0.5);
    EXPECT_FALSE(isChatOpen());
    stage.snap("donation/skip");
    // Two quick taps must pay the price once.
    player.tapTwice("skip_rainbow_button");
    wait(1);
    EXPECT_EQ(world().getRainbow(), rainbowAfter);

    toggleChat();
    ask("!");
    // The popup opens with the last message in it, so typing "!" extends that message.
    EXPECT_THAT(lines(), ElementsAre("گندم لازم دارم!"));
}

TEST_F(DonationScenario, ACoolDownThatEndsBehindTheSkipPopupCostsNothing)
{
    startInClan();
    toggleChat();
    askAndClaimAll();
    const int rainbow = world().getRainbow();
    player.tap("donation_request_button");
    // Part of the cool-down has already passed, so waiting its full length surely ends it while
    // the popup is open.
    wait(GameData::getInstance().getDonationCoolDownTime());
    player.tapTwice("skip_rainbow_button");
    wait(1);
    EXPECT_EQ(world().getRainbow(), rainbow);
    EXPECT_THAT(server.requests("skip_donation_cool_down"), IsEmpty());
    EXPECT_EQ(reads(stage, "donation_request_title"), notice("clan_chat_menu_donation_request_button"));
}

TEST_F(DonationScenario, ACoolDownThatEndsBetweenTwoTicksOffersNoSkip)
{
    startInClan();
    toggleChat();
    askAndClaimAll();
    const std::int64_t end = world().getLastDonationRequestTime() + GameData::getInstance().getDonationCoolDownTime();
    // Stops about five seconds short of the end; the loop below then steps on until the countdown
    // shows its last second.
    wait(static_cast<double>(end - device.now() - 5));
    ASSERT_TRUE(stage.waitUntil([this] { return reads(stage, "donation_countdown") == ui::kit::clockText(1); }));

    // The device sleeps through the end, and the tap comes before the next tick.
    device.advance(1);
    // Both clocks must agree that the cool-down has ended, while the display, without a tick,
    // still offers the skip.
    server.setTime(device.now());
    ASSERT_TRUE(sees(stage, "donation_skip_icon"));
    const int rainbow = world().getRainbow();
    player.tap("donation_request_button");
    // The tap itself brings the button up to date; it opens neither the skip popup nor the message
    // popup.
    EXPECT_FALSE(sees(stage, "donation_skip_icon"));
    EXPECT_EQ(reads(stage, "donation_request_title"), notice("clan_chat_menu_donation_request_button"));
    wait(1);
    EXPECT_TRUE(isChatOpen());
    EXPECT_FALSE(sees(stage, "skip_rainbow_button"));
    EXPECT_FALSE(sees(stage, "donation_message_field")) << "the tap was meant for the skip";
    EXPECT_EQ(world().getRainbow(), rainbow);
    EXPECT_THAT(server.requests("skip_donation_cool_down"), IsEmpty());

    ask("!");
    EXPECT_THAT(lines(), ElementsAre("گندم لازم دارم!"));
}

} // namespace
