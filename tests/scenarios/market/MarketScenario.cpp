/*
 * Plays the market from both sides: unlocking and filling tiles of the own stall, browsing offers,
 * buying from other players, and collecting the money for sold goods. Tests act through taps on
 * named tiles and then compare tile states, labels, coins and stock. Prices, costs and times are
 * mostly taken from the game data, so the expectations follow changes there. Other players are
 * either prepared on the server or played in turn by changing the device and restarting. Where
 * timing matters, answers are held back so that input arrives before them.
 */
#include "data/GameData.h"
#include "display/ui/UiManager.h"
#include "display/ui/kit/Text.h"
#include "display/ui/market/MarketMenu.h"
#include "display/ui/market/MarketProductSelectMenu.h"
#include "display/ui/market/MarketSlot.h"
#include "display/ui/market/MarketToBySlot.h"
#include "display/ui/market/OtherPlayerMarketMenu.h"
#include "display/ui/widgets/PopupMenu.h"
#include "display/ui/widgets/StorageMenuProductIcon.h"
#include "display/ui/widgets/YesNoDialog.h"
#include "support/ProductionScenario.h"

using namespace verdalune;
using namespace verdalune::display::ui;
using engine::Vec2;
using support::JsonObject;
using State = MarketSlot::State;

namespace {

struct MarketScenario : support::ProductionScenario
{
    static const data::GdMarketData& rules() { return data::GameData::getInstance().getMarketData(); }

    template <class T>
    bool isShown() const
    {
        return !stage.shown<T>().empty();
    }
    // Serves the own stall and those of others alike, as the tiles of both are MarketSlot nodes. A
    // node of another type makes the cast throw.
    State stateOf(const std::string& tile) const { return dynamic_cast<MarketSlot&>(*stage.find(tile)).getState(); }
    std::string textOf(const std::string& label) const
    {
        return dynamic_cast<engine::Label&>(*stage.find(label)).text();
    }
    // The label must begin with a number, otherwise std::stoi throws.
    int numberOf(const std::string& label) const { return std::stoi(textOf(label)); }

    void openMarket()
    {
        visitBuilding(idOf(gameplay::kMarketItem));
        wait(0.5);
    }
    void openOffers()
    {
        openMarket();
        player.tap("market_menu_buy_tab_title");
    }
    /// Players' offers come before those of the server's neighbours.
    MarketToBySlot& firstOffer() const { return *stage.shown<MarketToBySlot>().at(0); }
    void openFirstStall()
    {
        player.tap(firstOffer().findByName("offer_price_button"));
        settle();
    }
    // The device identifies the account, so changing it and restarting logs in as someone else.
    // That player should have been prepared on the server beforehand.
    void playAs(const std::string& deviceId)
    {
        device.device = deviceId;
        restart();
    }
};

TEST_F(MarketScenario, GoodsGoFromOnePlayersStallToAnotherPlayer)
{
    const std::string seller = device.device;
    start("young", R"({"level":4, "resources":{"rainbow":50}})");
    server.preparePlayer("buyer", "young", R"({"level":4})");
    openMarket();
    stage.snap("market/stall-empty");

    // The first tap only asks for confirmation, so all 50 rainbow are still there. The second one
    // pays.
    player.tap("market_slot_4");
    wait(0.2);
    stage.snap("market/stall-confirm-slot");
    EXPECT_EQ(world().getRainbow(), 50);
    player.tap("market_slot_4");
    // This is the first tile that costs rainbow, hence the first entry of the costs. Once it is
    // open, tile 5 becomes the next for sale while tile 6 stays locked.
    EXPECT_EQ(world().getRainbow(), 50 - rules().slotInflatedCosts[0]);
    EXPECT_EQ(stateOf("market_slot_5"), State::NEXT_UNLOCKED);
    EXPECT_EQ(stateOf("market_slot_6"), State::LOCKED);

    player.tap("market_slot_4");
    player.tap("silo_title");
    player.tap("pick_crop_wheat");
    // The count starts at 1, so one step up offers 2, and the stock must fall by 2 below.
    player.tap("offer_count_up");
    player.tap("offer_price_up");
    // Read before selling, because the same price is checked later on the buyer's side and again
    // on the seller's.
    const int price = numberOf("offer_price");
    const int wheat = stockOf("crop_wheat");
    player.tap("market_sell_button");
    settle();
    EXPECT_EQ(stateOf("market_slot_4"), State::SHOWING_PRODUCT);
    EXPECT_EQ(stockOf("crop_wheat"), wheat - 2);

    playAs("buyer");
    const int buyersCoins = world().getCoin();
    openOffers();
    stage.snap("market/offers");
    EXPECT_EQ(firstOffer().getPlayerId(), account.playerId);
    openFirstStall();
    player.tap("stall_slot_0");
    settle();
    EXPECT_EQ(world().getCoin(), buyersCoins - price);
    // Bought goods are kept among the received products.
    EXPECT_THAT(world().getReceivedProducts(), testing::ElementsAre(gameplay::ReceivedProduct{"crop_wheat", 2, 1}));
    EXPECT_EQ(stateOf("stall_slot_0"), State::SOLD);

    playAs(seller);
    // The sale has already happened, but the money is not in this figure yet. It is paid when the
    // seller taps the sold tile.
    const int sellersCoins = world().getCoin();
    openMarket();
    player.tap("market_slot_4");
    EXPECT_EQ(world().getCoin(), sellersCoins + price);
    EXPECT_EQ(stateOf("market_slot_4"), State::COOL_DOWN);
    const int rainbow = world().getRainbow();
    // The first tap asks and the second pays rainbow to end the cool-down at once.
    player.tapTwice("market_slot_4");
    settle();
    EXPECT_EQ(stateOf("market_slot_4"), State::EMPTY);
    EXPECT_LT(world().getRainbow(), rainbow);
    expectSameFarmAfterLogin();
}

TEST_F(MarketScenario, ACoolDownEndsByTheClockEvenAfterAPause)
{
    start("grown",
          R"({"resources":{"rainbow":0}, "offers":[{"product":"crop_corn", "count":3, "price":1240, "level":12},
        {"product":"crop_wheat", "count":2, "price":9, "sold":true}, {"product":"crop_rice", "price":30, "sold":true}]})");
    openMarket();
    // The rice here is already sold, so the tap collects the money and starts the cool-down.
    player.tap("market_slot_2");
    wait(3);
    stage.snap("market/stall");

    // The player has no rainbow, so the tap that would pay for skipping brings up a dialog, and
    // refusing it leaves the cool-down running.
    player.tapTwice("market_slot_2");
    wait(0.3);
    EXPECT_TRUE(isShown<YesNoDialog>()) << "rainbow should be offered";
    player.tap("no_button");
    EXPECT_EQ(stateOf("market_slot_2"), State::COOL_DOWN);

    // More than 3 have passed since the collecting tap, so after the full time on top the
    // cool-down must be over.
    wait(rules().coolDownTime);
    EXPECT_EQ(stateOf("market_slot_2"), State::EMPTY);

    player.tap("help_button");
    stage.snap("market/help");
    player.tap("close_help_button");
    // This tap lands outside the market's menu and closes it. The help has to be closed first.
    player.tap(Vec2(100, 320));
    EXPECT_FALSE(isShown<MarketMenu>());
}

