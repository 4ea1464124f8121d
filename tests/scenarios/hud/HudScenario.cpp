/*
 * Runs the whole game and checks what the screen over the farm shows as the world changes,
 * messages arrive and the player taps. Tests change the world or raise an event, let time pass
 * with wait() or stage.step(), then read the controls by their node names. Timing matters
 * throughout: counters, flying icons and texts are checked at chosen moments of their motion, so
 * waits within a test add up. The last part repeats the layout checks on screens of several
 * widths.
 */
#include "core/events/GroundEvents.h"
#include "core/events/MenuMessages.h"
#include "core/events/ResourceEvents.h"
#include "core/events/ServerEvents.h"
#include "core/events/StoreEvents.h"
#include "core/events/VisitMessages.h"
#include "data/GameData.h"
#include "display/events/BuildingEvents.h"
#include "display/events/PopupMessages.h"
#include "display/events/ResourceFlowMessage.h"
#include "display/ui/UiManager.h"
#include "display/ui/account/CreditsScene.h"
#include "display/ui/clan/chat/ClanChatMenu.h"
#include "display/ui/hud/HudStorageBar.h"
#include "display/ui/hud/ResourceFlowVisualizationElement.h"
#include "display/ui/kit/Dimmer.h"
#include "display/ui/kit/Resources.h"
#include "display/ui/kit/Text.h"
#include "display/ui/quests/PlayerProfileMenu.h"
#include "display/ui/widgets/ProductInfoBox.h"
#include "display/ui/widgets/TextPopup.h"
#include "support/FarmScenario.h"
#include "support/HudReading.h"

using namespace verdalune;
using namespace verdalune::display;
using namespace verdalune::display::ui;
using core::events::EventChannel;
using support::EventRecorder;
using testing::ElementsAre;

namespace {

struct HudScenario : support::FarmScenario
{
    bool sees(const char* name) const { return support::sees(stage, name); }
    std::string reads(const char* name) const { return support::reads(stage, name); }

