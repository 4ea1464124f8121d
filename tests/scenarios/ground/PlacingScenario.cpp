/*
 * Plays the shop's part in placing things on the farm by raising the select, move and release
 * events of a drag, then checks the world's counts, the nodes on the farm and the messages raised
 * along the way. Each test first builds its farm and purse with startWith(), since what the land,
 * a coop or the purse allows decides the outcome. drop() goes through the whole gesture and lets
 * it settle. The recorders keep their events for the length of a test, so an index such as at(1)
 * counts from its start.
 */
#include "core/events/CameraEvents.h"
#include "core/events/ViewMessages.h"
#include "gameplay/Gameplay.h"
#include "scenarios/ground/GroundFixture.h"

namespace ground_tests {
namespace {

constexpr const char* kBakery = "item_factory_bakery";
constexpr const char* kCoop = "item_animal_chicken_coop";

class PlacingScenario : public GroundFixture
{
protected:
    /// Drags something out of the shop and lets go with its preview, which floats above the finger, on a cell.
    void drop(const std::string& key, Cell cell)
    {
        // The camera must move first, because the finger's point is worked out from where the cell
        // then lies on the screen.
        lookAt(cell);
        const Vec2 finger = screenPointOf(cell) - Vec2(0, 40);
        dispatchEvent(BuildingSelectedToPlaceEvent{key});
        // The release alone would buy nothing: the preview has to be moved at least once before it
        // can be let go.
        dragOver<BuildingPlacementTouchMovedEvent>({finger});
        dragOver<BuildingPlacementTouchEndedEvent>({finger});
        settle();
    }

