/*
 * Works the factory menu with taps, holds and drags, and checks the orders, stock, rainbow and
 * timers that come of it. Most scenarios open the bakery, pull the bread icon down to order, and
 * then let time pass or pay to hurry. Paying takes two taps, the first arming the slot and the
 * second confirming, so many checks compare the balance before and after a tap. Time moves either
 * through frames with wait() or in one leap with jumpClock(), which leaves the open menu showing a
 * state that the clock has already overtaken. The last scenario repeats a layout check on screens
 * of three widths.
 */
#include "data/GameData.h"
#include "display/events/PopupMessages.h"
#include "display/ui/production/BuildingTimer.h"
#include "display/ui/production/CropProgressMenu.h"
#include "display/ui/production/FactoryMenu.h"
#include "display/ui/production/FactoryQueue.h"
#include "display/ui/production/ProductIcon.h"
#include "support/ProductionScenario.h"

namespace {

using namespace verdalune::display;
using namespace verdalune::display::ui;
using namespace verdalune::gameplay;
using testing::IsEmpty;
using testing::SizeIs;
using verdalune::data::GameData;

constexpr const char* kBread = "factory_bakery_product_bread";
constexpr const char* kBreadIcon = "factory_menu_bread_icon";
constexpr const char* kRunningBread = "factory_menu_bread_icon_in_progress";
constexpr const char* kBuySlot = "factory_menu_buy_slot";

class FactoryScenario : public support::ProductionScenario
{
protected:
    using ProductionScenario::ProductionScenario;

    unsigned bakery() { return idOf("item_factory_bakery"); }
    std::vector<FactoryProduct> orders() { return world().getFactoryResources(bakery()); }

    // Needs the open menu, because the drag starts at the icon's place on the stage. World y grows
    // upwards, so subtracting the distance pulls down. A pull of 99 is too short to order, while
    // the default 180 and the longer 240 both place one order.
    void pullBreadDown(float distance = 180)
    {
        const Vec2 icon = support::Player::Target(kBreadIcon).on(stage);
        player.drag(icon, {icon - Vec2(0, distance)});
    }