    /// The amounts in the air, oldest first.
    std::vector<int> flying() const
    {
        // Icons that are not on show at the moment are left out, so the list changes as icons
        // appear and land.
        std::vector<int> amounts;
        for (const auto* icon : stage.shown<ResourceFlowVisualizationElement>())
            amounts.push_back(icon->amount());
        return amounts;
    }
};

TEST_F(HudScenario, CountersRunUpAndEndOnTheExactAmount)
{
    start("young", R"({"resources":{"coin":100,"rainbow":20}})");
    EXPECT_EQ(reads("coin_count"), "100");

    world().addCoin(150);
    wait(0.5);
    // Half a second into the run from 100 to 250 the counter must be past the halfway mark of 175
    // but not yet at its end.
    EXPECT_THAT(std::stoi(reads("coin_count")), testing::AllOf(testing::Gt(175), testing::Lt(250)));

    // A second change on the way, too large for a float to hold, and then one slow frame.
    world().addCoin(123'456'539);
    world().spendRainbow(7);
    wait(0.2);
    stage.step(3);
    wait(0.1);
    // 100 + 150 + 123456539 makes 123456789. A float would round that to 123456792, so the last
    // digits show whether the count stayed exact, and the frame of 3 seconds must not carry it
    // past the end.
    EXPECT_EQ(reads("coin_count"), "123456789");
    EXPECT_EQ(reads("rainbow_count"), "13");
    stage.snap("hud/rich");
}

TEST_F(HudScenario, TheLevelBarTheNameAndTheSpecialtyFollowThePlayer)
{
    startLocally();
    const int levelTwo = data::GameData::getInstance().getLevelXps().at(0);
    // AddXp() takes a gain, so the XP already held is subtracted to land on half of what level two
    // needs. The expected width repeats the same integer division, which keeps the two equal for
    // an odd threshold too.
    world().AddXp(levelTwo / 2 - static_cast<int>(world().getXp()));
    EXPECT_FLOAT_EQ(stage.find("xp_fill")->size().width, 340.f * (levelTwo / 2) / levelTwo);
    EXPECT_EQ(reads("shop_badge"), "hidden");

    world().setPlayerName("Golnar");
    EXPECT_EQ(reads("player_name"), "Golnar");
    world().setPlayerName("گلنار بانوی باغ‌های انار و پسته‌ی روستای بالا");
    stage.snap("hud/long-name");
    EXPECT_FALSE(stage.find("player_name")->cascadeBox().intersects(stage.find("player_level")->cascadeBox()));
    world().setPlayerName("Golnar");

    // XP in a crop shows here only once that crop is the specialty, so the level stays at 1 until
    // setSpecialty().
    world().setProductXp("crop_corn", 1e6f);
    EXPECT_EQ(reads("specialty_level"), "1");
    world().setSpecialty("crop_corn");
    EXPECT_EQ(reads("specialty_level"), std::to_string(world().getProductLevel("crop_corn")));
    world().setProductXp("crop_corn", 0);
    EXPECT_EQ(reads("specialty_level"), "1");

    // Brings the XP exactly to the threshold: that is already enough for level two, and the bar
    // starts again from empty.
    world().AddXp(levelTwo - static_cast<int>(world().getXp()));
    EXPECT_EQ(reads("player_level"), "2");
    EXPECT_EQ(stage.find("xp_fill")->size().width, 0);
    EXPECT_TRUE(sees("shop_badge"));
}

TEST_F(HudScenario, DailyMissionsStayShutBelowLevelFive)
{
    start();
    // Even with a notification pending, the badge has to stay hidden while the missions are
    // locked.
    dispatchEvent(events::DAILY_MISSION_NOTIFICATION{true});
    player.tap("daily_mission_button");
    EXPECT_EQ(reads("daily_mission_badge"), "hidden");
    EXPECT_EQ(reads("on_screen_text"), kit::text("daily_mission_is_not_unlocked", 5));
    // It rises for a second: the badges and buttons down the left edge and the profile bar never cover it.
    for (int step = 0; step < 4; ++step) {
        const engine::Rect text = stage.find("on_screen_text")->cascadeBox();
        for (const char* control : {"specialty_menu_button", "profile_button", "daily_mission_button"})
            EXPECT_FALSE(text.intersects(stage.find(control)->cascadeBox())) << control << " at step " << step;
        if (step == 2)
            stage.snap("hud/missions-locked");
        wait(0.3);
    }
    // With the four waits of 0.3 in the loop, this makes 2.4 seconds since the tap, by when the
    // text is gone.
    wait(1.2);
    EXPECT_FALSE(sees("on_screen_text"));
}

TEST_F(HudScenario, AFlashedTextStaysOnTheScreenAndTheNextOneReplacesIt)
{
    start();
    kit::flash(kit::rawText("loading"), {500, 300});
    wait(1.5);
    // Comes 1.5 seconds after the first text. The check a second later shows that the end of the
    // first does not take the second away with it. The point on the right edge forces the text to
    // be shifted inwards.
    kit::flash(kit::rawText("ask_to_buy_rainbow"), {kit::screenWidth(), 100});
    wait(1);
    EXPECT_EQ(reads("on_screen_text"), kit::text("ask_to_buy_rainbow"));
    const Rect box = stage.find("on_screen_text")->cascadeBox();
    EXPECT_LT(box.maxX(), kit::screenWidth());
    // A second after it was flashed at height 100, the text stands 60 higher.
    EXPECT_NEAR(box.centre().y, 160, 2);
}

TEST_F(HudScenario, TheFeedBadgeCountsWhatHappenedSinceTheLastLook)
{
    start();
    const auto like = [this] {
        // Every call adds another player, so each like comes from someone new. It goes to the
        // server, which is why the badge is read after a restart.
        server.call(addPlayer(), "like_other_farm", support::JsonObject().add("SecondPlayerId", account.playerId));
    };
    like();
    like();
    restart();
    EXPECT_EQ(reads("social_feed_badge"), "2");
    player.tap("social_feed_button");
    EXPECT_EQ(reads("social_feed_badge"), "hidden");

    // Puts the third like clearly later than the look at the feed, so the badge starts again at 1
    // instead of reaching 3.
    wait(kMinute);
    like();
    restart();
    EXPECT_EQ(reads("social_feed_badge"), "1");
}

TEST_F(HudScenario, TheSpecialOfferCountsDownAndGoesWhenItIsOverOrBought)
{
    start("young", R"({"level":12})");
    const std::string before = reads("special_offer_countdown");
    wait(1.1);
    // The texts are compared character by character, which orders countdowns correctly as long as
    // their digits keep the same places.
    EXPECT_LT(reads("special_offer_countdown"), before);
    wait(kDay);
    EXPECT_FALSE(sees("special_offer_button"));

    restart();
    EXPECT_TRUE(sees("special_offer_button"));
    dispatchEvent(core::events::iap_events::SPECIAL_OFFER_BOUGHT{});
    EXPECT_FALSE(sees("special_offer_button"));
}

TEST_F(HudScenario, TheQueueIconComesAboveFiveRequestsAndGoesAtThree)
{
    start();
    // The order matters, because between the two limits the icon keeps its state: a length of 4
    // shows it when coming down from 6 but not when coming up from 3.
    for (const auto& [length, shown] : {std::pair(5, false), {6, true}, {4, true}, {3, false}, {4, false}, {7, true}}) {
        dispatchEvent(core::events::core_events::ServerRequestQueueLengthChangedEvent{length});
        EXPECT_EQ(sees("server_queue_icon"), shown) << length;
    }
    stage.snap("hud/slow-server");
}

TEST_F(HudScenario, CostsSinkFirstAndGainsFlyToTheirCounter)
{
    start();
    dispatchEvent(messages::VisaulizeResourceFlowMessage{
        .coreChanges = {.coin = 10, .rainbow = -5}, .perkBonuses = {.coin = 2}, .origin = {400, 300}});
    wait(0.5);
    EXPECT_THAT(flying(), ElementsAre(-5, 2));
    stage.snap("hud/cost-and-perk");
    wait(0.5);
    // The cost has sunk and gone by now. The gain of 10 coins already contains the perk's 2, so it
    // flies as icons of 2 and 8, not 2 and 10.
    ASSERT_THAT(flying(), ElementsAre(2, 8));

    // The reference keeps the icon alive after it has left the scene, so that its last position
    // can still be read.
    const Ref<ResourceFlowVisualizationElement> bonus = stage.shown<ResourceFlowVisualizationElement>().front();
    EXPECT_TRUE(bonus->isPerkBonus());
    wait(2.6);
    EXPECT_LT(bonus->position().distanceTo(kit::centreOf(*stage.find("coin_count"))), 1);
    EXPECT_TRUE(flying().empty());
}

TEST_F(HudScenario, TheIconsOfOneChangeStandApartUntilTheyFly)
{
    start();
    dispatchEvent(messages::VisaulizeResourceFlowMessage{
        .productChanges = {{"crop_wheat", 3, 0}}, .coreChanges = {.xp = 1, .coin = 3}, .origin = {400, 300}});
    // The waits add up, so the icons are compared at 0.9 and at 1.4 seconds.
    for (const double step : {0.9, 0.5}) {
        wait(step);
        const auto icons = stage.shown<ResourceFlowVisualizationElement>();
        for (std::size_t i = 0; i < icons.size(); ++i)
            for (std::size_t j = i + 1; j < icons.size(); ++j)
                EXPECT_FALSE(icons[i]->cascadeBox().intersects(icons[j]->cascadeBox()))
                    << icons[i]->amount() << " and " << icons[j]->amount() << " after " << step;
    }
    // All three must still be in the air, or the loops above would have had too few pairs to
    // compare.
    EXPECT_EQ(flying().size(), 3u);
}

TEST_F(HudScenario, GainedProductsBringTheirStoresGaugeAndSpentOnesDoNot)
{
    start("young", R"({"emptyStock":true,"stock":{"crop_wheat":10}})");
    const auto play = [this](const std::function<void()>& change) {
        {
            // The change has to happen while this object lives, and the inner block ends its life
            // before the wait, so that the icons of the change are under way when the test looks.
            const kit::ResourceFlow flow{{500, 300}};
            change();
        }
        wait(0.9);
    };

    play([] { world().removeHigherLevelProducts({{"crop_wheat", 2}}); });
    EXPECT_TRUE(stage.shown<HudStorageBar>().empty());

    play([] { world().addResource("crop_corn", 15); });
    EXPECT_THAT(flying(), ElementsAre(15));
    // 10 wheat less the 2 spent plus 15 corn. The capacity is checked as this amount plus the free
    // space that the silo reports.
    EXPECT_EQ(reads("store_used"), "23");
    EXPECT_EQ(reads("store_capacity"), std::to_string(23 + world().getSiloFreeSpace()));
    stage.snap("hud/product-to-silo");

    wait(2.5);
    play([] { world().addProductToReceivedProducts("crop_corn", 2, 1); });
    wait(1);
    // Received products have a store of their own, so the gauge now has to show that store's
    // capacity instead of the silo's.
    EXPECT_EQ(reads("store_capacity"), std::to_string(world().getReceivedProducsCapacity()));
    stage.snap("hud/product-received");
    wait(2.6);
    EXPECT_TRUE(stage.shown<HudStorageBar>().empty());
}

TEST_F(HudScenario, TheStoresGaugeStaysClearOfTheCornerButtonsAndUnderTheMenus)
{
    start();
    {
        const kit::ResourceFlow flow{{500, 300}};
        world().addResource("crop_corn", 1);
    }
    player.tap("profile_button");
    wait(0.9);
    const std::vector<Node*> drawn = stage.shown<Node>();
    // Gives a node's place among those drawn, where a later place lies on top. If nothing matches,
    // it gives the size of the list, which is what the assertion on the gauge rules out.
    const auto drawnAt = [&drawn](const auto& isIt) { return std::ranges::find_if(drawn, isIt) - drawn.begin(); };
    const auto gauge = drawnAt([](const Node* node) { return dynamic_cast<const HudStorageBar*>(node); });
    ASSERT_LT(gauge, std::ssize(drawn));
    EXPECT_LT(gauge, drawnAt([](const Node* node) { return dynamic_cast<const PlayerProfileMenu*>(node); }));

    for (const char* part : {"store_fill", "store_used", "store_capacity"}) {
        const Rect box = stage.find(part)->cascadeBox();
        for (const char* button : {"social_button", "social_feed_button", "rainbow_plus_button"})
            EXPECT_FALSE(box.intersects(stage.find(button)->cascadeBox())) << part << " on " << button;
    }
    const Rect fill = stage.find("store_fill")->cascadeBox();
    EXPECT_THAT(HudStorageBar::inlet().x, testing::AllOf(testing::Ge(fill.x), testing::Le(fill.maxX())))
        << "gains fly into the gauge";
}

TEST_F(HudScenario, TheChatKeepsOutOfSightWhileAShadeCoversTheFarmsScreens)
{
    start();
    const auto chatShows = [this] { return !stage.shown<ClanChatMenu>().empty(); };
    ASSERT_TRUE(chatShows());
    const Ref<Node> shade = kit::dimmer(*UiManager::getInstance().getUiLayer(), 120);
    // The chat follows what covers it when a frame runs, so each change needs a step before it is
    // checked.
    stage.step();
    EXPECT_FALSE(chatShows());
    shade->setVisible(false);
    stage.step();
    EXPECT_TRUE(chatShows());
    // The shade must go first, or it could be what hides the chat instead of the credits.
    shade->removeFromParent();
    UiManager::getInstance().getUiLayer()->add<CreditsScene>();
    stage.step();
    EXPECT_FALSE(chatShows());
}

TEST_F(HudScenario, TheChatKeepsOutOfSightUnderThePurchaseStatusUntilItIsDismissed)
{
    start();
    const auto chatShows = [this] { return !stage.shown<ClanChatMenu>().empty(); };
    dispatchEvent(core::events::gameplay_messages::openPurchaseStatusOverlayMessage{"purchase done", true});
    stage.step();
    EXPECT_FALSE(chatShows());
    player.tap(kit::screenCentre());
    stage.step();
    EXPECT_TRUE(chatShows());
}

TEST_F(HudScenario, AProductWithoutAnIconDoesNotFly)
{
    start();
    // Calls the visualizer directly with a product that has no picture. The null icon must be
    // reported as an assertion and leave nothing in the air.
    UiManager::getInstance().addProductFlowVisualizer({}, "crop_unknown", 1, 0);
    EXPECT_TRUE(flying().empty());
    EXPECT_THAT(takeAssertions(), testing::Contains("resoureIcon is null"));
    stage.takeErrors();
}

TEST_F(HudScenario, MessagesOpenTheSharedPopups)
{
    start();
    dispatchEvent(messages::ShowProductInfoBoxMessage{"crop_wheat", {400, 300}});
    dispatchEvent(messages::ShowTextPopUpMessage{kit::rawText("loading"), {800, 300}});
    EXPECT_EQ(stage.shown<ProductInfoBox>().size() + stage.shown<TextPopup>().size(), 2u);
    stage.snap("hud/bubbles");
    dispatchEvent(messages::HIDE_PRODUCT_INFO_BOX{});
    dispatchEvent(messages::HIDE_TEXT_POPUP{});
    EXPECT_EQ(stage.shown<ProductInfoBox>().size() + stage.shown<TextPopup>().size(), 0u);

    const EventRecorder<messages::OPEN_RAINBOW_SHOP_MENU> shopOpenings;
    dispatchEvent(messages::ASK_PLAYER_TO_BUY_RAINBOW{});
    EXPECT_FALSE(sees("yes_button"));
    // The question does not come up at once, so this wait has to come before the tap on its
    // button.
    wait(0.2);
    stage.snap("hud/ask-to-buy-rainbow");
    player.tap("yes_button");
    EXPECT_EQ(shopOpenings.count(), 1);
}

TEST_F(HudScenario, TheBillboardOffersAnAdvertOnlyToWhoMaySeeOne)
{
    start();
    world().setCanViewAd(false);
    dispatchEvent(events::BILLBOARD_CLICKED{});
    EXPECT_FALSE(sees("yes_button"));

    world().setCanViewAd(true);
    world().setSkipMode(true);
    dispatchEvent(events::BILLBOARD_CLICKED{});
    stage.snap("hud/billboard");
    player.tap("yes_button");
    const std::string zone = core::Config::getInstance().billboardAdZone;
    EXPECT_THAT(device.callsOf("loadAd"), testing::Contains(zone));
    // Saying yes only starts loading the advert. It is shown within the next 2 seconds, and skip
    // mode, switched on above, must be off afterwards.
    EXPECT_TRUE(device.callsOf("showAd").empty());
    wait(2);
    EXPECT_THAT(device.callsOf("showAd"), ElementsAre(zone));
    EXPECT_FALSE(world().getSkipMode());
}

TEST_F(HudScenario, OnlyABuildingThatCanBeSoldGetsASellButton)
{
    start();
    for (const auto& [item, sellable] : {std::pair("item_special_town_hall", false), {"item_special_garden", true}}) {
        lookAt(cellOf(building(item).gridRect));
        player.hold(on(building(item)), 1);
        EXPECT_EQ(sees("sell_button"), sellable) << item;
        ASSERT_TRUE(sees("flip_button"));
        // Alone, the flip button is centred 100 below the building's position; beside a sell
        // button it moves 60 to the right.
        EXPECT_EQ(stage.find("flip_button")->worldPosition(),
                  building(item).worldPosition() + Vec2(sellable ? 60 : 0, -100));
        dispatchEvent(events::BUILDING_EDIT_DONE{});
        EXPECT_FALSE(sees("flip_button"));
        restart();
    }
}

TEST_F(HudScenario, ARestartRebuildsTheUiWithNoListenerDoubled)
{
    // Takes the number of handlers on several channels. A listener left behind by the old UI would
    // make a count grow after a restart, and its event would then be handled twice.
    const auto listeners = [] {
        return std::vector{EventChannel<events::COIN_CHANGED>::getHandlers().size(),
                           EventChannel<events::LEVEL_UP>::getHandlers().size(),
                           EventChannel<events::BuildingClickedEvent>::getHandlers().size(),
                           EventChannel<messages::ShowYesNoDialogMessage>::getHandlers().size(),
                           EventChannel<messages::VisaulizeResourceFlowMessage>::getHandlers().size()};
    };
    start("young", R"({"resources":{"coin":100}})");
    const auto before = listeners();
    const std::size_t nodes = Node::liveCount();
    world().addCoin(5000);
    wait(0.2);

    restart();
    wait(2);
    EXPECT_EQ(listeners(), before);
    // Listeners must match exactly, while the number of live nodes may differ a little; a UI tree
    // left over from before the restart would go far beyond 20.
    EXPECT_NEAR(Node::liveCount(), nodes, 20);
    // The 5000 coins were added to the running world only, so the restart brings back the 100 of
    // the start.
    EXPECT_EQ(reads("coin_count"), "100");
}

struct Shape
{
    const char* name;
    int width;
};

struct HudShapeScenario : testing::WithParamInterface<Shape>, support::GameScenario
{
    // The screen's size has to be known when the game is set up, so the parameter is read here
    // rather than in the test.
    HudShapeScenario() : GameScenario({GetParam().width, 640}) {}