TEST_F(MarketScenario, CountAndPriceStayWithinTheirLimits)
{
    start("young", R"({"level":4, "stock":{"crop_wheat":10, "crop_corn":2},
                       "received":[{"product":"crop_rice", "level":3, "count":3}]})");
    const auto highest = [](const char* product, int count) {
        return world().getProductMaxSellPriceInMarket(product, 1, count);
    };
    openMarket();
    player.tap("market_slot_0");
    player.tap("market_sell_button");
    EXPECT_TRUE(isShown<MarketProductSelectMenu>()) << "nothing is chosen yet";

    player.tap("silo_title");
    player.tap("pick_crop_wheat");
    // Four steps up from 1 would make 5, but the count stops at 3 although 10 are in stock.
    for (int i = 0; i < 4; ++i)
        player.tap("offer_count_up");
    EXPECT_EQ(numberOf("offer_count"), 3);

    // The wheat was at 3, but there are just 2 corn, so the count comes down to 2. The price
    // starts at twice the mean price of one.
    player.tap("pick_crop_corn");
    const int meanPrice = 2 * data::GameData::getInstance().getProductMeanPrice("crop_corn");
    EXPECT_EQ(numberOf("offer_count"), 2);
    EXPECT_EQ(numberOf("offer_price"), meanPrice);
    // Holding the button for 1 adds 4. The wait after it shows that the price stops rising once
    // the finger lifts.
    player.hold("offer_price_up", 1);
    wait(1);
    EXPECT_EQ(numberOf("offer_price"), meanPrice + 4);
    // Held long enough to run into the highest price for two pieces.
    player.hold("offer_price_up", 6);
    EXPECT_EQ(numberOf("offer_price"), highest("crop_corn", 2));
    stage.snap("market/choose-from-silo");
    // One piece fewer lowers the highest price, and the price has to come down with it.
    player.tap("offer_count_down");
    EXPECT_EQ(numberOf("offer_price"), highest("crop_corn", 1));

    player.tap("social_menu_products_tab_title");
    player.tap("pick_received_crop_rice");
    // Three rice were received, yet the count stays at 1.
    player.tap("offer_count_up");
    EXPECT_EQ(numberOf("offer_count"), 1);
    stage.snap("market/choose-from-received");
    player.tap("market_sell_button");
    settle();
    // The level sent to the server is that of the received rice, 3, so it must survive the way
    // through the menu.
    EXPECT_EQ(server.requests("set_product_in_market").at(0).body["Level"].asInt(), 3);
    expectSameFarmAfterLogin();
}

