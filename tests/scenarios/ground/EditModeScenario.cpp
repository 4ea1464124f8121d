/*
 * Puts buildings into edit mode by holding them, then drags, flips, sells or abandons them, and
 * checks the farm, the saved data and the camera afterwards. An edit starts with a still hold and
 * stays open until something ends it: a tap on empty ground, a sale, an answer of no, the shop, a
 * visit or a reload. While it is open the building may stand where it does not fit, so what
 * matters is the place and side it has once the edit is over.
 */
#include "core/events/VisitMessages.h"
#include "scenarios/ground/GroundFixture.h"

namespace ground_tests {
namespace {

class EditModeScenario : public GroundFixture
{
protected:
    /// Drags the building that is being edited so that its footprint starts at a cell.
    void dragTo(const GroundBuilding& edited, Cell cell)
    {
        wait(0.5); // The hop of being picked up.
        // The finger may take hold anywhere on the building. Moving it by the distance from the
        // building's origin to the target cell brings the origin, not the finger, to that cell.
        const Vec2 grip = edited.toWorld(edited.polygonBox().centre());
        player.drag(grip, {grip + screenPointOf(cell) - edited.worldPosition()});
    }

    void tapEmptyGround()
    {
        // A cell that these tests leave free; the tap ends the edit and keeps a valid place.
        player.tap(screenPointOf({-13, 180}));
        wait(0.5);
    }

    // A member, so it is listening before the body of a test runs.
    EventRecorder<EnteredBuildingEditEvent> edits;
};

TEST_F(EditModeScenario, ATapClicksAndOnlyAStillHoldEdits)
{
    startWith(R"({"id":"item_factory_bakery", "x":-4, "y":184})");
    const GroundBuilding& bakery = building("item_factory_bakery");
    player.tap(on(bakery));
    // Must stop the test on failure, since event 0 is read next.
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.events[0].buildingId, bakery.instanceId);

    lookAt({8, 212});
    player.hold(on(building(kMineItem)), 1); // Within the hold time of the tap before.
    lookAt({-4, 184});
    player.press(on(bakery));
    // Sliding 51 pixels away turns the hold into a drag, so the second that follows must not start
    // an edit.
    player.moveTo(on(bakery) + Vec2(51, 0));
    wait(1);
    player.release();
    ground().disableEditMode();
    // This hold is still and long enough; the disabled edit mode is the sole reason that it does
    // nothing.
    player.hold(on(bakery), 1);
    EXPECT_EQ(edits.count(), 0);

