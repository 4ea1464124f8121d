/*
 * Works the menus of plots, trees and animal shelters with drags and taps, and checks the
 * resulting states, stock and server requests. The usual path is to open the menu at a building,
 * drag a seed, feed or tool from it onto the target, let time pass or pay to hurry, and drag again
 * to collect. What a drag did is sent as one request when the finger lifts or the touch is
 * interrupted. Other scenarios check the menus themselves: paging, following the camera, and
 * keeping clear of the screen's edge and of one another. Several end by logging in again to
 * compare the farm with what the server kept.
 */
#include "data/GameData.h"
#include "display/events/PopupMessages.h"
#include "display/ui/kit/BuildingMenu.h"
#include "display/ui/production/AnimalMenu.h"
#include "display/ui/production/CropMenu.h"
#include "display/ui/production/CropProgressMenu.h"
#include "display/ui/production/HarvestMenu.h"
#include "display/ui/production/ProductIcon.h"
#include "display/ui/production/RecipeBox.h"
#include "engine/scene/Director.h"
#include "support/ProductionScenario.h"

namespace {

using namespace verdalune::display;
using namespace verdalune::display::ui;
using namespace verdalune::gameplay;
using testing::ElementsAre;

constexpr const char* kWheatIcon = "crop_menu_wheat_icon";
constexpr const char* kHarvestTool = "crop_harvest_menu_hand";
// Growing plots, growing trees and working hens open the same progress menu, so this one name
// hurries all three.
constexpr const char* kSkipButton = "crop_progress_menu_rainbow_button";

class FieldScenario : public support::ProductionScenario
{
protected:
    /// The back row of the starting farm's plots, 0 to 2.
    unsigned plot(int index) { return idAt(-4 + 2 * index, 186); }
    // The state is asked for the device's present time, so a plot ripens as the clock runs,
    // without any event.
    GardenState stateOf(unsigned plotId) { return world().getGardenState(plotId, device.now()); }

    // Serves sowing and harvesting alike. The menu is opened at the first plot, so that plot must
    // be in a state whose menu offers the item: empty for a seed, ripe for the harvest tool.
    void dragOverThreePlots(const char* what)
    {
        visitBuilding(plot(0));
        player.drag(what, {pointOf(plot(0)), pointOf(plot(1)), pointOf(plot(2))});
        settle();
    }

    void sowFirstPlot()
    {
        visitBuilding(plot(0));
        player.drag(kWheatIcon, {pointOf(plot(0))});
        wait(0.5);
    }

    // Lists the icons on show in their order, which is the current page of the ring and not the
    // whole catalogue.
    std::vector<std::string> cropsInRing()
    {
        std::vector<std::string> ids;
        for (const ProductIcon* icon : stage.shown<ProductIcon>())
            ids.push_back(icon->productId());
        return ids;
    }