    /// Lets the clock run on between two frames, so that the game has not yet noticed.
    void jumpClock(int seconds)
    {
        // Finishes pending work under the old time, so that the leap itself is what the game has
        // missed.
        settle();
        device.advance(seconds);
        // Both clocks must agree, or game and server would judge the same order differently.
        server.setTime(device.now());
    }
};

TEST_F(FactoryScenario, BreadIsOrderedHurriedAndCollected)
{
    start();
    const int loaves = stockOf(kBread);
    visitBuilding(bakery());
    stage.snap("factory/idle");
    player.press(kBreadIcon);
    wait(0.3);
    stage.snap("factory/recipe");
    player.release();

    pullBreadDown(99);
    EXPECT_THAT(orders(), IsEmpty());
    pullBreadDown(240);
    EXPECT_THAT(orders(), SizeIs(1)) << "one drag orders once";
    pullBreadDown();
    wait(2);
    stage.snap("factory/working");
    EXPECT_THAT(stage.shown<BuildingTimer>(), IsEmpty()) << "the menu has a bar of its own";

    const unsigned rainbow = world().getRainbow();
    // The first tap arms the slot and costs nothing. The second comes 0.6 seconds later, while the
    // slot is still armed, and pays.
    player.tap(kRunningBread);
    wait(0.6);
    stage.snap("factory/skip-armed");
    EXPECT_EQ(world().getRainbow(), rainbow);
    player.tap(kRunningBread);
    wait(1.5);
    EXPECT_LT(world().getRainbow(), rainbow);
    // The second loaf is still baking, and with the menu gone its timer shows above the building.
    EXPECT_THAT(stage.shown<BuildingTimer>(), SizeIs(1));
    stage.snap("factory/timer");

    // With a finished loaf waiting, this tap collects it and opens no menu.
    tapBuilding(bakery());
    EXPECT_EQ(stockOf(kBread), loaves + 1);
    EXPECT_THAT(stage.shown<FactoryMenu>(), IsEmpty());

    expectSameFarmAfterLogin();
    EXPECT_THAT(stage.shown<BuildingTimer>(), SizeIs(1));
    wait(10 * kMinute);
    EXPECT_THAT(stage.shown<BuildingTimer>(), IsEmpty());
}

TEST_F(FactoryScenario, AWorkingFactoryHasOneTimerThatFloatsAboveItsRoof)
{
    start();
    visitBuilding(bakery());
    pullBreadDown();
    pullBreadDown();
    stage.shown<FactoryMenu>().at(0)->closeMenu();
    settle();
    const GroundBuilding& building = *ground().getBuildingGraphics(bakery());
    // The zero pan checks the timer at rest, the second that it follows when the camera moves.
    for (const Vec2 pan : {Vec2(), Vec2(25, -10)}) {
        camera().setPosition(camera().position() + pan);
        stage.step();
        const auto timers = stage.shown<BuildingTimer>();
        ASSERT_THAT(timers, SizeIs(1));
        const Rect outline = building.polygonBox();
        // The outline is relative to the building's position, so the position is added before the
        // parent converts the top centre to world coordinates.
        const Vec2 roof = building.parent()->toWorld(building.position() + Vec2(outline.centre().x, outline.maxY()));
        EXPECT_LT(timers[0]->cascadeBox().centre().distanceTo(roof + Vec2(0, 30)), 0.5f);
    }
}

TEST_F(FactoryScenario, TheLastSeedIsOnlyUsedAfterAQuestionAndAShortageIsTold)
{
    // Three wheat cover one order. It would use up the last seed and so brings the question, and
    // once it is confirmed the next pull meets the shortage.
    start("young", R"({"stock":{"crop_wheat":3}})");
    visitBuilding(bakery());
    pullBreadDown();
    wait(0.5);
    stage.snap("factory/last-crop");
    player.tap("no_button");
    wait(0.5);
    EXPECT_THAT(orders(), IsEmpty());

    pullBreadDown();
    wait(0.5);
    player.tap("yes_button");
    wait(0.5);
    EXPECT_THAT(orders(), SizeIs(1));

    // Records from here on, so that texts shown earlier do not count.
    const support::EventRecorder<messages::ShowOnScreenTextMessage> texts;
    pullBreadDown();
    stage.snap("factory/shortage");
    EXPECT_EQ(texts.count(), 1);
    EXPECT_THAT(orders(), SizeIs(1));
    const Node* refusal = stage.find("on_screen_text");
    EXPECT_FALSE(refusal->cascadeBox().intersects(stage.shown<FactoryQueue>().at(0)->cascadeBox()));
    // The text moves up after it appears, so it is compared with the queue at once and with the
    // title and time after a second.
    wait(1);
    for (const char* text : {"factory_menu_title", "factory_menu_time"})
        EXPECT_FALSE(refusal->cascadeBox().intersects(stage.find(text)->cascadeBox()))
            << "the risen refusal over " << text;
}

TEST_F(FactoryScenario, QueuePlacesAreBoughtUpToTheLimit)
{
    start("young", R"({"resources":{"rainbow":1000}})");
    visitBuilding(bakery());
    player.tap(kBuySlot);
    wait(0.3);
    stage.snap("factory/buy-armed");
    // Lets the armed slot lapse. Otherwise the first tap of the next tapTwice would already buy,
    // and the second would arm again.
    wait(2);
    const int limit = GameData::getInstance().getFactoryMaxSlots();
    for (int slots = world().getFactroySlotCount(bakery()); slots < limit; ++slots) {
        // The price is asked for again before each purchase, and the remainder is worked out while
        // the old balance still stands.
        const unsigned left = world().getRainbow() - static_cast<unsigned>(world().getFactoryAddSlotRainbow(bakery()));
        player.tapTwice(kBuySlot);
        wait(0.4);
        ASSERT_EQ(world().getFactroySlotCount(bakery()), slots + 1);
        EXPECT_EQ(world().getRainbow(), left);
        // Brings the menu up for the next round and for the check after the loop, which would pass
        // without meaning if no menu were open.
        tapBuilding(bakery());
    }
    stage.snap("factory/longest-queue");
    EXPECT_EQ(stage.find(kBuySlot), nullptr);
    expectSameFarmAfterLogin();
}

TEST_F(FactoryScenario, ReopeningDisarmsBothConfirmations)
{
    start();
    visitBuilding(bakery());
    pullBreadDown();
    const unsigned rainbow = world().getRainbow();
    // Each slot is tapped twice with a closing in between. If the arming outlived the closing, the
    // second tap would pay.
    for (const char* slot : {kRunningBread, kBuySlot}) {
        player.tap(slot);
        stage.shown<FactoryMenu>().at(0)->closeMenu();
        tapBuilding(bakery());
        player.tap(slot);
    }
    EXPECT_EQ(world().getRainbow(), rainbow);
}

TEST_F(FactoryScenario, AnOrderKeepsTheOtherSlotsAndATapThatWaitsForItsConfirmation)
{
    start("young", R"({"resources":{"rainbow":1000}})");
    visitBuilding(bakery());
    pullBreadDown();
    // The node itself is kept, since comparing pointers shows that a new order leaves the running
    // slot in place instead of building it anew.
    const Node* running = stage.find(kRunningBread);
    player.tap(kRunningBread);
    pullBreadDown();
    EXPECT_EQ(stage.find(kRunningBread), running);
    const auto& slots = stage.shown<FactoryQueue>().at(0)->children();
    for (std::size_t place = 1; place < slots.size(); ++place)
        EXPECT_LT(slots[place - 1]->worldPosition().x, slots[place]->worldPosition().x) << "left to right";

    unsigned rainbow = world().getRainbow();
    // This is the second tap on a slot armed before the new order came in, so it must pay at once.
    player.tap(kRunningBread);
    settle();
    EXPECT_LT(world().getRainbow(), rainbow) << "the tap before the order is confirmed";
    EXPECT_EQ(orders().front().state, OrderState::READY);

    // The first tap collects the hurried loaf, the second opens the menu.
    tapBuilding(bakery());
    tapBuilding(bakery());
    const int places = world().getFactroySlotCount(bakery());
    // The same for the buy slot: armed here, then an order, then the confirming tap.
    player.tap(kBuySlot);
    pullBreadDown();
    rainbow = world().getRainbow();
    player.tap(kBuySlot);
    settle();
    EXPECT_EQ(world().getFactroySlotCount(bakery()), places + 1);
    EXPECT_LT(world().getRainbow(), rainbow);
}

TEST_F(FactoryScenario, AProductThatFinishesUnderTheFingerIsNeitherDoubledNorPaidFor)
{
    start();
    const int bakingTime = GameData::getInstance().getFactoryProduct(kBread)->processTime;
    visitBuilding(bakery());
    pullBreadDown();
    // The first loaf is now done by the clock, but no frame has told the menu, and the next order
    // arrives in that gap.
    jumpClock(bakingTime + 1);
    pullBreadDown();
    const auto slots = static_cast<std::size_t>(world().getFactroySlotCount(bakery()));
    // A finished loaf that stayed in the queue beside its own copy would push the count past the
    // places plus one.
    EXPECT_THAT(stage.shown<FactoryQueue>().at(0)->children(), SizeIs(slots + 1));

    pullBreadDown();
    const unsigned rainbow = world().getRainbow();
    player.tap(kRunningBread);
    // The slot is armed and the finger is down when the loaf runs out of baking time, so letting
    // go must not pay for whatever bakes next.
    player.press(kRunningBread);
    jumpClock(bakingTime + 1);
    player.release();
    settle();
    EXPECT_EQ(world().getRainbow(), rainbow);
    // Of the three loaves, the first ended in the first jump and the second in this one. The last
    // must still be baking, which shows that the release did not hurry it.
    EXPECT_EQ(orders().back().state, OrderState::PROCESSING);
}

TEST_F(FactoryScenario, TheNextProductTakesOverUnarmedWhenOneFinishesInTheOpenMenu)
{
    start();
    const int bakingTime = GameData::getInstance().getFactoryProduct(kBread)->processTime;
    visitBuilding(bakery());
    pullBreadDown();
    pullBreadDown();
    const unsigned rainbow = world().getRainbow();
    player.tap(kRunningBread);
    jumpClock(bakingTime + 1);
    ASSERT_EQ(orders().front().state, OrderState::READY);
    // The armed loaf is finished and the second has taken its slot. This tap may arm the new one
    // but not pay for it.
    player.tap(kRunningBread);
    EXPECT_EQ(world().getRainbow(), rainbow);

    // The second loaf ends while frames run. The menu must stay open and merely lose its running
    // icon.
    wait(bakingTime + 1);
    ASSERT_THAT(stage.shown<FactoryMenu>(), SizeIs(1));
    EXPECT_EQ(stage.find(kRunningBread), nullptr);
}

TEST_F(FactoryScenario, ProductsComeInPagesAndEachOpeningStartsAtTheFirst)
{
    start("grown");
    visitBuilding(bakery());
    EXPECT_THAT(stage.shown<ProductIcon>(), SizeIs(3));
    // Five products make a page of three and a page of two. The second press finds no further
    // page, so two icons remain.
    for (int press = 0; press < 2; ++press) {
        player.tap("factory_menu_next");
        wait(1.3);
        EXPECT_THAT(stage.shown<ProductIcon>(), SizeIs(2));
    }
    stage.snap("factory/second-page");

    // Opening another factory and coming back must show the first page again, although the bakery
    // was left on its second.
    visitBuilding(idOf("item_factory_dairy"));
    stage.snap("factory/dairy");
    EXPECT_EQ(stage.shown<ProductIcon>().at(0)->productId(), "factory_dairy_product_cream");
    visitBuilding(bakery());
    EXPECT_TRUE(stage.find(kBreadIcon)->isShown());
}

TEST_F(FactoryScenario, AConstructionIsHurriedUnlessItHasJustEnded)
{
    // Both buildings are still under construction at the start. The dairy is hurried with rainbow,
    // and the bakery finishes by itself.
    start("young", R"({"level":5, "buildings":[{"id":"item_factory_dairy", "x":6, "y":200, "builtAgo":60},
                                               {"id":"item_factory_bakery", "x":-14, "y":181, "builtAgo":60}]})");
    constexpr const char* kSkipButton = "crop_progress_menu_rainbow_button";
    visitBuilding(idAt(6, 200));
    stage.snap("factory/construction");
    player.tapTwice(kSkipButton);
    EXPECT_NE(world().getBuildingState(idAt(6, 200)), BUILDING_STATE::UNDER_CONSTRUCTION);

    const unsigned rainbow = world().getRainbow();
    visitBuilding(idAt(-14, 181));
    player.tap(kSkipButton);
    player.press(kSkipButton);
    // The construction ends between press and release, so the confirming tap comes too late and
    // must cost nothing.
    jumpClock(5 * kMinute);
    player.release();
    EXPECT_EQ(world().getRainbow(), rainbow);
    EXPECT_THAT(stage.shown<CropProgressMenu>(), IsEmpty());
}