    ground().enableEditMode();
    player.press(on(bakery));
    wait(0.3);
    // After 0.3 seconds the arrow announces the edit, and after 0.6 in all the edit has begun.
    EXPECT_TRUE(stage.find("edit_arrow")->isShown());
    stage.snap("farm/holding");
    wait(0.3);
    player.release();
    EXPECT_EQ(edits.count(), 1);
}

TEST_F(EditModeScenario, AMovedAndFlippedFactoryKeepsItsPlaceAndItsBadge)
{
    startWith(R"({"id":"item_factory_bakery", "x":-4, "y":184, "stages":["ready"]})");
    GroundBuilding& bakery = building("item_factory_bakery");
    player.hold(on(bakery), 0.6f);
    dragTo(bakery, {-3, 191});
    // The building follows the finger onto a forbidden place and is marked invalid, and the edit
    // goes on, so it can be dragged further.
    EXPECT_FALSE(bakery.getPositionValid()) << "the town hall is in the way";
    dragTo(bakery, {-8, 186});
    dispatchEvent(BUILDING_FLIP_CLICKED{});
    tapEmptyGround();

    const Vec2 hotspot = bakery.getCurrentDesc()->hotspot;
    // The badge moves along with the factory, and the flip mirrors the sideways part of its
    // offset.
    EXPECT_EQ(stage.find("ready_product_badge")->position(), bakery.position() + Vec2(-hotspot.x, hotspot.y));
    EXPECT_EQ(bakery.opacity(), 255);
    restart();
    // Place and flip were both saved: the factory is found at its new cell with a negative scale.
    EXPECT_EQ(buildingAt({-8, 186}).scaleX(), -1);
    EXPECT_EQ(countOnFarm("ready_product_badge"), 1);
}

TEST_F(EditModeScenario, TheButtonsUnderTheBuildingFlipAndSellIt)
{
    start();
    GroundBuilding& bakery = building("item_factory_bakery");
    lookAt({-6, 188});
    player.hold(on(bakery), 0.6f);
    dragTo(bakery, {-3, 191});
    stage.snap("farm/edit-forbidden");
    dragTo(bakery, {-11, 185});
    player.tap("flip_button");
    EXPECT_EQ(bakery.scaleX(), -1);
    EXPECT_TRUE(bakery.getPositionValid());
    stage.snap("farm/edit");

    player.tap("sell_button");
    wait(0.5);
    stage.snap("farm/edit-sale");
    player.tap("yes_button");
    settle();
    EXPECT_EQ(countOnFarm("item_factory_bakery"), 0);
    EXPECT_EQ(server.requests("sale_item").size(), 1u);
}

TEST_F(EditModeScenario, TheBackKeyOverTheSaleQuestionPutsTheBuildingBack)
{
    start();
    GroundBuilding& bakery = building("item_factory_bakery");
    // Noted before the hold, because picking the building up already moves it.
    const Vec2 home = bakery.position();
    lookAt({-6, 188});
    player.hold(on(bakery), 0.6f);
    // A forbidden place, so that simply leaving the building there would be noticed.
    dragTo(bakery, {-3, 191});
    player.tap("sell_button");

    player.pressKey(engine::Key::BACK);
    player.tap("no_button");
    EXPECT_EQ(bakery.position(), home);
    EXPECT_TRUE(bakery.getPositionValid());
    EXPECT_FALSE(bakery.hasActions()) << "it has stopped blinking";
}

TEST_F(EditModeScenario, AVisitEndsTheEditSoThatTheOtherFarmCanBePanned)
{
    start();
    lookAt({-6, 188});
    player.hold(on(building("item_factory_bakery")), 0.6f);
    ASSERT_EQ(edits.count(), 1);

    dispatchEvent(StartVisitFlowMessage{addPlayer().playerId});
    wait(1.5);
    const engine::Node& visited = *stage.find("visit_camera");
    const float before = visited.position().x;
    player.drag({500, 300}, {{600, 300}});
    // A drag of 100 pixels reaches the visited farm's camera instead of the building that was
    // being edited.
    EXPECT_NEAR(visited.position().x, before + 100, 0.1f);
}

TEST_F(EditModeScenario, ReloadingTheFarmEndsTheEditAndFreesTheCamera)
{
    startWith(R"({"id":"item_animal_chicken_coop", "x":-8, "y":181, "stages":["started"]})");
    player.hold(on({-8, 181}), 0.6f);
    ASSERT_EQ(edits.count(), 1);
    // Loading the farm's own save replaces the buildings while one of them is being edited.
    // References taken earlier are of no use after it, so the coop is looked up again by its cell.
    ASSERT_TRUE(world().loadJson(world().getJson(false)));
    wait(6);
    wait(6); // Past the poll of the hen that was replaced.
    // The new hen must not be joined by the old one or by a second copy.
    EXPECT_EQ(animalsOf(buildingAt({-8, 181})).size(), 1u);

    const Vec2 before = camera().position();
    player.drag({500, 300}, {{600, 300}});
    EXPECT_NEAR(camera().position().x, before.x + 100, 0.1f);
}

TEST_F(EditModeScenario, AFlipThatDoesNotFitIsUndone)
{
    // The arch fits beside the garden as it is laid, but not when flipped.
    startWith(R"({"id":"item_decoration_rose_arch", "x":-4, "y":184}, {"id":"item_special_garden", "x":-4, "y":185})");
    GroundBuilding& arch = buildingAt({-4, 184});
    player.hold(on(arch), 0.6f);
    // An odd number of flips ends on the side that does not fit, which is the state to be undone.
    for (bool fits : {false, true, false}) {
        dispatchEvent(BUILDING_FLIP_CLICKED{});
        EXPECT_EQ(arch.getPositionValid(), fits);
    }
    // Opening the shop ends the edit.
    dispatchEvent(SHOP_MENU_BUTTON_CLICKED{});
    settle();
    EXPECT_TRUE(arch.getPositionValid());
    EXPECT_EQ(arch.scaleX(), 1);
    // The saved flip must agree with the picture, or the arch would turn round at the next load.
    EXPECT_FALSE(world().getBuildingData(arch.instanceId).flip);
}

TEST_F(EditModeScenario, SellingAFactoryAsksFirstAndTakesItsBadgesAway)
{
    startWith(R"({"id":"item_factory_bakery", "x":-4, "y":184, "stages":["ready", "ready"]})");
    GroundBuilding& bakery = building("item_factory_bakery");
    const int price = bakery.item->sellPrice;
    player.hold(on(bakery), 0.6f);
    dragTo(bakery, {-8, 186});
    dispatchEvent(BUILDING_SELL_CLICKED{});
    // The recorded question is answered through its own callback, without a popup.
    questions.events.at(0).onNo();
    EXPECT_EQ(bakery.position(), display::pixelOf({-4, 184}));

    player.hold(on(bakery), 0.6f);
    dispatchEvent(BUILDING_SELL_CLICKED{});
    EXPECT_EQ(questions.events.at(1).text, rawText("sell_item_confirm", bakery.item->displayName.c_str(), price));
    questions.events[1].onYes();
    settle();
    // Neither count can be negative, so a sum of zero means that both are gone.
    EXPECT_EQ(countOnFarm("item_factory_bakery") + countOnFarm("ready_product_badge"), 0);
    EXPECT_EQ(flows.events.at(0).coreChanges.coin, price);
}

TEST_F(EditModeScenario, SellingACoopSellsItsAnimalsFirst)
{
    startWith(R"({"id":"item_animal_chicken_coop", "x":-8, "y":181, "stages":["started"]})");
    const auto sell = [this] {
        player.hold(on({-8, 181}), 0.6f);
        dispatchEvent(BUILDING_SELL_CLICKED{});
        // The latest question, since this runs twice and the first one stays recorded.
        questions.events.back().onYes();
    };
    sell();
    // The first sale takes the hen and leaves the coop, which buildingAt still finds.
    EXPECT_TRUE(animalsOf(buildingAt({-8, 181})).empty());
    wait(6);
    wait(6); // Past the poll of the hen that was at work.
    sell();
    settle();
    EXPECT_EQ(countOnFarm("item_animal_chicken_coop"), 0);
}

} // namespace
} // namespace ground_tests