    template <class Menu>
    bool isShown()
    {
        return !stage.shown<Menu>().empty();
    }
};

// Five wheat less three sown leave two, and three plots giving two each bring the stock to eight.
// One drag over three plots must reach the server as one request.
TEST_F(FieldScenario, OneDragSowsSeveralPlotsAndAnotherHarvestsThem)
{
    start("young", R"({"stock":{"crop_wheat":5}})");
    visitBuilding(plot(0));
    stage.snap("fields/crop-ring");
    player.press(kWheatIcon);
    stage.snap("fields/crop-info");
    for (int index : {0, 1, 2})
        player.moveTo(pointOf(plot(index)));
    wait(0.4);
    stage.snap("fields/sowing");
    // The ring is already gone while the finger still holds the seed.
    EXPECT_FALSE(isShown<CropMenu>());
    player.release();
    settle();
    EXPECT_EQ(stockOf("crop_wheat"), 2);
    EXPECT_EQ(server.requests("plant").size(), 1u);

    wait(2 * kMinute);
    tapBuilding(plot(0));
    stage.snap("fields/sickle");
    player.drag(kHarvestTool, {pointOf(plot(0)), pointOf(plot(1)), pointOf(plot(2))});
    stage.snap("fields/harvested");
    settle();
    EXPECT_EQ(stockOf("crop_wheat"), 8);
    EXPECT_EQ(server.requests("harvest_healthy_farm").size(), 1u);
    EXPECT_FALSE(isShown<HarvestMenu>());
    expectSameFarmAfterLogin();
}

TEST_F(FieldScenario, SowingAndHarvestingWorkWithoutAServer)
{
    startLocally();
    const int seeds = stockOf("crop_wheat");
    dragOverThreePlots(kWheatIcon);
    const int sown = seeds - stockOf("crop_wheat");
    // Without this the sum below would also hold if nothing had been sown.
    ASSERT_GT(sown, 0);

    wait(2 * kMinute);
    dragOverThreePlots(kHarvestTool);
    // Each plot returns two for one seed, so the stock ends at seeds - sown + 2 * sown.
    EXPECT_EQ(stockOf("crop_wheat"), seeds + sown);
    EXPECT_FALSE(server.isRunning());
}

TEST_F(FieldScenario, ASecondFingerDoesNotDisturbADragAndAnInterruptionStillSendsIt)
{
    start();
    visitBuilding(plot(0));
    player.press(kWheatIcon);
    player.moveTo(pointOf(plot(0)));

    // The second finger goes to the engine's input directly, as touch 1, beside the one that the
    // player holds down.
    engine::Input& input = engine::Director::instance().input();
    input.touchBegan(1, pointOf(plot(2)));
    input.touchEnded(1, pointOf(plot(2)));
    // The drag goes on after the second finger has lifted. This plot growing is the proof that it
    // was not cut off.
    player.moveTo(pointOf(plot(1)));
    // Ends the touch without a release, and the plots sown so far must still be sent.
    player.interrupt();
    settle();

    EXPECT_EQ(stateOf(plot(1)), GardenState::GROWING);
    EXPECT_EQ(server.requests("plant").size(), 1u);
    expectSameFarmAfterLogin();
}

TEST_F(FieldScenario, TheNextCropIsExplainedButCannotBeSownUntilItsLevel)
{
    start();
    visitBuilding(plot(0));
    ASSERT_THAT(cropsInRing(), ElementsAre("crop_wheat", "crop_corn", "crop_carrot"));
    // The last crop in the ring is the next one to unlock. The same node is looked at again after
    // the level rises.
    const ProductIcon* carrot = stage.shown<ProductIcon>().back();

    player.press(carrot);
    EXPECT_TRUE(isShown<RecipeBox>());
    stage.snap("fields/crop-locked");
    player.moveTo(pointOf(plot(0)));
    player.release();
    EXPECT_EQ(stateOf(plot(0)), GardenState::EMPTY);
    EXPECT_FALSE(isShown<RecipeBox>());

    // Experience is added in small steps, so that the loop stops at the level that unlocks the
    // carrot and does not run past the crop after it.
    while (world().isNextUnlockedCrop("crop_carrot"))
        world().AddXp(10);
    EXPECT_TRUE(carrot->isEnabled());
    ASSERT_EQ(cropsInRing().size(), 4u) << "the level brings the next crop into sight";
    EXPECT_FALSE(stage.shown<ProductIcon>().back()->isEnabled());
}

TEST_F(FieldScenario, AnInterruptedHarvestIsStillSent)
{
    start();
    sowFirstPlot();
    wait(2 * kMinute);
    tapBuilding(plot(0));
    player.press(kHarvestTool);
    player.moveTo(pointOf(plot(0)));
    player.interrupt();
    settle();
    EXPECT_EQ(server.requests("harvest_healthy_farm").size(), 1u);
    EXPECT_FALSE(isShown<HarvestMenu>());
}

TEST_F(FieldScenario, TheRingTurnsByPagesAndReopensWholeInMidTurn)
{
    start("young", R"({"level":15})");
    visitBuilding(plot(0));
    const auto firstPage = cropsInRing();
    ASSERT_EQ(firstPage.size(), 6u);
    stage.snap("fields/crop-ring-full");

    player.tap("crop_menu_previous");
    // Pressed while the ring still bumps against its first page. If it counted, the second page
    // would show below.
    player.tap("crop_menu_next");
    wait(1.3);
    EXPECT_EQ(cropsInRing(), firstPage) << "it only bumps, and takes no press meanwhile";

    player.tap("crop_menu_next");
    CropMenu* ring = stage.shown<CropMenu>().front();
    ring->closeMenu();
    // Too short for the turn and the closing to finish, so the tap catches the ring between two
    // states.
    wait(0.15);
    player.tap(pointOf(plot(0)));
    // The turn must come out complete, with the last two crops and full opacity, and not as a
    // mixture of both pages.
    EXPECT_THAT(cropsInRing(), ElementsAre("crop_rice", "crop_rose"));
    EXPECT_EQ(ring->opacity(), 255);

    wait(0.4);
    player.tap("crop_menu_previous");
    wait(1.1);
    EXPECT_EQ(cropsInRing(), firstPage);
}

TEST_F(FieldScenario, AMenuPullsTheFarmIntoViewFollowsItAndClosesOffScreen)
{
    start();
    // At a height of 40 the ring would hang over the lower edge, so opening it must move the farm
    // up until the ring's box starts at 0.
    bringIntoView(plot(0), Vec2(500, 40));
    tapBuilding(plot(0));
    const CropMenu* ring = stage.shown<CropMenu>().at(0);
    EXPECT_NEAR(ring->cascadeBox().y, 0, 1);
    EXPECT_LT(ring->worldPosition().distanceTo(pointOf(plot(0))), 2);

    // From here on the farm moves under the open ring, which has to stay on its plot, and close
    // once the plot comes too near the edge.
    bringIntoView(plot(0), Vec2(600, 300));
    EXPECT_LT(ring->worldPosition().distanceTo({600, 300}), 2);
    EXPECT_TRUE(ring->isOpen());
    bringIntoView(plot(0), Vec2(600, 600));
    EXPECT_FALSE(ring->isOpen());
}

TEST_F(FieldScenario, AMenuAtABuildingFollowsTheFarmWhileItOpensExceptTheCropRing)
{
    start();
    const Vec2 pan{40, -30};
    // How far the menu that a tap opens moves when the farm moves under it at once.
    const auto shiftWhileOpening = [&](unsigned building) {
        bringIntoView(building);
        // A bare tap is used, and one step after the camera move, so that the menu is measured
        // while it is still opening.
        player.tap(pointOf(building));
        kit::BuildingMenu* menu = stage.shown<kit::BuildingMenu>().at(0);
        const Vec2 opened = menu->worldPosition();
        camera().setPosition(camera().position() + pan);
        stage.step();
        const Vec2 shift = menu->worldPosition() - opened;
        EXPECT_TRUE(menu->isOpen());
        menu->closeMenu();
        settle();
        return shift;
    };

    EXPECT_EQ(shiftWhileOpening(plot(1)), Vec2()) << "crop ring";
    // The first plot now grows and opens the progress menu. After two minutes it is ripe and opens
    // the harvest menu.
    sowFirstPlot();
    EXPECT_EQ(shiftWhileOpening(plot(0)), pan) << "progress";
    EXPECT_EQ(shiftWhileOpening(idOf("item_factory_bakery")), pan) << "factory";
    wait(2 * kMinute);
    EXPECT_EQ(shiftWhileOpening(plot(0)), pan) << "harvest";

    // One that the camera pulls onto the screen comes along with the farm, and stays open at the edge.
    bringIntoView(idOf("item_factory_bakery"), Vec2(500, 40));
    tapBuilding(idOf("item_factory_bakery"));
    const auto menus = stage.shown<kit::BuildingMenu>();
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_NEAR(menus[0]->cascadeBox().y, 0, 1);
    // Thirty units up for the farm must be thirty for the menu, whose lower edge goes from 0 to
    // 30.
    camera().setPosition(camera().position() + Vec2(0, 30));
    stage.step();
    EXPECT_NEAR(menus[0]->cascadeBox().y, 30, 1) << "the menu goes on following its building";
}

TEST_F(FieldScenario, SickleAndWandStandSideBySideAndEveryTouchPutsThemBack)
{
    start("grown");
    constexpr const char* kWand = "crop_harvest_menu_wand";
    const unsigned withered = idAt(-6, 184);
    visitBuilding(withered);
    const Node* tool = stage.find(kHarvestTool);
    const Node* wand = stage.find(kWand);
    // A tap picks a tool up and lets it go at once, and both must be back in their places
    // afterwards.
    for (const char* tapped : {kHarvestTool, kWand}) {
        player.tap(tapped);
        EXPECT_EQ(tool->position(), Vec2(-75, 40)) << tapped;
        EXPECT_EQ(wand->position(), Vec2(-25, 70)) << tapped;
    }
    player.press(kWand);
    // A small move that reaches no plot also has to end with the wand in its place.
    player.moveTo(wand->worldPosition() + Vec2(4, 4));
    player.release();
    EXPECT_EQ(wand->position(), Vec2(-25, 70));
    player.drag(kWand, {pointOf(withered) + Vec2(0, -10)});
    settle();
    EXPECT_EQ(stateOf(withered), GardenState::RIPE) << "the wand is picked from its middle";

    const unsigned ripe = idAt(-6, 188);
    visitBuilding(ripe);
    player.tap(kHarvestTool);
    // Over a ripe plot there is no wand beside it, so the harvest tool has a different resting
    // place.
    EXPECT_EQ(tool->position(), Vec2(-50, 50));
    EXPECT_TRUE(isShown<HarvestMenu>()) << "a tap harvests nothing";
}

TEST_F(FieldScenario, RainbowRipensACropOnlyOnASecondTapInTime)
{
    start();
    sowFirstPlot();
    tapBuilding(plot(0));
    const unsigned rainbow = world().getRainbow();
    // Read while the crop still grows, before the purchase ends the wait that is being paid for.
    const auto price = static_cast<unsigned>(world().getCropRainbowSkip(plot(0)));

    player.tap(kSkipButton);
    wait(0.7);
    stage.snap("fields/progress-armed");
    // With the 0.7 seconds above, 2.2 seconds have passed and the arming has lapsed. The next tap
    // therefore arms again, and the one after it pays.
    wait(1.5);
    player.tap(kSkipButton);
    EXPECT_EQ(world().getRainbow(), rainbow);

    player.tap(kSkipButton);
    settle();
    EXPECT_EQ(world().getRainbow(), rainbow - price);
    EXPECT_EQ(stateOf(plot(0)), GardenState::RIPE);
    EXPECT_FALSE(isShown<CropProgressMenu>());
}

TEST_F(FieldScenario, WithoutRainbowASkipOffersTheShopAndTheMenuClosesWhenTimeIsOver)
{
    start("young", R"({"resources":{"rainbow":0}})");
    sowFirstPlot();
    tapBuilding(plot(0));
    // Set up just before the two taps, so that the count covers this skip alone.
    const support::EventRecorder<messages::ASK_PLAYER_TO_BUY_RAINBOW> offers;
    player.tapTwice(kSkipButton);
    EXPECT_EQ(offers.count(), 1);
    EXPECT_EQ(stateOf(plot(0)), GardenState::GROWING);

    wait(0.5);
    // The offer has to be closed first, or the next tap on the plot would meet the dialogue.
    player.tap("no_button");
    wait(0.5);
    tapBuilding(plot(0));
    EXPECT_TRUE(isShown<CropProgressMenu>());
    // The wheat is ripe about a minute after sowing, and the menu must then close by itself.
    wait(kMinute);
    EXPECT_FALSE(isShown<CropProgressMenu>());
}

TEST_F(FieldScenario, TheWandRevivesAWitheredPlotAndIsGoneOverARipeOne)
{
    start("grown");
    const unsigned withered = idAt(-6, 184);
    visitBuilding(withered);
    stage.snap("fields/wand");
    // A tap on another plot while the menu is open. The wand is hidden and not removed, so the
    // node can still be found.
    player.tap(pointOf(idAt(-6, 188)));
    EXPECT_FALSE(stage.find("crop_harvest_menu_wand")->isShown());

    // Puts the plot beyond the left edge, so that visiting it has to bring it back.
    bringIntoView(withered, Vec2(-100, 300));
    visitBuilding(withered);
    const unsigned rainbow = world().getRainbow();
    player.drag("crop_harvest_menu_wand", {pointOf(withered) + Vec2(0, -10)});
    settle();
    EXPECT_EQ(stateOf(withered), GardenState::RIPE);
    EXPECT_LT(world().getRainbow(), rainbow);
    expectSameFarmAfterLogin();
}

TEST_F(FieldScenario, ATreeIsFedHurriedAndPicked)
{
    start("grown");
    const unsigned tree = idAt(3, 178);
    const int apples = stockOf("fruit_apple");
    visitBuilding(tree);
    stage.snap("fields/tree-menu");
    player.press("tree_menu_product_icon");
    wait(0.3);
    stage.snap("fields/tree-info");
    // Dropping the product on the tree feeds it, and the tree then grows.
    player.moveTo(pointOf(tree) + Vec2(10, -10));
    player.release();
    wait(0.5);
    ASSERT_EQ(world().getTreeState(tree, device.now()), TreeState::GROWING);

    tapBuilding(tree);
    stage.snap("fields/tree-progress");
    // The hurried tree is ripe at once, so the next tap offers the picking tool instead of the
    // progress menu.
    player.tapTwice(kSkipButton);
    wait(0.5);
    tapBuilding(tree);
    stage.snap("fields/tree-hand");
    player.drag(kHarvestTool, {pointOf(tree)});
    EXPECT_EQ(stockOf("fruit_apple"), apples + 1);
    expectSameFarmAfterLogin();
}

TEST_F(FieldScenario, AHenIsFedHurriedAndGivesAnEgg)
{
    start("young", R"({"stock":{"factory_animal_food_product_chicken_feed":1}})");
    const unsigned coop = idOf("item_animal_chicken_coop");
    // Asked for again at each use, because the hen walks about.
    const auto hen = [&] { return animalsOf(coop).at(0); };
    // The world counts animals from 1, the list of positions from 0, so both mean the same hen.
    const auto henState = [&] { return world().getAnimalSate(coop, 1, device.now()); };
    const std::string egg = "animal_shelter_chicken_coop_product_egg";
    const int eggs = stockOf(egg);

    visitBuilding(coop);
    stage.snap("animals/hungry");
    // A hungry hen has no egg to collect, and the stock holds one portion of the first feed alone.
    // Neither of these may be picked up, so no dragged icon appears.
    for (const char* unusable : {"basket", "animal_menu_feed_2"}) {
        player.press(unusable);
        player.moveTo(hen());
        EXPECT_EQ(stage.find("anima_menu_dragged_icon"), nullptr) << unusable;
        player.release();
    }
    player.press("animal_menu_feed_1");
    stage.snap("animals/feed-info");
    player.moveTo(hen());
    player.release();
    ASSERT_EQ(henState(), ANIMAL_STATE::WORKING);

    wait(1);
    player.tap(hen());
    wait(0.4);
    stage.snap("animals/working");
    EXPECT_TRUE(isShown<AnimalMenu>());
    // Hurrying the hen takes the same two taps as a crop.
    player.tapTwice(kSkipButton);
    wait(0.5);
    stage.snap("animals/ready");
    player.drag("basket", {hen()});
    EXPECT_EQ(stockOf(egg), eggs + 1);
    EXPECT_FALSE(stage.find("arrow")->isShown()) << "nothing is left to collect";
    expectSameFarmAfterLogin();
}

TEST_F(FieldScenario, AHensTimerStandsClearOfTheShelterMenuWhereverTheHenWalks)
{
    start("young", R"({"stock":{"factory_animal_food_product_chicken_feed":1}})");
    const unsigned coop = idOf("item_animal_chicken_coop");
    visitBuilding(coop);
    player.drag("animal_menu_feed_1", {animalsOf(coop).at(0)});
    const AnimalMenu* menu = stage.shown<AnimalMenu>().at(0);
    const Rect menuBox = menu->cascadeBox();

    GroundBuilding* hen = nullptr;
    // Keeps the first child that is a GroundBuilding and passes over other nodes.
    for (const auto& child : ground().getBuildingGraphics(coop)->getInnerChild()->children())
        hen = hen ? hen : dynamic_cast<GroundBuilding*>(child.get());
    for (const float belowMenu : {40.f, 120.f}) {
        // A walking hen would leave the spot before the tap.
        hen->stopAllActions();
        // The position is the hen's corner, so half its size is taken off to put its middle at the
        // wanted point below the menu.
        hen->setPosition(hen->parent()->toLocal({menuBox.centre().x, menuBox.y - belowMenu}) - hen->size().centre());
        player.tap(hen->worldCentre());
        wait(0.4);
        ASSERT_TRUE(isShown<CropProgressMenu>()) << belowMenu;
        EXPECT_TRUE(menu->isShown());
        CropProgressMenu* timer = stage.shown<CropProgressMenu>().at(0);
        EXPECT_FALSE(timer->cascadeBox().intersects(menuBox)) << belowMenu;
        // At 40 below the menu there is no room between them, so the timer goes under the hen. At
        // 120 there is, and it stands above.
        EXPECT_EQ(timer->worldPosition().y > hen->worldCentre().y, belowMenu > 100) << "above the hen where it fits";
        stage.snap("animals/timer-" + std::to_string(static_cast<int>(belowMenu)) + "-below-menu");
        // Closed before the next round, so that the first timer found there is the new one.
        timer->closeMenu();
    }
}

TEST_F(FieldScenario, AShelterOffersOnlyTheFeedsThatTheCatalogueHas)
{
    start();
    const auto products = verdalune::data::GameData::getInstance().getFactoryProducts("item_animal_chicken_coop");
    // Gives the coop's second product to another shelter. This must come before the menu opens,
    // since the feeds are expected to follow the changed catalogue.
    const_cast<verdalune::data::GdFactoryProduct*>(products.at(1))->factoryId = "item_animal_shelter_cowshed";

    visitBuilding(idOf("item_animal_chicken_coop"));
    EXPECT_TRUE(stage.find("animal_menu_feed_1")->isShown());
    EXPECT_FALSE(stage.find("animal_menu_feed_2")->isShown());
}

TEST_F(FieldScenario, EachShelterOffersItsOwnTool)
{
    start("grown");
    const std::pair<const char*, const char*> shelters[] = {{"item_animal_shelter_cowshed", "milk_container"},
                                                            {"item_animal_shelter_sheepshed", "scissors"}};
    for (const auto& [shelter, tool] : shelters) {
        visitBuilding(idOf(shelter));
        stage.snap(std::string("animals/") + tool);
        EXPECT_TRUE(stage.find(tool)->isShown());
        // The basket exists in these menus too but stays hidden, so the check asks for its
        // visibility and not for its absence.
        EXPECT_FALSE(stage.find("basket")->isShown());
    }
}

} // namespace
