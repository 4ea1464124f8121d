/*
 * Drags shop tiles onto the farm with a simulated finger and checks purchases, prices, locks, tabs
 * and scrolling. The fixture's helpers build on one another: scrollTo() brings a tile into reach,
 * carryOut() pulls it off the list and leaves the finger down, and dragOut() also lets go. Tests
 * look at the target cell before opening the shop, then read coins and buildings from the world
 * and selections from a recorder. Interrupted, refused and locked purchases must leave the farm as
 * it was.
 */
#include "core/events/GroundEvents.h"
#include "core/events/ShopEvents.h"
#include "display/events/DragEvents.h"
#include "display/ui/kit/Text.h"
#include "display/ui/production/ShopMenu.h"
#include "display/ui/production/ShopMenuItem.h"
#include "engine/scene/Director.h"
#include "support/ProductionScenario.h"

namespace {

using namespace verdalune::display;
using support::EventRecorder;
using ui::ShopMenuItem;

constexpr const char* kDairyTile = "item_factory_dairy_shop_item";
constexpr const char* kGardenTile = "item_special_garden_shop_item";
constexpr Cell kFreeCell{7, 202};

class ShopScenario : public support::ProductionScenario
{
protected:
    void openShop()
    {
        player.tap("shop_menu_button");
        wait(0.4);
    }

    bool isShopOpen() const { return !stage.shown<ui::ShopMenu>().empty(); }
    // The tile must exist: the result of find() is dereferenced unchecked, and a node of another
    // type makes the cast throw std::bad_cast.
    ShopMenuItem& tile(const std::string& name) const { return dynamic_cast<ShopMenuItem&>(*stage.find(name)); }
    std::string priceOn(const std::string& name) const
    {
        return dynamic_cast<Label&>(*tile(name).findByName("price")).text();
    }

    /// Scrolls a tile to the middle of the list, beginning beside the pictures.
    void scrollTo(const std::string& name)
    {
        const Vec2 start{30, 370};
        // Repeats until the tile is within 120 of y 370, moving at most 260 a drag. If the list
        // follows the finger exactly, a tile at y -330 goes to -70, then 190, then 370. The limit
        // of 20 ends the loop for a tile near either end of the list, which may never come that
        // close to the middle.
        for (int drags = 0; drags < 20 && std::abs(tile(name).worldPosition().y - start.y) > 120; ++drags)
            player.drag(start, {start + Vec2(0, std::clamp(start.y - tile(name).worldPosition().y, -260.f, 260.f))});
    }

    // Returns with the finger still down, so the caller has to release or interrupt it. The first
    // move goes 100 to the right because that is the direction that takes an item; going straight
    // to the target could count as scrolling.
    void carryOut(const std::string& name, Vec2 target)
    {
        scrollTo(name);
        const Vec2 picture = tile(name).worldPosition();
        player.press(picture);
        player.moveTo(picture + Vec2(100, 0));
        // The preview hovers above the finger.
        player.moveTo(target - Vec2(0, 40 * camera().scaleY()));
    }

    void dragOut(const std::string& name, Vec2 target)
    {
        carryOut(name, target);
        player.release();
        settle();
    }