    // Checks that each named control is shown, lies wholly on the screen and overlaps none of
    // those named before it, so every pair is compared once. A hidden control ends this method at
    // the ASSERT, before its node is used, but the calling test goes on.
    void expectControlsApartAndOnScreen(const std::vector<const char*>& names)
    {
        const Rect screen{0, 0, GetParam().width, 640};
        std::vector<Rect> earlier;
        for (const char* name : names) {
            ASSERT_TRUE(support::sees(stage, name)) << name;
            const Node& control = *stage.find(name);
            const Rect box = control.toWorldTransform().apply(control.contentBox());
            // Joining a box to the screen leaves the screen unchanged only if the box lies inside
            // it.
            EXPECT_EQ(screen.united(box), screen) << name;
            EXPECT_TRUE(std::ranges::none_of(earlier, [&](const Rect& other) { return other.intersects(box); }))
                << name;
            earlier.push_back(box);
        }
    }
};

TEST_P(HudShapeScenario, EveryHudFitsTheScreen)
{
    const std::string shape = GetParam().name;
    start("grown", R"({"clan":{"role":"member"},"counters":{"1":500}})");
    expectControlsApartAndOnScreen({"specialty_menu_button", "daily_mission_button", "profile_button",
                                    "coin_plus_button", "rainbow_plus_button", "special_offer_button",
                                    "shop_menu_button", "settings_button", "social_button", "social_feed_button"});
    EXPECT_TRUE(support::sees(stage, "profile_badge"));
    stage.snap("hud/farm-" + shape);

    player.tap("social_button");
    // Takes the picture midway through the change of screens; the controls of the clan are checked
    // only after 1.5 seconds in all.
    wait(0.7);
    stage.snap("hud/curtain-" + shape);
    wait(0.8);
    expectControlsApartAndOnScreen({"clan_level_bar", "clan_back_button", "social_feed_button"});
    stage.snap("hud/clan-" + shape);

    dispatchEvent(messages::StartVisitFlowMessage{1001});
    wait(1.5);
    expectControlsApartAndOnScreen({"visit_back_button", "add_friend_button", "like_button", "visit_clan_button"});
    stage.snap("hud/visit-" + shape);
}

// The height stays at 640 and the width follows the ratio, as in 640 * 16 / 9 = 1138. The names
// become part of the test names, where GoogleTest allows no colon, hence the x.
INSTANTIATE_TEST_SUITE_P(Hud, HudShapeScenario,
                         testing::Values(Shape{"3x2", 960}, Shape{"16x9", 1138}, Shape{"20x9", 1422}),
                         [](const auto& shape) { return shape.param.name; });

} // namespace