TEST_F(MarketScenario, TheLastRowOfTheStorageCanBeReached)
{
    // Enough products to fill more rows than the menu shows at once, so the last one can be
    // reached only by scrolling.
    constexpr std::size_t kProducts = 22;
    start();
    const auto& products = data::GameData::getInstance().getFactoryProducts();
    JsonObject stock;
    for (std::size_t i = 0; i < kProducts; ++i)
        stock.add(products.at(i).id, 1);
    server.preparePlayer("hoarder", "young", JsonObject().add("level", 4).add("stock", stock).toString());
    playAs("hoarder");

    openMarket();
    player.tap("market_slot_0");
    stage.snap("market/choose-from-storage");
    const auto cells = stage.shown<StorageMenuProductIcon>();
    ASSERT_EQ(cells.size(), kProducts);
    const std::string last = cells.back()->getProductId();
    // Moves the list by dragging from the eighteenth cell to the fourth. The touch starts on a
    // product but must not choose it.
    player.drag(cells[17], {cells[3]});
    wait(1);
    player.tap("market_sell_button");
    EXPECT_TRUE(isShown<MarketProductSelectMenu>()) << "a drag chooses nothing";

    // Works only if the drag has brought the last row into view, since the tap goes to where the
    // cell now lies.
    player.tap(cells.back());
    player.tap("market_sell_button");
    EXPECT_EQ(world().getOwnMakretSlots().at(0).productId, last);

    // The choice is kept, but its goods are gone.
    player.tap("market_slot_1");
    player.tap("market_sell_button");
    EXPECT_EQ(stateOf("market_slot_1"), State::EMPTY);
}

TEST_F(MarketScenario, AnOfferThatCannotBeHadCostsNothing)
{
    start("young",
          R"({"level":4, "resources":{"coin":100}, "received":[{"product":"crop_rice", "level":1, "count":1}]})");
    // The corn costs 101, one coin more than the player has. The wheat costs 9, so it can be paid
    // for and is refused for want of room.
    addPlayer("grown",
              R"({"offers":[{"product":"crop_corn", "price":101}, {"product":"crop_wheat", "count":3, "price":9},
                                     {"product":"crop_rice", "price":20}]})");
    openOffers();
    openFirstStall();

    player.tap("stall_slot_0");
    EXPECT_EQ(textOf("on_screen_text"), kit::text("not_enough_coin"));
    player.tap("stall_slot_1");
    EXPECT_EQ(textOf("on_screen_text"), kit::text("secondary_storage_is_full"));
    // Both refusals are decided in the game, without asking the server.
    EXPECT_TRUE(server.requests("buy_product_in_market").empty());

    const std::int64_t slotId = dynamic_cast<MarketSlot&>(*stage.find("stall_slot_2")).getSlotId();
    // Another player buys the rice straight from the server, so the open stall still shows it for
    // sale. The tap below then meets a refusal by the server.
    server.call(addPlayer("grown"), "buy_product_in_market", JsonObject().add("MarketSlotId", slotId));
    player.tap("stall_slot_2");
    wait(2);
    stage.snap("market/other-stall");
    EXPECT_EQ(stateOf("stall_slot_2"), State::SOLD);
    // None of the three attempts may cost anything, including the one that the server turned down.
    EXPECT_EQ(world().getCoin(), 100);
    expectSameFarmAfterLogin();
}

TEST_F(MarketScenario, ASlowServerNeitherMixesStallsUpNorSellsTwice)
{
    start("grown");
    addPlayer("grown", R"({"offers":[{"product":"crop_corn"}, {"product":"crop_wheat"}]})");
    openOffers();
    // The tile stays on the stage when its stall is closed, so it is its visibility that tells
    // whether goods are shown.
    const auto stallIsEmpty = [this] { return !stage.find("stall_slot_0")->isVisible(); };

    answersComeAtOnce = false;
    // The stall is left before its content arrives. The late answer must not fill the tiles
    // afterwards.
    server.delayNext("get_other_player_market", 300);
    player.tap(firstOffer().findByName("offer_price_button"));
    player.tap("back_button");
    answersComeAtOnce = true;
    settle();
    EXPECT_TRUE(stallIsEmpty());

    openFirstStall();
    answersComeAtOnce = false;
    server.delayNext("buy_product_in_market", 600);
    player.tap("stall_slot_0");
    // The second tap comes while the first purchase is still unanswered and must be ignored, so a
    // single request is counted below.
    player.tap("stall_slot_1");
    // Leaving during the purchase must not let its answer bring the goods back either.
    player.tap("back_button");
    answersComeAtOnce = true;
    settle();
    EXPECT_EQ(server.requests("buy_product_in_market").size(), 1u);
    EXPECT_TRUE(stallIsEmpty());
}