/// The parameter is the screen's width.
class FactoryShapeScenario : public testing::WithParamInterface<int>, public FactoryScenario
{
protected:
    // The height stays at 640, so the width alone changes the shape.
    FactoryShapeScenario() : FactoryScenario({GetParam(), 640}) {}
};

TEST_P(FactoryShapeScenario, TheBuySlotLiesClearOfTheHudAndTheChat)
{
    start();
    const std::string width = std::to_string(GetParam());
    // Low on the right the menu fits the screen, but its queue would come down onto the social button.
    bringIntoView(bakery(), Vec2(static_cast<float>(GetParam()) - 220, 190));
    tapBuilding(bakery());
    wait(0.5);
    const Rect moved = stage.find(kBuySlot)->cascadeBox();
    EXPECT_FALSE(moved.intersects(stage.find("social_button")->cascadeBox()));
    // Screen y starts at the bottom, so a negative value would put the slot below the edge.
    EXPECT_GE(moved.y, 0);
    stage.snap("shapes/factory-corner-" + width);

    visitBuilding(bakery());
    const Rect slot = stage.find(kBuySlot)->cascadeBox();
    for (const char* button : {"social_button", "shop_menu_button", "chat_open_button"})
        EXPECT_FALSE(slot.intersects(stage.find(button)->cascadeBox())) << button;
    stage.snap("shapes/factory-middle-" + width);
}

// Over a height of 640 these widths are about 4:3, 16:9 and 20:9.
INSTANTIATE_TEST_SUITE_P(Displays, FactoryShapeScenario, testing::Values(853, 1138, 1422));

} // namespace
