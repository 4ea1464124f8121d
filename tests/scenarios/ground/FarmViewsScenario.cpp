/*
 * Looks at whole farms, the player's own and visited ones: what the camera can see, where things
 * can be touched, where effects appear and how animals move. Several tests measure all that is
 * shown and also save pictures for the gallery. A visit goes through the server and swaps the
 * ground when the answer comes, so answers that belong to a farm left behind must not show on the
 * next one.
 */
#include "Game.h"
#include "core/events/ActionEvents.h"
#include "core/events/EffectMessages.h"
#include "core/events/ViewMessages.h"
#include "engine/scene/Director.h"
#include "gameplay/OtherPlayerFarmState.h"
#include "net/ServerBridge.h"
#include "scenarios/ground/GroundFixture.h"

#include <set>

namespace ground_tests {
namespace {

class FarmViewsScenario : public GroundFixture
{
protected:
    void visit(std::int64_t playerId)
    {
        // The farm arrives through the callback, which switches the ground; settling lets that
        // happen before the test goes on.
        net::ServerBridge::getInstance().visitPlayer(playerId, [](const gameplay::OtherPlayerFarmState* farm) {
            dispatchEvent(SwitchGroundToOtherPlayer{farm});
        });
        settle();
    }
};

TEST_F(FarmViewsScenario, ANewFarmOpensOnItsGardens)
{
    startLocally();
    wait(20); // Until the on-screen log has faded.
    stage.snap("farm/new");
    const engine::Rect screen{Vec2(), stage.frameSize()};
    // Buildings other than gardens pass at once; a garden's touch point must lie on the screen.
    for (const GroundBuilding* building : stage.shown<GroundBuilding>())
        EXPECT_TRUE(!building->isItem(kGardenItem) || screen.contains(on(*building)));
}

TEST_F(FarmViewsScenario, EverythingOnAGrownFarmIsHitOnItsFootprintAndOnlyNearItsPicture)
{
    start("grown");
    wait(1);
    stage.snap("farm/grown");
    lookAt({-4, 186}, 1.5f);
    stage.snap("farm/grown-near");
    lookAt({-4, 186}, 0.5f);
    stage.snap("farm/grown-far");

    for (const GroundBuilding* building : stage.shown<GroundBuilding>()) {
        // What has no item behind it is not a building of the farm's own, so it is passed over.
        if (!building->item)
            continue;
        EXPECT_TRUE(building->isTouched(*engine::create<Touch>(0, on(*building)))) << building->name();
        // The footprint's middle must lie within the picture, or touches would be taken where
        // nothing is drawn.
        EXPECT_TRUE(building->contentBox().contains(building->polygonBox().centre())) << building->name();
    }
}

TEST_F(FarmViewsScenario, AtNoZoomDoesTheCameraSeePastTheGrass)
{
    start("grown");
    const std::pair<std::string, Vec2> edges[] = {
        {"village", {-1, 1}}, {"hills", {1, 1}}, {"river", {1, -1}}, {"road", {-1, -1}}};
    const engine::Rect grass{0, 0, Game::getInstance().worldWidth, Game::getInstance().worldHeight};
    for (float zoom : {1.5f, 1.f, 0.5f}) {
        for (const auto& [name, direction] : edges) {
            // Starts again from the middle, so that one edge's pushes do not carry over to the
            // next.
            lookAt({-4, 186}, zoom);
            // Up to 4000 units along both axes, in steps of 10, straight at a corner of the map's
            // diagonal edges.
            for (int push = 0; push < 400; ++push)
                camera().setPosition(camera().position() - direction * 10);
            stage.step();
            // The inverse of the camera's transform turns the screen's rectangle into the part of
            // the world that it shows.
            const engine::Rect view =
                camera().toWorldTransform().inverse().apply(engine::Rect(Vec2(), stage.frameSize()));
            // The union equals the grass exactly when the view does not stick out of it on any
            // side.
            EXPECT_EQ(grass.united(view), grass) << name << " at " << zoom;
            // One picture for each edge, at the zoom that shows the most.
            if (zoom == 0.5f)
                stage.snap("farm/edge-" + name);
        }
    }
}

TEST_F(FarmViewsScenario, CollectingAProductAndOpeningAFactorySparkleWhereTheyHappen)
{
    // Two bakeries: one holds a finished product, and the other has been built but still waits to
    // be opened by a tap.
    start("young", R"({"level":20, "emptyLand":true, "buildings":[
        {"id":"item_factory_bakery", "x":-4, "y":182, "stages":["ready"]},
        {"id":"item_factory_bakery", "x":-10, "y":186, "builtAgo":100000}]})");
    const EventRecorder<effecte_messages::SpawnParicleSystemEvent> effects;
    lookAt({-4, 187});
    // Noted before the tap, which takes the badge away.
    const Vec2 badge = stage.find("ready_product_badge")->worldPosition();
    player.tap(on({-4, 182}));
    EXPECT_EQ(effects.events.at(0).effectName, "Product Pick up");
    EXPECT_LT(effects.events[0].position.distanceTo(badge), 1);
    wait(0.1);
    stage.snap("particles/product-pick-up-on-farm");

    // Keeps the first effect out of the second picture.
    wait(3);
    const Vec2 site = buildingAt({-10, 186}).worldCentre();
    player.tap(site);
    EXPECT_EQ(effects.events.at(1).effectName, "Flash Burst 1");
    EXPECT_LT(effects.events[1].position.distanceTo(site), 1);
    wait(0.2);
    stage.snap("particles/flash-burst-on-farm");
    settle();
}

