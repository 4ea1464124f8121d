/*
 * Buys rainbow, coins and special offers against a pretend store, and checks that what was paid
 * for is granted once. A purchase passes through several hands: the game asks the store, the store
 * reports the purchase, the server proves it, the game asks for consumption, and the grant follows
 * when the store confirms that. The helpers play the store's part one step at a time, so a test
 * can stop between any two. The store keeps its purchases in a file, which lets them outlast a
 * restart or a killed game.
 */
#include "data/GameData.h"
#include "display/ui/clan/chat/ClanChatMenu.h"
#include "display/ui/kit/Text.h"
#include "display/ui/market/CoinShopWithRainbowMenu.h"
#include "display/ui/market/PackageTiles.h"
#include "display/ui/market/PurchaseStatus.h"
#include "display/ui/market/RainbowShopMenu.h"
#include "engine/storage/Files.h"
#include "platform/desktop/PretendStore.h"
#include "support/RelaunchScenario.h"

using namespace verdalune;
using namespace verdalune::display::ui;
using testing::ElementsAre;

namespace {

struct CurrencyShopScenario : support::RelaunchScenario
{
    static data::GameData& catalogue() { return data::GameData::getInstance(); }

    /// Like a real one, it holds a purchase from one run to the next until that is consumed.
    platform::desktop::PretendStore store{engine::files::writableFolder() + "purchases.txt"};

    // The store does what the game last asked of it. It tells the game so in a step of its own.
    void storeTakesTheMoney() { store.buy(device.callsOf("startPurchase").back()); }
    // Drops the purchase named by the game's latest startConsumption call, so the game must have
    // made such a call before.
    auto storeDropsThePurchase() { return store.consume(device.callsOf("startConsumption").back()).value(); }

    // Reports whatever is still held, including purchases reported before. The game may therefore
    // hear of the same purchase repeatedly until it is consumed.
    void storeReportsWhatItHolds()
    {
        for (const auto& purchase : store.purchases())
            platform::listener().purchaseCompleted(purchase.sku, purchase.orderId, purchase.token);
    }

    void storeSells()
    {
        storeTakesTheMoney();
        storeReportsWhatItHolds();
    }

    void storeConsumes()
    {
        // The store lets go first and the game hears of it afterwards. The tests of interrupted
        // purchases cut in between these two steps.
        const auto purchase = storeDropsThePurchase();
        platform::listener().consumptionCompleted(purchase.sku, purchase.orderId, purchase.token);
        settle();
    }

    std::string status() const
    {
        const auto& label = dynamic_cast<engine::Label&>(*stage.find("purchase_status"));
        // A hidden label gives an empty text, so comparing with "" checks that the overlay is
        // gone.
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

    // The server turns down the proof, so nothing is granted. The store goes on holding the
    // purchase, because nobody has consumed it.
    server.failNext("buy_package");
    storeSells();
    settle();
    stage.snap("shops/purchase-failed");
    EXPECT_EQ(status(), kit::text("purchase_failed"));
    EXPECT_EQ(world().getRainbow(), before);
    player.tap("package_0");
    EXPECT_EQ(status(), "");
    EXPECT_EQ(device.callsOf("startPurchase").size(), 1u) << "the dismissing tap should buy nothing";

    answersComeAtOnce = false;
    server.delayNext("buy_package", 600);
    // No tile was tapped again: the store acts once more on the last startPurchase call, which is
    // still that of package_1.
    storeSells();
    // While the purchase is running, a tap must not dismiss the overlay, unlike one after it has
    // finished or failed.
    player.tap(engine::Vec2(100, 320));
    EXPECT_EQ(status(), kit::text("purchase_in_prgress"));
    stage.snap("shops/purchase-in-progress");
    answersComeAtOnce = true;
    settle();
    storeConsumes();
    stage.snap("shops/purchase-done");
    EXPECT_EQ(status(), kit::text("purchase_success"));
    EXPECT_EQ(world().getRainbow(), before + package.rainbowCount);
    EXPECT_TRUE(stage.shown<ClanChatMenu>().empty()) << "the chat's handle should not stay bright over the shade";

    // The finished overlay lies over the whole screen: the first tap, wherever it lands, only dismisses it.
    const engine::Node& close = *stage.shown<RainbowShopMenu>().at(0)->findByName("close_button");
    player.tap(close);
    EXPECT_EQ(status(), "");
    EXPECT_EQ(stage.shown<RainbowShopMenu>().size(), 1u);
    EXPECT_EQ(stage.shown<ClanChatMenu>().size(), 1u);
    player.tap(close);
    EXPECT_TRUE(stage.shown<RainbowShopMenu>().empty());
}

TEST_F(CurrencyShopScenario, TheRainbowShopFillsOnceHoweverItsPackagesCome)
{
    // One failure is set for the launch and another for the opening of the shop, which leaves the
    // shop without packages.
    server.failNext("get_shop_packages");
    start();
    server.failNext("get_shop_packages");
    player.tap("rainbow_plus_button");
    settle();
    stage.snap("shops/rainbow-loading");
    EXPECT_TRUE(stage.shown<RainbowShopItem>().empty());

    // Asking twice brings two answers. The shop must still show 6 tiles, not 12.
    catalogue().loadShopPackages();
    catalogue().loadShopPackages();
    settle();
    EXPECT_EQ(stage.shown<RainbowShopItem>().size(), 6u);

    restart();
    player.tap("rainbow_plus_button");
    // There is no settling before this check, so after a normal launch the tiles must be there as
    // soon as the shop opens.
    EXPECT_EQ(stage.shown<RainbowShopItem>().size(), 6u);

    // This press is broken off and must buy nothing. The drag after it buys the tile where the
    // finger lifts, package_2, and not the one where it began.
    player.press("package_0");
    player.interrupt();
    player.drag("package_1", {"package_2"});
    EXPECT_THAT(device.callsOf("startPurchase"), ElementsAre(catalogue().getRainbowPackages().at(2).sku));
    // No tile may keep the tint of a press that was broken off or moved away.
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

    // Both rounds expect the same amounts, since 15 rainbow pays for one package but not for two.
    // At a price of 10, say, 5 would be left, and the second round must change nothing.
    for (int purchase = 0; purchase < 2; ++purchase) {
        player.tap("package_0");
        player.tap("yes_button");
        wait(0.3);
        EXPECT_EQ(world().getCoin(), package.coinQuantity);
        EXPECT_EQ(world().getRainbow(), 15 - package.rainbowPrice);
    }
    // Accepts the question that the second round brought up for lack of rainbow, which leads to
    // the rainbow shop in place of the coin shop.
    player.tap("yes_button");
    EXPECT_EQ(stage.shown<RainbowShopMenu>().size(), 1u);
    EXPECT_TRUE(stage.shown<CoinShopWithRainbowMenu>().empty());

    restart();
    EXPECT_EQ(world().getCoin(), package.coinQuantity);
}

// The points at which the game is killed, in the order in which a purchase passes them.
enum class Killed
{
    // The money is taken, but the game has not been told.
    BEFORE_THE_PROOF,
    // The server has proved the purchase, and the store still holds it.
    BEFORE_THE_CONSUMPTION,
    // The store has dropped the purchase without telling the game, so it can no longer report it.
    BEFORE_THE_GRANT,
    AFTER_THE_GRANT,
};

/// The flag picks the special offer rather than a rainbow package.
struct InterruptedPurchaseScenario : CurrencyShopScenario, testing::WithParamInterface<std::tuple<bool, Killed>>
{
    const bool isOffer = std::get<bool>(GetParam());
    const Killed killed = std::get<Killed>(GetParam());

