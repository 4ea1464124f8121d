#include "core/events/ActionEvents.h"
#include "core/events/ViewMessages.h"
#include "engine/scene/Director.h"
#include "gameplay/OtherPlayerFarmState.h"
#include "net/ServerBridge.h"
#include "scenarios/ground/GroundFixture.h"

namespace ground_tests {
namespace {

class FarmViewsScenario : public GroundFixture
{
protected:
    void visit(std::int64_t playerId)
    {
        net::ServerBridge::getInstance().visitPlayer(playerId, [](const gameplay::OtherPlayerFarmState* farm) {
            dispatchEvent(SwitchGroundToOtherPlayer{farm});
        });
        settle();
    }
};

TEST_F(FarmViewsScenario, ANewFarmOpensOnItsGardens)
{
    startLocally();
    wait(6); // Until the on-screen log has faded.
    stage.snap("farm/new");
    const engine::Rect screen{Vec2(), stage.frameSize()};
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
        if (!building->item)
            continue;
        EXPECT_TRUE(building->isTouched(*engine::create<Touch>(0, on(*building)))) << building->name();
        EXPECT_TRUE(building->contentBox().contains(building->polygonBox().centre())) << building->name();
    }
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
    player.drag(on(withered), {on(withered) + Vec2(50, 0)});
    player.tap(on(withered));
    settle();
    EXPECT_EQ(withered.getCurrentDesc(), buildingAt({-6, 186}).getCurrentDesc());
    EXPECT_EQ(revivals.count(), 1);
    EXPECT_EQ(flows.events.at(0).coreChanges.xp, 1);

    visit(young);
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
    const gameplay::OtherPlayerFarmState next;
    dispatchEvent(SwitchGroundToOtherPlayer{&next});
    const unsigned xp = world().getXp();
    settle();
    EXPECT_EQ(world().getXp(), xp + 1);
    EXPECT_EQ(flows.count(), 0);
}

} // namespace
} // namespace ground_tests
