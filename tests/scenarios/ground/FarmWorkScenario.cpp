/*
 * Runs the farm's daily work: sowing, reaping, reviving, feeding, collecting and the signs that
 * call for it. A tap on a building chooses what the following drag may act on, and the drag is
 * sent as the events the menus would send, without opening those menus. Results are read in three
 * ways: the picture a building shows, the stock, and the recorded events for flying rewards and
 * short texts. Growth depends on the clock, so waits are computed from the catalogue's times.
 */
#include "core/events/FarmStateEvents.h"
#include "core/events/ServerEvents.h"
#include "core/events/StoreEvents.h"
#include "engine/storage/KeyValueStore.h"
#include "gameplay/Gameplay.h"
#include "gameplay/events/SkipMessage.h"
#include "scenarios/ground/GroundFixture.h"
#include "utils/commonutils.h"

namespace ground_tests {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr const char* kWheat = "crop_wheat";
constexpr const char* kEgg = "animal_shelter_chicken_coop_product_egg";

class FarmWorkScenario : public GroundFixture
{
protected:
    /// A row of wheat fields, one in each stage.
    static std::string fields(const std::vector<std::string>& stages)
    {
        // The fields stand three cells apart at x = -4, so indexes 0, 1 and 2 are at y = 180, 183
        // and 186. The lookup by index below uses the same formula, and the two must change
        // together.
        std::string json;
        for (std::size_t i = 0; i < stages.size(); ++i) {
            json += std::string(i ? "," : "") + R"({"id":"item_special_garden", "x":-4, "y":)" +
                    std::to_string(180 + 3 * i) + R"(, "stages":[")" + stages[i] + R"("]})";
        }
        return json;
    }

    GroundBuilding& field(int index) const { return buildingAt({-4, 180 + 3 * index}); }
    // Looks are compared by the address of their descriptor, so both sides must come from the
    // catalogue itself, not from a copy.
    const data::AssetDescriptor* lookOf(int index) const { return field(index).getCurrentDesc(); }
    static const data::GdCrop& wheat() { return *catalogue().getCrop(kWheat); }
    static const data::AssetDescriptor* bareField() { return &catalogue().getItem(kGardenItem)->descriptor; }

    std::vector<std::string> animationsIn(const GroundBuilding& coop) const
    {
        std::vector<std::string> names;
        for (const GroundBuilding* animal : animalsOf(coop))
            names.push_back(animal->getCurrentAnimation().substr(0, animal->getCurrentAnimation().find('_')));
        return names;
    }

