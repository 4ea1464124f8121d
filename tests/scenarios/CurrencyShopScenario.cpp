/*
 * Plays purchases in the running game, with the test acting as the store and a fake server that
 * can fail or delay chosen calls. Buying rainbow takes several steps: the game asks the store to
 * sell, the server checks the purchase, the store consumes it, and then the amount is granted. The
 * tests stop, fail or restart the game between these steps and compare the player's totals. Coins,
 * in contrast, are paid for with rainbow and need no store.
 */
#include "data/GameData.h"
#include "display/ui/kit/Text.h"
#include "display/ui/market/CoinShopWithRainbowMenu.h"
#include "display/ui/market/PackageTiles.h"
#include "display/ui/market/PurchaseStatus.h"
#include "display/ui/market/RainbowShopMenu.h"
#include "support/GameScenario.h"

using namespace verdalune;
using namespace verdalune::display::ui;
using testing::ElementsAre;

namespace {

// The helpers play the store's part, and each needs an earlier call by the game, since back()
// requires a recorded one. storeSells() does not settle, so a test can look at the moment before
// the server has answered.
struct CurrencyShopScenario : support::GameScenario
{
    static data::GameData& catalogue() { return data::GameData::getInstance(); }

    /// The store reports what the game last asked it to sell, or to consume.
    void storeSells()
    {
        platform::listener().purchaseCompleted(device.callsOf("startPurchase").back(), "order", "token");
    }
    void storeConsumes()
    {
        platform::listener().consumptionCompleted(device.callsOf("startConsumption").back(), "order", "token");
        settle();
    }