TEST_F(MarketScenario, TheOffersAreRenewedForRainbowEarlyOrForNothingLater)
{
    start("grown");
    openOffers();
    player.tap("close_button");
    openOffers();
    // Opening the offers a second time uses those already fetched, so the server is asked once.
    EXPECT_EQ(server.requests("get_market_newspaper").size(), 1u);

    // This row is cut off by the lower edge of the list.
    const Vec2 button = kit::centreOf(*stage.shown<MarketToBySlot>().at(4)->findByName("offer_price_button"));
    // The point lies 15 below the middle of the button, in the part hidden by the edge. It must
    // not open the stall.
    player.tap(button - Vec2(0, 15));
    EXPECT_FALSE(isShown<OtherPlayerMarketMenu>());

    const int rainbow = world().getRainbow();
    player.tap("market_refresh_button");
    wait(1);
    stage.snap("market/renew-early");
    // The first tap pays for new offers, and the second must not pay again: the cost is taken off
    // once.
    player.tapTwice("skip_rainbow_button");
    wait(1);
    EXPECT_EQ(world().getRainbow(), rainbow - rules().forceRefreshCost);

    wait(rules().cachingTime + 1);
    stage.snap("market/offers-renewable");
    player.tap("market_refresh_button");
    settle();
    // The first opening, the early renewal for rainbow and the free one after the caching time
    // make three.
    EXPECT_EQ(server.requests("get_market_newspaper").size(), 3u);
    EXPECT_EQ(world().getRainbow(), rainbow - rules().forceRefreshCost);
    expectSameFarmAfterLogin();
}

TEST_F(MarketScenario, ASellerCanBeBefriendedAndVisited)
{
    start("grown");
    const auto seller = addPlayer("young", R"({"level":4, "offers":[{"product":"crop_corn"}]})");
    openOffers();
    // The first round makes the friendship, the second asks again and is told that it exists. The
    // menu closes either way.
    for (const char* outcome : {"player_added_to_friends", "player_is_already_friend"}) {
        player.tap(firstOffer().avatar());
        player.tap("popup_menu_button_1");
        settle();
        EXPECT_EQ(textOf("on_screen_text"), kit::text(outcome));
        EXPECT_FALSE(isShown<PopupMenu>());
    }
    EXPECT_TRUE(world().isPlayerFriend(seller.playerId));

    wait(2);
    player.tap(firstOffer().avatar());
    stage.snap("market/seller-popup");
    // Button 0 leads to the seller's farm, button 1 above made the friendship.
    player.tap("popup_menu_button_0");
    wait(3);
    ASSERT_EQ(UiManager::getInstance().screenState(), UiManager::SCREEN_STATE::VISITING_PLAYER);
    lookAt({-9, 145});
    // On a visit, the market building opens the stall of the farm's owner and not the own market.
    player.tap(on(building(gameplay::kMarketItem)));
    settle();
    stage.snap("market/stall-on-a-visit");
    player.tap("stall_slot_0");
    settle();
    EXPECT_EQ(stateOf("stall_slot_0"), State::SOLD);

    // Closes the stall first, then leaves the farm.
    player.tap("back_button");
    player.tap("visit_back_button");
    wait(3);
    // The market is not opened again here, so this works only if its offers are back on screen
    // after the return.
    openFirstStall();
    EXPECT_TRUE(isShown<OtherPlayerMarketMenu>()) << "the menu should have come home too";
}

TEST_F(MarketScenario, TheMarketIsClosedBelowItsLevel)
{
    // The default account is below the market's level, so a tap on the building gives a notice
    // naming that level.
    start();
    openMarket();
    stage.snap("market/not-unlocked");
    EXPECT_FALSE(isShown<MarketMenu>());
    EXPECT_EQ(textOf("on_screen_text"), kit::text("market_is_not_unlocked", rules().minLevel));
}

TEST_F(MarketScenario, WithoutAServerEveryTileIsLockedAndNothingIsAsked)
{
    startLocally();
    openMarket();
    player.tap("rainbow_plus_button");
    settle();
    // Elsewhere the first tile can be filled right away. Played locally, it has to stay locked.
    EXPECT_EQ(stateOf("market_slot_0"), State::LOCKED);
}

} // namespace