    // Filled from the start of the test, so a count of 0 means that no tile has been taken so far.
    EventRecorder<events::BuildingSelectedToPlaceEvent> selections;
};

TEST_F(ShopScenario, AFactoryAndAHenAreDraggedOntoTheFarmAndStayThere)
{
    start("young", R"({"level":5, "resources":{"coin":1000}})");
    const EventRecorder<events::SHOP_MENU_OPENED> openings;
    lookAt(kFreeCell);
    openShop();
    EXPECT_EQ(openings.count(), 1);
    stage.snap("shop/buildings");

    dragOut(kDairyTile, screenPointOf(kFreeCell));
    EXPECT_FALSE(isShopOpen());
    EXPECT_TRUE(buildingAt(kFreeCell).isItem("item_factory_dairy"));
    // The first dairy costs 250 of the 1000 coins.
    EXPECT_EQ(world().getCoin(), 750u);
    EXPECT_NE(priceOn(kDairyTile), "250") << "the second costs more";

    lookAt({-4, 199});
    openShop();
    stage.snap("shop/new-badge");
    player.tap("shop_menu_animal_tab_button");
    wait(0.3);
    stage.snap("shop/animals");
    // Read before the purchase, since the tile shows the price of the next hen afterwards.
    const int henPrice = std::stoi(priceOn("chicken_shop_item"));
    dragOut("chicken_shop_item", on(building("item_animal_chicken_coop")));
    EXPECT_EQ(world().getNumberOfAnimals(), 2);
    EXPECT_EQ(world().getCoin(), 750u - henPrice);
    EXPECT_EQ(priceOn("chicken_shop_item"), std::to_string(world().getAnimalPrice("animal_chicken")));

    expectSameFarmAfterLogin();
}

TEST_F(ShopScenario, AnInterruptedDragBuysNothingAndTheNextOneStillDoes)
{
    start("young", R"({"level":5, "resources":{"coin":1000}})");
    lookAt(kFreeCell);
    // Counted before the drag, as the carried preview is itself a GroundBuilding and would raise
    // the number by one if it stayed behind.
    const auto nodesBefore = stage.shown<GroundBuilding>().size();
    openShop();
    carryOut(kDairyTile, screenPointOf(kFreeCell));
    wait(0.3);
    stage.snap("shop/carrying");
    player.interrupt();
    settle();
    EXPECT_EQ(world().getCoin(), 1000u);
    EXPECT_EQ(stage.shown<GroundBuilding>().size(), nodesBefore) << "the preview is gone";

    // A second, complete drag shows that the interrupted one left no state behind that blocks
    // buying.
    lookAt(kFreeCell);
    openShop();
    dragOut(kDairyTile, screenPointOf(kFreeCell));
    EXPECT_EQ(world().getCoin(), 750u);
}

TEST_F(ShopScenario, TheBackKeyOverTheOfferOfCoinsTakesThePreviewAway)
{
    start("young", R"({"level":5, "resources":{"coin":0}})");
    lookAt(kFreeCell);
    openShop();
    dragOut(kDairyTile, screenPointOf(kFreeCell));
    // With no coins the drop leads to an offer, and the preview waits under the camera, named
    // after its item, until that is answered.
    ASSERT_NE(camera().childByName("item_factory_dairy"), nullptr);
    stage.snap("shop/coin-offer");

    player.pressKey(engine::Key::BACK);
    player.tap("no_button");
    EXPECT_EQ(camera().childByName("item_factory_dairy"), nullptr);
}

TEST_F(ShopScenario, TilesAreLockedByLevelAndByCaps)
{
    // Three factories fill the cap of level 1; the seventh garden is beyond its cap.
    start("young", R"({"level":1, "xp":9, "buildings":[{"id":"item_special_garden", "x":-6, "y":188}]})");
    openShop();
    stage.snap("shop/caps-reached");
    EXPECT_EQ(priceOn(kGardenTile), ui::kit::text("levelRequiredText", 2));
    EXPECT_EQ(priceOn(kDairyTile), ui::kit::text("levelRequiredText", 5));
    for (const char* name : {kGardenTile, "bakery_shop_item", kDairyTile}) {
        // The recorder is not cleared between rounds, so the first name reported is the tile that
        // was wrongly taken.
        dragOut(name, {600, 300});
        EXPECT_EQ(selections.count(), 0) << name;
    }
    stage.snap("shop/locked");

    // One point takes the player from 9 to 10, which reaches level 2 and frees the garden. The
    // shop is not opened again, so the tiles have to follow the level by themselves.
    world().AddXp(1);
    EXPECT_TRUE(tile(kGardenTile).isUsable());
    const auto isNew = [this](const char* name) { return tile(name).findByName("new_badge")->isVisible(); };
    EXPECT_TRUE(isNew("item_decoration_hay_bale_shop_item"));
    // Another 40 points move the badge on from the hay bale to the cypress.
    world().AddXp(40);
    EXPECT_FALSE(isNew("item_decoration_hay_bale_shop_item"));
    EXPECT_TRUE(isNew("item_decoration_cypress_shop_item"));
}

TEST_F(ShopScenario, OnlyADragToTheRightFromAVisibleTileTakesAnItem)
{
    start("grown");
    openShop();
    player.tap("shop_menu_props_tab_button");
    wait(0.3);
    stage.snap("shop/decorations");

    const Vec2 picture = tile("item_decoration_fence_shop_item").worldPosition();
    player.drag(picture, {picture - Vec2(100, 0)});
    // The finger goes up 40 first, which makes the touch a scroll; turning right after that must
    // not take the tile.
    player.drag(picture, {picture + Vec2(0, 40), picture + Vec2(150, 40)});
    // The third tile lies, unseen, beneath the tabs.
    const Vec2 belowTheList{picture.x, 118};
    player.drag(belowTheList, {belowTheList + Vec2(150, 0)});
    EXPECT_EQ(selections.count(), 0);
    EXPECT_TRUE(isShopOpen());

    const EventRecorder<events::BuildingPlacementTouchEndedEvent> ends;
    // Positions are read again because the drags above may have scrolled the list.
    const Vec2 first = tile("item_decoration_fence_shop_item").worldPosition();
    const Vec2 second = tile("item_decoration_flower_pot_shop_item").worldPosition();
    engine::Input& input = engine::Director::instance().input();
    // The extra finger goes straight into the engine's input so that it is down together with the
    // player's own. Both then move 40 to the right, but the fence, pulled first, is the single
    // item selected.
    input.touchBegan(1, second);
    player.press(first);
    player.moveTo(first + Vec2(40, 0));
    input.touchMoved(1, second + Vec2(40, 0));
    player.interrupt();
    ASSERT_EQ(selections.count(), 1) << "one finger at a time";
    EXPECT_EQ(selections.events[0].itemKey, "item_decoration_fence");
    EXPECT_EQ(ends.count(), 1);
}

TEST_F(ShopScenario, ScrollsToAnItemOnRequestAndClosesWithoutTouchingTheFarm)
{
    start();
    openShop();
    dispatchEvent(messages::ScrollShopMenuForItem{"item_special_market", true});
    // With false the request does not change the tab: the bakery is still shown. With true, as for
    // the hen below, it does.
    dispatchEvent(messages::ScrollShopMenuForItem{"item_decoration_cypress", false});
    EXPECT_TRUE(tile("bakery_shop_item").isShown());
    dispatchEvent(messages::ScrollShopMenuForItem{"animal_chicken", true});
    EXPECT_TRUE(tile("chicken_shop_item").isShown());
    EXPECT_FALSE(tile("bakery_shop_item").isShown());
    EXPECT_FLOAT_EQ(tile("chicken_shop_item").worldPosition().y, 120 + 190);

    wait(0.3);
    player.tap("help_button");
    stage.snap("shop/help");
    player.tap("close_help_button");

    const EventRecorder<events::GROUND_CLICKED> groundTaps;
    player.tap({700, 300});
    wait(0.3);
    EXPECT_FALSE(isShopOpen());
    // The tap that closes the shop is used up by it and must not reach the ground behind.
    EXPECT_EQ(groundTaps.count(), 0);
}

} // namespace