    std::string status() const
    {
        // The cast to a reference throws if the element is not a label. A hidden label counts as
        // no status, whatever text it still holds.
        const auto& label = dynamic_cast<engine::Label&>(*stage.find("purchase_status"));
        return label.isShown() ? label.text() : "";
    }
};

TEST_F(CurrencyShopScenario, RainbowIsGrantedOnlyForAProvedPurchase)
{
    start();
    const int before = world().getRainbow();
    const data::RainbowPackage package = catalogue().getRainbowPackages().at(1);
    player.tap("rainbow_plus_button");
    stage.snap("shops/rainbow");
    player.tap("package_1");
    EXPECT_THAT(device.callsOf("startPurchase"), ElementsAre(package.sku));

    // The store has sold, but the server does not confirm it, so the status reports a failure and
    // nothing is granted.
    server.failNext("buy_package");
    storeSells();
    settle();
    stage.snap("shops/purchase-failed");
    EXPECT_EQ(status(), kit::text("purchase_failed"));
    EXPECT_EQ(world().getRainbow(), before);
    // The first tap only closes the message, even though it lands on a package.
    player.tap("package_0");
    EXPECT_EQ(status(), "");
    EXPECT_EQ(device.callsOf("startPurchase").size(), 1u) << "the dismissing tap should buy nothing";

    // Holds the answer back so that the purchase can be seen in progress. A tap elsewhere must not
    // dismiss that status, as it did the failure.
    answersComeAtOnce = false;
    server.delayNext("buy_package", 600);
    // The store reports the same purchase again: package 1 is still the last one that the game
    // asked for.
    storeSells();
    player.tap(engine::Vec2(100, 320));
    EXPECT_EQ(status(), kit::text("purchase_in_prgress"));
    stage.snap("shops/purchase-in-progress");
    answersComeAtOnce = true;
    settle();
    storeConsumes();
    stage.snap("shops/purchase-done");
    EXPECT_EQ(status(), kit::text("purchase_success"));
    EXPECT_EQ(world().getRainbow(), before + package.rainbowCount);
}

TEST_F(CurrencyShopScenario, TheRainbowShopFillsOnceHoweverItsPackagesCome)
{
    // Packages are requested at the start and again when the shop opens; both must fail for the
    // shop to stay empty.
    server.failNext("get_shop_packages");
    start();
    server.failNext("get_shop_packages");
    player.tap("rainbow_plus_button");
    settle();
    stage.snap("shops/rainbow-loading");
    EXPECT_TRUE(stage.shown<RainbowShopItem>().empty());

    catalogue().loadShopPackages();
    // Two loads overlap on purpose: the open shop must show six tiles, not twelve.
    catalogue().loadShopPackages();
    settle();
    EXPECT_EQ(stage.shown<RainbowShopItem>().size(), 6u);

    restart();
    player.tap("rainbow_plus_button");
    // No settling here: after a restart the tiles must be there as soon as the shop opens.
    EXPECT_EQ(stage.shown<RainbowShopItem>().size(), 6u);

    player.press("package_0");
    player.interrupt();
    // The interrupted press buys nothing, and a finger that slides from tile 1 to tile 2 buys tile
    // 2. Afterwards no tile may keep the colour of a pressed one.
    player.drag("package_1", {"package_2"});
    EXPECT_THAT(device.callsOf("startPurchase"), ElementsAre(catalogue().getRainbowPackages().at(2).sku));
    for (const RainbowShopItem* tile : stage.shown<RainbowShopItem>())
        EXPECT_EQ(tile->color(), engine::colors::kWhite);
}

TEST_F(CurrencyShopScenario, CoinsAreBoughtForRainbowWhileItLasts)
{
    start("young", R"({"resources":{"coin":0, "rainbow":15}})");
    const data::CoinPackageWithRainbow package = catalogue().getCoinPackagesWithRainbow().at(0);
    player.tap("coin_plus_button");
    stage.snap("shops/coins");
    player.tap("package_0");
    stage.snap("shops/coins-question");
    player.tap("no_button");
    EXPECT_EQ(world().getCoin(), 0);

    // Both rounds expect the same totals. With 15 rainbow the package can be paid for once; the
    // second confirmation changes nothing and leaves a question open.
    for (int purchase = 0; purchase < 2; ++purchase) {
        player.tap("package_0");
        player.tap("yes_button");
        wait(0.3);
        EXPECT_EQ(world().getCoin(), package.coinQuantity);
        EXPECT_EQ(world().getRainbow(), 15 - package.rainbowPrice);
    }
    // Accepting that question leads to the rainbow shop, which replaces the coin shop.
    player.tap("yes_button");
    EXPECT_EQ(stage.shown<RainbowShopMenu>().size(), 1u);
    EXPECT_TRUE(stage.shown<CoinShopWithRainbowMenu>().empty());

    restart();
    EXPECT_EQ(world().getCoin(), package.coinQuantity);
}

// The step of a purchase before which the game is restarted, in the order in which the steps
// happen.
enum class Killed
{
    NEVER,
    BEFORE_THE_PROOF,
    BEFORE_THE_CONSUMPTION,
    BEFORE_THE_GRANT,
};

/// The flag picks the special offer rather than a rainbow package.
struct InterruptedPurchaseScenario : CurrencyShopScenario, testing::WithParamInterface<std::tuple<bool, Killed>>
{};

TEST_P(InterruptedPurchaseScenario, IsGrantedExactlyOnce)
{
    const auto [isOffer, killed] = GetParam();
    start("young", R"({"level":5, "resources":{"coin":0, "rainbow":0}})");
    // Copied, because the amounts are still needed after restarts and after the offer has been
    // bought.
    const data::SpecialOfferPackage offer = *world().getCurrentSpecialOfferPackage();
    player.tap(isOffer ? "special_offer_button" : "rainbow_plus_button");
    if (isOffer && killed == Killed::NEVER)
        stage.snap("shops/special-offer");
    player.tap(isOffer ? "offer_buy_button" : "package_0");

    if (killed == Killed::BEFORE_THE_PROOF)
        restart();
    storeSells();
    settle();
    // In both cases the server has already answered. They differ in what the store knows: before
    // the consumption it still holds the purchase and reports it again, whereas before the grant
    // it only has the consumption left to confirm.
    if (killed == Killed::BEFORE_THE_CONSUMPTION || killed == Killed::BEFORE_THE_GRANT)
        restart();
    if (killed == Killed::BEFORE_THE_CONSUMPTION) {
        storeSells(); // The store still holds it.
        settle();
    }
    // The request for this may date from before the restart, so the device's record of calls has
    // to outlast the game.
    storeConsumes();

    // The player began with nothing, so the totals equal one package. The second pass, after
    // another restart, shows that the grant was saved and is not repeated.
    for (int login = 0; login < 2; ++login) {
        EXPECT_EQ(world().getRainbow(),
                  isOffer ? offer.rainbowCount : catalogue().getRainbowPackages()[0].rainbowCount);
        EXPECT_EQ(world().getCoin(), isOffer ? offer.coinCount : 0);
        if (login == 0)
            restart();
    }
}

// Two kinds of purchase and four moments make eight cases.
INSTANTIATE_TEST_SUITE_P(Store, InterruptedPurchaseScenario,
                         testing::Combine(testing::Bool(),
                                          testing::Values(Killed::NEVER, Killed::BEFORE_THE_PROOF,
                                                          Killed::BEFORE_THE_CONSUMPTION, Killed::BEFORE_THE_GRANT)));

} // namespace