    std::vector<Vec2> pointsOnAnimalsOf(const GroundBuilding& coop) const
    {
        // The animals walk about, so the points hold only for the moment and should be used at
        // once.
        std::vector<Vec2> points;
        for (const GroundBuilding* animal : animalsOf(coop))
            points.push_back(animal->toWorld(animal->polygonBox().centre()));
        return points;
    }
};

TEST_F(FarmWorkScenario, SowingBeginsAtTheTappedFieldAndGoesOnWhileSeedsLast)
{
    // Two seeds for three fields, so one must stay bare.
    startWith(fields({"empty", "empty", "empty"}), R"("stock":{"crop_wheat":2})");
    const EventRecorder<OPEN_SKIP_POPUP> seedOffers;
    player.tap(on(field(1)));
    dispatchEvent(CropSelectedToPlantEvent{kWheat});
    dragOver<SelectedCropMovedEvent>({on(field(0))});
    // The drag has not yet touched the tapped field, so it does not sow and costs no seed.
    EXPECT_EQ(stockOf(kWheat), 2);
    dragOver<SelectedCropMovedEvent>({on(field(1)), on(field(2)), on(field(0))});
    dispatchEvent(CROP_PLANT_TOUCH_ENDED{});
    settle();
    const auto* sown = &catalogue().getRisedGardenDescriptor();
    EXPECT_THAT((std::vector{lookOf(0), lookOf(1), lookOf(2)}), ElementsAre(bareField(), sown, sown));
    // Both sown fields travel in one request, once the finger is lifted.
    EXPECT_EQ(server.requests("plant").size(), 1u);
    EXPECT_EQ(seedOffers.count(), 0);

    player.tap(on(field(0)));
    dispatchEvent(CropSelectedToPlantEvent{kWheat});
    // The finger enters field 0, stays, leaves for the sown field 1 and comes back. That makes two
    // crossings, and the repeated point adds no third offer.
    dragOver<SelectedCropMovedEvent>({on(field(0)), on(field(0)), on(field(1)), on(field(0))});
    ASSERT_EQ(seedOffers.count(), 2) << "once for each crossing";
    seedOffers.events[1].onSkip(false);
    seedOffers.events[1].onDone();
    settle();
    EXPECT_EQ(lookOf(0), sown);
}

TEST_F(FarmWorkScenario, AFieldSproutsRipensAndWithersOnTime)
{
    startWith(fields({"started"}));
    EXPECT_EQ(lookOf(0), &catalogue().getRisedGardenDescriptor());
    // The crop sprouts after a third of its growing time and is ripe after the rest; the extra
    // second is explained by the next test.
    wait(wheat().growTime / 3 + 1);
    EXPECT_EQ(lookOf(0), &wheat().unripeDescriptor);
    wait(wheat().growTime * 2 / 3 + 1);
    EXPECT_EQ(lookOf(0), &wheat().ripeDescriptor);

    // Still short of withering by most of a minute, so the restart must bring back a ripe field
    // and the right remaining time.
    wait(wheat().decayTime - kMinute);
    restart();
    EXPECT_EQ(lookOf(0), &wheat().ripeDescriptor);
    wait(kMinute);
    EXPECT_EQ(lookOf(0), &wheat().decayedDescriptor);
}

TEST_F(FarmWorkScenario, ALookChangesOneSecondAfterItsTime)
{
    startWith(fields({"started"}));
    const auto now = [] { return utils::commonutils::getTimeStamp(); };
    const auto& growing = world().getProcessingResources();
    // Found by its building, because the list holds all that is growing or being made.
    const auto crop = std::ranges::find(growing, field(0).instanceId, &ProcessingResource::buildingInstanceId);
    ASSERT_NE(crop, growing.end());
    const std::int64_t sprouts = std::int64_t{crop->startTime} + wheat().growTime / 3;

    // Skips ahead to three seconds before, then goes frame by frame to catch the very second. The
    // frame limits keep a stopped clock from hanging the test.
    wait(static_cast<double>(sprouts - now() - 3));
    for (int frame = 0; now() < sprouts && frame < 600; ++frame)
        stage.step();
    ASSERT_EQ(now(), sprouts);
    for (int frame = 0; now() == sprouts && frame < 120; ++frame) {
        ASSERT_EQ(lookOf(0), &catalogue().getRisedGardenDescriptor()) << "at the sprouting time itself";
        stage.step();
    }
    // The old look lasts through the whole second of sprouting, and the change comes with the next
    // one.
    EXPECT_EQ(now(), sprouts + 1);
    EXPECT_EQ(lookOf(0), &wheat().unripeDescriptor);
}

TEST_F(FarmWorkScenario, TheSickleReapsOrClearsButNotBothAndStopsAtAFullSilo)
{
    // With 46 wheat in store the silo has room for the first two ripe fields, but not for the
    // third.
    startWith(fields({"ready", "withered", "ready", "ready"}), R"("emptyStock":true, "stock":{"crop_wheat":46})");
    player.tap(on(field(0)));
    dragOver<HarvestHandMovedEvent>({on(field(0)), on(field(1)), on(field(2)), on(field(3))});
    dispatchEvent(CROP_HARVEST_TOUCH_ENDED{});
    wait(0.3);
    stage.snap("farm/harvest");
    // The drag began on a ripe field, so it reaps and passes over the withered one; the last field
    // stays ripe because the silo is full.
    EXPECT_THAT((std::vector{lookOf(0), lookOf(1), lookOf(2), lookOf(3)}),
                ElementsAre(bareField(), &wheat().decayedDescriptor, bareField(), &wheat().ripeDescriptor));
    EXPECT_EQ(texts.events.at(0).text, rawText("silo_is_full"));
    EXPECT_EQ(flows.count(), 2);

    player.tap(on(field(1)));
    // Begun on the withered field, the same sickle now clears it.
    dragOver<HarvestHandMovedEvent>({on(field(1))});
    settle();
    EXPECT_EQ(lookOf(1), bareField());
}

TEST_F(FarmWorkScenario, TheWandRevivesOnlyTheTappedFieldAndForGood)
{
    startWith(fields({"withered", "withered"}));
    player.tap(on(field(1)));
    // The wand crosses the other field twice and the tapped one twice, yet it is paid for once.
    dragOver<ReviveWandMovedEvent>({on(field(0)), on(field(1)), on(field(1)), on(field(0))});
    settle();
    ASSERT_EQ(flows.count(), 1);
    EXPECT_EQ(flows.events[0].coreChanges.rainbow, -wheat().reviveRainbow);
    // Well past the time in which an ordinary ripe field would have withered.
    wait(2 * wheat().decayTime);
    EXPECT_THAT((std::vector{lookOf(0), lookOf(1)}), ElementsAre(&wheat().decayedDescriptor, &wheat().ripeDescriptor));
}

TEST_F(FarmWorkScenario, AnAnswerAboutAFieldThatWasSoldMeanwhileShowsNothing)
{
    startWith(fields({"withered"}));
    player.tap(on(field(0)));
    player.hold(on(field(0)), 0.6f);
    dispatchEvent(BUILDING_SELL_CLICKED{});
    // The revival is sent while the sale question is open, so its answer comes back after the
    // field has been sold.
    dragOver<ReviveWandMovedEvent>({on(field(0))});
    questions.events.at(0).onYes();
    settle();
    EXPECT_EQ(flows.count(), 1) << "that of the sale";
}

TEST_F(FarmWorkScenario, AFieldMayBeSoldBeforeItsClearingIsAnswered)
{
    startWith(fields({"withered"}));
    player.tap(on(field(0)));
    player.hold(on(field(0)), 0.6f);
    dispatchEvent(BUILDING_SELL_CLICKED{});

    // The clearing goes out first and the sale follows before its answer; neither may keep the
    // field on the farm.
    dragOver<HarvestHandMovedEvent>({on(field(0))});
    questions.events.at(0).onYes();
    settle();
    EXPECT_EQ(countOnFarm(kGardenItem), 0);
}

TEST_F(FarmWorkScenario, ATreeTakesItsOwnFruitRipensAndIsPicked)
{
    // One compost is enough for a single planting.
    startWith(R"({"id":"item_tree_apple", "x":-4, "y":184})", R"("stock":{"factory_animal_food_product_compost":1})");
    const GroundBuilding& tree = buildingAt({-4, 184});
    const data::GdFruit& apple = *catalogue().getFruit("fruit_apple");
    const auto plant = [&](const std::string& fruit) {
        dispatchEvent(TreeMenuProductIconSelectedToPlantEvent{fruit});
        dragOver<TreeMenuProductIconMovedEvent>({tree.worldCentre()});
    };
    // An apple tree ignores another tree's fruit and keeps its bare look.
    plant("fruit_pomegranate");
    EXPECT_EQ(tree.getCurrentDesc(), &tree.item->descriptor);
    plant(apple.id);
    EXPECT_EQ(tree.getCurrentDesc(), &apple.unripeDescriptor);
    wait(apple.growTime + 1);
    EXPECT_EQ(tree.getCurrentDesc(), &apple.ripeDescriptor);

    dragOver<HarvestHandMovedEvent>({tree.worldCentre()});
    EXPECT_EQ(stockOf(apple.id), 1);
    plant(apple.id);
    // The only compost went into the first planting, so the second is refused.
    EXPECT_EQ(texts.events.at(0).text, rawText("insufficient_resources"));
    settle();
}

TEST_F(FarmWorkScenario, AnimalsAreFedStandStillForTheirMenuAndAreCollectedFrom)
{
    // Feed for two of the three hens, so one stays hungry.
    startWith(R"({"id":"item_animal_chicken_coop", "x":-8, "y":181, "stages":["empty", "empty", "empty"]})",
              R"("stock":{"factory_animal_food_product_chicken_feed":2})");
    const GroundBuilding& coop = buildingAt({-8, 181});
    const EventRecorder<AnimalClickedEvent> animalClicks;
    player.tap(on(coop));
    // A product of another kind of animal must neither feed the hens nor count as a click on one.
    dragOver<AnimalFeedTouchMoved>(pointsOnAnimalsOf(coop), "animal_shelter_cowshed_product_milk");
    EXPECT_EQ(flows.count() + animalClicks.count(), 0);
    dragOver<AnimalFeedTouchMoved>(pointsOnAnimalsOf(coop), kEgg);
    // Which hens are fed depends on where they stand, so their order is left open.
    EXPECT_THAT(animationsIn(coop), UnorderedElementsAre("working", "working", "starving"));

    player.tap(on(coop));
    const AnimalClickedEvent touched = animalClicks.events.at(0);
    // Plays the part of the menu that opens for the clicked hen, which should then stand still.
    dispatchEvent(AnimalProgressMenuOpenedEvent{touched.buildingId, touched.animalIndex});
    wait(9);
    // Nine seconds later a hen in the waiting pose must still be within 20 units of the place that
    // was touched.
    EXPECT_THAT(animalsOf(coop), testing::Contains(testing::Truly([&](const GroundBuilding* hen) {
                    return hen->getCurrentAnimation() == "working_2" &&
                           hen->parent()->toWorld(hen->boundingBox().centre()).distanceTo(touched.worldPosition) < 20;
                })));

    wait(catalogue().getFactoryProduct(kEgg)->processTime);
    wait(10);
    EXPECT_THAT(animationsIn(coop), UnorderedElementsAre("ready", "ready", "starving"));
    dragOver<AnimalHarvestTouchMoved>(pointsOnAnimalsOf(coop));
    settle();
    EXPECT_EQ(stockOf(kEgg), 2);
    // Collecting makes a hen hungry again, so all three are now alike.
    EXPECT_THAT(animationsIn(coop), testing::Each("starving"));
}

TEST_F(FarmWorkScenario, EachTapOnAFactoryCollectsOneProductUntilTheStorageIsFull)
{
    // With 49 loaves in store there is room for exactly one more.
    startWith(R"({"id":"item_factory_bakery", "x":-4, "y":184, "stages":["ready", "started"]})",
              R"("emptyStock":true, "stock":{"factory_bakery_product_bread":49})");
    const GroundBuilding& bakery = buildingAt({-4, 184});
    const EventRecorder<BuildingClickedEvent> clicksForMenus; // Subscribed after the ground, as the menus are.
    EXPECT_EQ(bakery.getCurrentAnimation(), "working");
    wait(kHour);
    EXPECT_EQ(bakery.getCurrentAnimation(), "idle");
    EXPECT_EQ(countOnFarm("ready_product_badge"), 2);

    player.tap(on(bakery));
    wait(0.5);
    EXPECT_EQ(stockOf("factory_bakery_product_bread"), 50);
    EXPECT_EQ(countOnFarm("ready_product_badge"), 1);
    // A tap that collects is used up by the ground and does not reach the menus.
    EXPECT_EQ(clicksForMenus.count(), 0);

    player.tap(on(bakery));
    EXPECT_EQ(texts.events.at(0).text, rawText("storage_is_full"));
    // When nothing can be collected, the tap is passed on, so the factory's menu can open.
    EXPECT_EQ(clicksForMenus.count(), 1);
}

TEST_F(FarmWorkScenario, AProductThatWasFinishedSinceTheSaveGetsOneBadge)
{
    startWith(R"({"id":"item_factory_bakery", "x":-4, "y":184, "stages":["started"]})");
    const std::string save = world().getJson(false);
    wait(kHour);
    // The save still says "started", although its product was finished meanwhile. Both the load
    // and the passing of time could announce that product, and just one badge may result.
    ASSERT_TRUE(world().loadJson(save));
    wait(2);
    EXPECT_EQ(countOnFarm("ready_product_badge"), 1);
    EXPECT_EQ(countOnFarm("item_factory_bakery"), 1);
}

TEST_F(FarmWorkScenario, TheMineIsCollectedWithOrWithoutItsBox)
{
    startWith("");
    lookAt({8, 212});
    const GroundBuilding& mine = building(kMineItem);
    wait(2);
    EXPECT_EQ(mine.getCurrentAnimation(), "idle");
    gameplay::Gameplay::getInstance().startMinePlan(1);
    gameplay::Gameplay::getInstance().startMinePlan(2);
    wait(2);
    EXPECT_EQ(mine.getCurrentAnimation(), "working");

    wait(2 * kHour);
    player.tap(on(mine)); // Before any menu has noticed the end of the plan.
    dispatchEvent(MinePlanReadyEvent{1});
    settle();
    // The ready event for a plan that is already collected must not put a box on the mine.
    EXPECT_EQ(countOnFarm("mine_box"), 0);
    const PlayerCoreResourcesRecord ore = flows.events.at(0).coreChanges;
    // How much of each ore comes is left open; only the total is sure to be more than nothing.
    EXPECT_GT(ore.stone + ore.iron + ore.gold, 0);

    wait(3 * kHour);
    // This time the event comes before the tap, so the box appears first and the tap takes it
    // away.
    dispatchEvent(MinePlanReadyEvent{2});
    EXPECT_EQ(countOnFarm("mine_box"), 1);
    stage.snap("farm/mine");
    player.tap(on(mine));
    settle();
    EXPECT_EQ(countOnFarm("mine_box"), 0);
}

TEST_F(FarmWorkScenario, TheTownHallCallsWhileAnOrderCanBeHandedIn)
{
    startWith("", R"("emptyStock":true, "storyQuest":null)");
    EXPECT_FALSE(building(kTownHallItem).hasNotification());
    // Puts exactly what the first order wants into stock, which alone should raise the sign.
    for (const auto& item : world().getCurrentQuests().at(0).quest.items)
        world().addResource(item.productId, item.count);
    EXPECT_TRUE(building(kTownHallItem).hasNotification());
}

TEST_F(FarmWorkScenario, SignsShowWhereSomethingWaits)
{
    startWith("", R"("offers":[{"product":"crop_wheat", "sold":true}])");
    EXPECT_TRUE(building(kMarketItem).hasNotification());
    lookAt({-11, 143});
    stage.snap("farm/market");
    // Taking the coins of the sold offer removes the market's reason to call.
    gameplay::Gameplay::getInstance().claimMarketCoin(world().getOwnMakretSlots().at(0).slotId);
    EXPECT_FALSE(building(kMarketItem).hasNotification());

    EXPECT_TRUE(building(kClanOfficeItem).hasNotification());
    engine::KeyValueStore::instance().setString("GlobalMessagesReadTime", std::to_string(device.now()));
    // The event makes the office compare its messages with the stored time again.
    dispatchEvent(GLOBAL_MESSAGE_LAST_READ_TIME_CHANGED{});
    EXPECT_FALSE(building(kClanOfficeItem).hasNotification());

    const EventRecorder<BILLBOARD_CLICKED> billboardClicks;
    const engine::Node& billboard = *stage.find("billboard");
    lookAt(display::nearestCell(billboard.boundingBox().centre()));
    stage.snap("farm/billboard");
    player.tap(billboard);
    EXPECT_EQ(billboardClicks.count(), 1);
    // The tap leaves one child on the billboard, and it goes when the viewing is reported, even
    // with false.
    EXPECT_EQ(billboard.children().size(), 1u);
    dispatchEvent(AD_VIEWED_COMPLETELY{false});
    EXPECT_TRUE(billboard.children().empty());
    settle();
}

} // namespace
} // namespace ground_tests