TEST_F(FarmViewsScenario, AnimalsDoNotStartInAHeap)
{
    startWith(
        R"({"id":"item_animal_shelter_cowshed", "x":-8, "y":181, "stages":["empty", "empty", "empty", "empty"]})");
    // Repeated, since a single load might spread the cows by luck.
    for (int load = 0; load < 10; ++load) {
        ASSERT_TRUE(world().loadJson(world().getJson(false)));
        // Fetched anew after each load, which replaces the animals.
        const std::vector<GroundBuilding*> cows = animalsOf(buildingAt({-8, 181}));
        for (const GroundBuilding* cow : cows) {
            // Compares all pairs; a cow is excused from keeping its distance from itself.
            for (const GroundBuilding* other : cows)
                EXPECT_TRUE(cow == other || cow->position().distanceTo(other->position()) > 30);
        }
    }
}

TEST_F(FarmViewsScenario, WorkingAnimalsRoamTheirWholePenHeadFirst)
{
    startWith(R"({"id":"item_animal_chicken_coop", "x":-4, "y":179, "stages":["started", "started", "started"]},
                 {"id":"item_animal_shelter_cowshed", "x":-13, "y":186, "stages":["started", "started", "started"]})");
    lookAt({-4, 186});
    struct Walker
    {
        const GroundBuilding* node;
        float facing; ///< At a scale of 1.
        // Filled from node, which is declared first and therefore already set.
        Vec2 last = node->position();
    };
    std::vector<Walker> walkers;
    // At a scale of 1 the hens look to the right and the cows to the left, hence 1 and -1.
    for (const auto& [pen, facing] : {std::pair(Cell{-4, 179}, 1.f), {Cell{-13, 186}, -1.f}}) {
        for (const GroundBuilding* animal : animalsOf(buildingAt(pen)))
            walkers.push_back({animal, facing});
    }

    std::set<std::pair<bool, bool>> quartersWalked;
    // Sixty seconds of walking in steps of a tenth.
    for (int frame = 0; frame < 600; ++frame) {
        stage.step(0.1f);
        for (Walker& walker : walkers) {
            const Vec2 at = walker.node->position();
            // The exchange stores the new position and returns the old one, so the stride is the
            // sideways movement since the last frame.
            const float stride = at.x - std::exchange(walker.last, at).x;
            // The pen is a diamond about (0, 128), 220 wide and 110 high to each side. For example
            // (100, 180) gives 100 + 104 = 204 and is inside, while (0, 240) gives 224 and is
            // outside.
            ASSERT_LT(std::abs(at.x) + std::abs(2 * at.y - 256), 220);
            // In the frame in which a walk ends, the turn for the next may have begun.
            if (std::abs(walker.node->scaleX()) == 1) {
                // A hen at scale -1 that moves by -2 gives -2 * 1 * -1 = 2, which is forwards; a
                // negative product would be walking backwards.
                ASSERT_GE(stride * walker.facing * walker.node->scaleX(), 0);
            }
            if (stride != 0)
                quartersWalked.insert({at.x > 0, at.y > 128});
        }
    }
    // All animals together must have walked in each quarter of the pen, so they do not keep to one
    // corner.
    EXPECT_EQ(quartersWalked.size(), 4u);
    stage.snap("farm/pens");
}

TEST_F(FarmViewsScenario, AVisitShowsThatFarmAloneAndOffersItsMarketAndItsWitheredPlots)
{
    startWith("");
    const std::int64_t grown = addPlayer("grown").playerId;
    const std::int64_t young = addPlayer("young").playerId;
    const EventRecorder<OpenOtherPlayerMarketMenuMessage> markets;
    const EventRecorder<OTHER_PLAYER_FARM_REVIVED> revivals;
    visit(grown);
    stage.snap("farm/visited");
    EXPECT_EQ(buildingAt({-16, 193}).getCurrentAnimation(), "working");
    EXPECT_EQ(animalsOf(buildingAt({-11, 175})).size(), 3u);

    const GroundBuilding& withered = buildingAt({-6, 184});
    // A drag that begins on the plot pans the farm; the single revival counted below belongs to
    // the tap.
    player.drag(on(withered), {on(withered) + Vec2(50, 0)});
    player.tap(on(withered));
    settle();
    // The revived plot looks the same as its neighbour again.
    EXPECT_EQ(withered.getCurrentDesc(), buildingAt({-6, 186}).getCurrentDesc());
    EXPECT_EQ(revivals.count(), 1);
    EXPECT_EQ(flows.events.at(0).coreChanges.xp, 1);

    visit(young);
    // The young farm's own gardens, with none left from the farm visited before.
    EXPECT_EQ(countOnFarm(kGardenItem), 6);
    lookAt({-11, 143});
    player.tap(on(building(kMarketItem)));
    EXPECT_EQ(markets.events.at(0).playerId, young);
    EXPECT_EQ(clicks.count(), 0) << "the own farm is hidden";
}

TEST_F(FarmViewsScenario, ARevivalThatIsAnsweredOnTheNextFarmShowsNothingThere)
{
    startWith("");
    visit(addPlayer("grown").playerId);
    player.press(on({-6, 184}));
    engine::Director::instance().input().touchEnded(0, on({-6, 184})); // No frame, so no answer yet.
    // The event carries a pointer, so this farm must live until the answer has been handled.
    const gameplay::OtherPlayerFarmState next;
    dispatchEvent(SwitchGroundToOtherPlayer{&next});
    const unsigned xp = world().getXp();
    settle();
    // The experience is still credited, but no flying reward appears on a farm it does not belong
    // to.
    EXPECT_EQ(world().getXp(), xp + 1);
    EXPECT_EQ(flows.count(), 0);
}

} // namespace
} // namespace ground_tests
