/*
 * Checks the silo and storage menus: buying missing materials, upgrading, the product cells and
 * the layout on several screen widths. One fixture serves both stores, since open() takes the
 * building to visit. Levels and resources are read from the world, and cost labels from the screen
 * in the form held/needed. A second fixture repeats the layout test for each width.
 */
#include "core/events/MenuMessages.h"
#include "data/GameData.h"
#include "display/events/PopupMessages.h"
#include "display/ui/production/StorageMenu.h"
#include "display/ui/widgets/ProductInfoBox.h"
#include "display/ui/widgets/StorageMenuProductIcon.h"
#include "engine/text/Label.h"
#include "support/ProductionScenario.h"

namespace {

using namespace verdalune::display;
using support::EventRecorder;

// The base constructors are inherited so that the shape fixture below can pass a screen size
// through.
class StorageMenuScenario : public support::ProductionScenario
{
protected:
    using ProductionScenario::ProductionScenario;

    void open(const char* store)
    {
        visitBuilding(idOf(store));
        wait(0.4);
        ASSERT_TRUE(isOpen());
    }

    bool isOpen() const { return !stage.shown<ui::StorageMenu>().empty(); }
    std::vector<ui::StorageMenuProductIcon*> cells() const { return stage.shown<ui::StorageMenuProductIcon>(); }
    std::string textOf(const char* name) const { return dynamic_cast<Label&>(*stage.find(name)).text(); }
};

TEST_F(StorageMenuScenario, MissingMaterialsAreBoughtInWholeBundlesWithTwoTaps)
{
    start("young", R"({"resources":{"coin":90, "rainbow":3, "iron":0, "stone":3, "reputation":3}})");
    const EventRecorder<messages::ASK_PLAYER_TO_BUY_RAINBOW> questions;
    open(records::kSiloItem);
    stage.snap("stores/silo");
    EXPECT_EQ(textOf("gold_cost_count"), "----/----");
    // Coins and iron are short, so the button must change nothing.
    player.tap("upgrade_store_button");
    EXPECT_EQ(world().getSiloLevel(), 1);

    player.tap("buy_coin_button");
    wait(0.5);
    stage.snap("stores/buy-armed");
    wait(1.6);
    player.tap("buy_coin_button");
    EXPECT_EQ(world().getCoin(), 90u) << "the first tap had lapsed";
    player.tap("buy_coin_button");
    // 90 held against 120 needed leaves 30 missing; one bundle would give 115, two give 140 and
    // cost 2 of the 3 rainbow.
    EXPECT_EQ(textOf("coin_cost_count"), "140/120") << "30 coins take two bundles of 25";
    EXPECT_EQ(world().getRainbow(), 1u);
    EXPECT_FALSE(stage.find("buy_coin_button")->isShown());

    // The one rainbow left does not cover the iron, so the player is asked to buy some and the
    // iron stays at 0.
    player.tapTwice("buy_iron_button");
    EXPECT_EQ(questions.count(), 1);
    EXPECT_EQ(textOf("iron_cost_count"), "0/2");
}

TEST_F(StorageMenuScenario, TheSiloIsUpgradedAfterBuyingTheMissingIron)
{
    start("young", R"({"resources":{"coin":120, "rainbow":4, "iron":0, "stone":3, "reputation":3}})");
    open(records::kSiloItem);
    player.tapTwice("buy_iron_button");
    player.tap("upgrade_store_button");
    EXPECT_EQ(world().getSiloLevel(), 2);
    EXPECT_EQ(world().getStorageLevel(), 1);
    EXPECT_EQ(textOf("store_capacity"), "75");
    // The upgrade used all 3 stone, and the label already shows the 6 that the next level needs.
    EXPECT_EQ(textOf("stone_cost_count"), "0/6");
    expectSameFarmAfterLogin();
}

TEST_F(StorageMenuScenario, TheStorageIsUpgradedApartFromTheSilo)
{
    start("young", R"({"resources":{"coin":900, "gold":20, "iron":20, "stone":20, "reputation":20}})");
    open(records::kStorageItem);
    player.tap("upgrade_store_button");
    EXPECT_EQ(world().getStorageLevel(), 2);
    // The two stores keep separate levels, so upgrading one must not raise the other.
    EXPECT_EQ(world().getSiloLevel(), 1);
    expectSameFarmAfterLogin();
}

TEST_F(StorageMenuScenario, CellsShowWhatIsHeldAndExplainThemselves)
{
    start("grown");
    open(records::kStorageItem);
    stage.snap("stores/storage");
    ASSERT_GT(cells().size(), 21u);
    // Cells come in whole groups of 21, the rest being filled with empty ones: 30 products would
    // give 42 cells.
    EXPECT_EQ(cells().size() % 21, 0u);
    EXPECT_NE(verdalune::data::GameData::getInstance().getFactoryProduct(cells()[0]->getProductId()), nullptr);

    player.press(cells()[2]);
    // The box lasts as long as the finger is down.
    EXPECT_EQ(stage.shown<ui::ProductInfoBox>().size(), 1u);
    stage.snap("stores/product-info");
    player.release();
    EXPECT_TRUE(stage.shown<ui::ProductInfoBox>().empty());

    player.press("stone_cost_icon");
    stage.snap("stores/material-help");
    player.release();
    player.tap("help_button");
    stage.snap("stores/help");
    player.tap("close_help_button");

    const EventRecorder<messages::OPEN_RECEIVED_PRODUCTS_MENU> requests;
    player.tap("received_products_button");
    EXPECT_EQ(requests.count(), 1);
    EXPECT_FALSE(isOpen());
}

TEST_F(StorageMenuScenario, AnEmptyStoreAtItsLastLevelOffersNothing)
{
    start("young", R"({"emptyStock":true, "storageLevel":20})");
    // Makes sure that 20 is still the last level; if the game data gained another, the test would
    // stop here and not fail on the button below.
    ASSERT_EQ(world().getStorageLevel(), verdalune::data::GameData::getInstance().getStorageMaxLevel());
    open(records::kStorageItem);
    stage.snap("stores/last-level");
    // With nothing held there is still one full group of empty cells, and pressing one explains
    // nothing.
    EXPECT_EQ(cells().size(), 21u);
    EXPECT_FALSE(stage.find("upgrade_store_button")->isShown());
    player.press(cells()[0]);
    EXPECT_TRUE(stage.shown<ui::ProductInfoBox>().empty());
    player.release();

    player.tap({40, 320});
    EXPECT_FALSE(isOpen());
}

/// The parameter is the screen's width.
class StorageMenuShapeScenario : public testing::WithParamInterface<int>, public StorageMenuScenario
{
protected:
    // GetParam() can be used this early because gtest sets the parameter before it constructs the
    // fixture.
    StorageMenuShapeScenario() : StorageMenuScenario({GetParam(), 640}) {}
};

TEST_P(StorageMenuShapeScenario, TheWholeFrameLiesOnTheScreenClearOfTheChat)
{
    start();
    open(records::kStorageItem);
    wait(0.5);
    const Rect frame = stage.shown<ui::StorageMenu>().at(0)->cascadeBox();
    EXPECT_GE(frame.x, 0);
    EXPECT_LE(frame.maxX(), GetParam());
    EXPECT_FALSE(frame.intersects(stage.find("chat_open_button")->cascadeBox()));
    stage.snap("shapes/storage-" + std::to_string(GetParam()));
}

// At a height of 640 these widths are close to 4:3, 16:9 and 20:9.
INSTANTIATE_TEST_SUITE_P(Displays, StorageMenuShapeScenario, testing::Values(853, 1138, 1422));

} // namespace