    EventRecorder<ASK_PLAYER_TO_BUY_RAINBOW> rainbowOffers;
};

TEST_F(PlacingScenario, OnlyFreeLandOfThePlayersOwnTakesABuilding)
{
    startWith("");
    // Each cell breaks a limit of the free land: row 192 is one too high for the garden, which
    // fits at 191, and column -15 is one past the left edge at -14.
    for (Cell refused : {Cell{-3, 192}, Cell{-15, 184}, Cell{-4, 209}})
        drop(kGardenItem, refused);
    EXPECT_EQ(countOnFarm(kGardenItem), 0);

    drop(kGardenItem, {-3, 191}); // Edge to edge with the town hall.
    EXPECT_EQ(world().getBuildingData(buildingAt({-3, 191}).instanceId).posY, 191);

    dispatchEvent(BuildingSelectedToPlaceEvent{kGardenItem});
    dragOver<BuildingPlacementTouchEndedEvent>({{500, 300}});
    EXPECT_EQ(countOnFarm(kGardenItem), 1) << "a release before any movement buys nothing";
    EXPECT_EQ(world().getNumberOfGardens(), 1);
}

TEST_F(PlacingScenario, AFactoryDropsInIsBuiltAndIsClaimedByATap)
{
    startWith("");
    drop(kBakery, {-4, 184});
    GroundBuilding& bakery = building(kBakery);
    // The purse started at 1000, so the difference is the price as a negative amount, just as a
    // cost is reported.
    EXPECT_EQ(flows.events.at(0).coreChanges.coin, static_cast<int>(world().getCoin()) - 1000);
    // The new building starts more than 200 above its cell and falls; after 2.25 seconds in all it
    // must rest there.
    EXPECT_GT(bakery.position().y, display::pixelOf({-4, 184}).y + 200);
    wait(0.25);
    stage.snap("farm/placed");
    wait(2);
    EXPECT_LT(bakery.position().distanceTo(display::pixelOf({-4, 184})), 0.1f);
    EXPECT_EQ(bakery.getCurrentDesc(), &catalogue().getUnderConstructionDescriptor());

    wait(bakery.item->buildTime);
    EXPECT_EQ(bakery.getCurrentAnimation(), "ready");
    player.tap(on(bakery));
    settle();
    EXPECT_EQ(bakery.getCurrentDesc(), &bakery.item->descriptor);
    // The purchase was the first flow, so the second is the reward, which comes with the tap that
    // claims the building.
    EXPECT_EQ(flows.events.at(1).coreChanges.xp, bakery.item->rewardXp);
}

TEST_F(PlacingScenario, AnAnimalGoesOnlyIntoACoopOfItsKindThatHasRoom)
{
    // Three animals leave room for one more: the fourth stays where it is dropped, and the fifth
    // is turned away with a text.
    startWith(R"({"id":"item_animal_chicken_coop", "x":-8, "y":181, "stages":["empty", "empty", "empty"]})");
    const GroundBuilding& coop = building(kCoop);
    drop("animal_chicken", {-12, 184});
    drop("animal_cow", {-4, 185});
    EXPECT_EQ(world().getNumberOfAnimals(), 3);

    drop("animal_chicken", {-3, 185});
    EXPECT_THAT(animalsOf(coop), testing::Contains(testing::Truly([this](const GroundBuilding* hen) {
                    return hen->worldPosition().distanceTo(screenPointOf({-3, 185})) < 0.1f;
                })));
    drop("animal_chicken", {-4, 185});
    EXPECT_EQ(animalsOf(coop).size(), 4u);
    EXPECT_EQ(texts.events.at(0).text, rawText("animal_coop_full", coop.item->displayName.c_str()));
}

TEST_F(PlacingScenario, MissingCoinsAreOfferedForRainbow)
{
    startWith("", R"("resources":{"coin":1, "rainbow":200})");
    const auto& bundle = *catalogue().getCoreResourceRainbowPriceRecord(data::TO_BUY_CORE_RESOURCE_TYPE::COIN);
    const int missing = world().getItemPrice(kBakery) - 1;
    // Rounds up to whole bundles. With bundles of 100, a lack of 250 gives 249 / 100 + 1 = 3, and
    // a lack of exactly 200 gives 199 / 100 + 1 = 2.
    const int bundles = (missing - 1) / bundle.quantity + 1;

    drop(kBakery, {-4, 184});
    EXPECT_EQ(questions.events.at(0).text,
              rawText("buy_coin_for_shop_item_message", missing, bundles * bundle.rainbow, bundles * bundle.quantity));
    questions.events[0].onNo();
    EXPECT_EQ(countOnFarm(kBakery), 0);

    drop(kBakery, {-4, 184});
    questions.events.at(1).onYes();
    settle();
    EXPECT_EQ(world().getNumberOfFactories(), 1);
    EXPECT_EQ(static_cast<int>(world().getRainbow()), 200 - bundles * bundle.rainbow);

    drop("item_decoration_rose_arch", {-10, 184}); // The lack of coins hides that its level is not reached.
    questions.events.at(2).onYes();
    settle();
    EXPECT_EQ(countOnFarm("item_decoration_rose_arch"), 0);
    EXPECT_EQ(rainbowOffers.count(), 0);
}

TEST_F(PlacingScenario, WithoutRainbowThePlayerIsAskedToBuySome)
{
    startWith("", R"("resources":{"coin":0, "rainbow":0})");
    drop("item_decoration_pool", {-4, 184});
    drop(kBakery, {-4, 184});
    // Only one question is answered, yet two offers follow: the pool leads to its offer directly,
    // the bakery after the yes.
    questions.events.at(0).onYes();
    EXPECT_EQ(rainbowOffers.count(), 2);
    EXPECT_EQ(countOnFarm("item_decoration_pool") + countOnFarm(kBakery), 0);
}

TEST_F(PlacingScenario, OnlyNearAnEdgeOfTheScreenTheCameraScrolls)
{
    startWith("");
    const EventRecorder<BuildingPlacementReachedScreenBorderEvent> scrolls;
    dispatchEvent(BuildingSelectedToPlaceEvent{kGardenItem});
    // The first two points lie just inside the margins and scroll nothing. One unit further on
    // both axes raises a single event that carries both directions.
    dragOver<BuildingPlacementTouchMovedEvent>({{160, 160}, {978, 480}, {979, 481}});
    ASSERT_EQ(scrolls.count(), 1);
    EXPECT_EQ(std::pair(scrolls.events[0].dirX, scrolls.events[0].dirY), std::pair(1, -1));
}

TEST_F(PlacingScenario, LockedLandIsOfferedOnATapAndTakesBuildingsOnceBought)
{
    startWith("", R"("resources":{"coin":9000, "reputation":99, "stone":99, "iron":99, "gold":99})");
    const EventRecorder<OpenBuyFieldExtentionMenuMessage> offers;
    const Cell plot{-17, 184};
    lookAt(plot);
    // A finger that slides by 6 counts as a drag, so it must not open the offer as the tap below
    // does.
    player.drag(screenPointOf(plot), {screenPointOf(plot) + Vec2(6, 0)});
    EXPECT_EQ(offers.count(), 0);
    player.tap(screenPointOf(plot));
    ASSERT_EQ(offers.count(), 1);

    const std::size_t overgrown = stage.shown<engine::Node>().size();
    gameplay::Gameplay::getInstance().buyFieldExtention(offers.events[0].extensionId);
    // Taking one off the old count demands that at least two nodes vanish, not just the veil.
    EXPECT_LT(stage.shown<engine::Node>().size(), overgrown - 1) << "the veil and what grew there";
    player.tap(screenPointOf(plot));
    EXPECT_EQ(offers.count(), 1);
    drop("item_decoration_cypress", plot);
    EXPECT_EQ(countOnFarm("item_decoration_cypress"), 1);
}

} // namespace
} // namespace ground_tests