    void buy()
    {
        start("young", R"({"level":5, "resources":{"coin":0, "rainbow":0}})");
        player.tap(isOffer ? "special_offer_button" : "rainbow_plus_button");
        if (isOffer && killed == Killed::AFTER_THE_GRANT)
            stage.snap("shops/special-offer");
        player.tap(isOffer ? "offer_buy_button" : "package_0");
        storeTakesTheMoney();
        if (killed == Killed::BEFORE_THE_PROOF)
            return;

        storeReportsWhatItHolds();
        settle();
        // Proof alone grants nothing yet. The grant waits for the consumption.
        EXPECT_EQ(world().getRainbow(), 0);
        if (killed == Killed::BEFORE_THE_GRANT) {
            storeDropsThePurchase();
        } else if (killed == Killed::AFTER_THE_GRANT) {
            storeConsumes();
            expectOnePackage();
        }
    }

    void expectOnePackage() const
    {
        // The accounts start with no coins and no rainbow, so the totals equal one package exactly
        // and a second grant would show.
        const data::SpecialOfferPackage& offer = catalogue().getSpecialOfferPackages().at(0);
        EXPECT_EQ(world().getRainbow(),
                  isOffer ? offer.rainbowCount : catalogue().getRainbowPackages().at(0).rainbowCount);
        EXPECT_EQ(world().getCoin(), isOffer ? offer.coinCount : 0);
    }
};

TEST_P(InterruptedPurchaseScenario, IsGrantedExactlyOnce)
{
    playUntilKilled([this] { buy(); });

    openGame();
    ASSERT_EQ(device.callsOf("queryInventory").size(), 1u);
    // The store has something to report only after the two earlier kills. After the later two it
    // holds nothing, and the totals must come out right without it.
    storeReportsWhatItHolds();
    settle();
    // storeConsumes takes the last such call, so it may run only if the game has made one.
    if (!device.callsOf("startConsumption").empty())
        storeConsumes();
    EXPECT_TRUE(store.purchases().empty());
    expectOnePackage();

    restart();
    expectOnePackage();
}

// Two kinds of goods times four moments make eight runs.
INSTANTIATE_TEST_SUITE_P(Store, InterruptedPurchaseScenario,
                         testing::Combine(testing::Bool(),
                                          testing::Values(Killed::BEFORE_THE_PROOF, Killed::BEFORE_THE_CONSUMPTION,
                                                          Killed::BEFORE_THE_GRANT, Killed::AFTER_THE_GRANT)));

} // namespace
