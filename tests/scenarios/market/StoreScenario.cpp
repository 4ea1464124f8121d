/*
 * Plays the platform's store and advert callbacks into the running game and checks when bought
 * rainbow reaches the player. A purchase takes two steps: the reported sale is verified with the
 * server and starts a consumption on the device, and the completed consumption then raises the
 * balance. The helpers feed one callback and settle, after which a scenario reads the device's
 * recorded calls, the server's requests and the world's rainbow.
 */
#include "core/events/StoreEvents.h"
#include "data/GameData.h"
#include "support/GameScenario.h"

using namespace verdalune;
using namespace verdalune::core::events;
using testing::ElementsAre;

namespace {

struct StoreScenario : support::GameScenario
{
    static const data::RainbowPackage& package(std::size_t index)
    {
        // Throws while the package list is empty, as it is after a failed get_shop_packages.
        return data::GameData::getInstance().getRainbowPackages().at(index);
    }

    void storeSells(const std::string& sku, const std::string& token)
    {
        platform::listener().purchaseCompleted(sku, "order", token);
        settle();
    }

    void storeConsumes(const std::string& sku)
    {
        platform::listener().consumptionCompleted(sku, "", "");
        settle();
    }

    int rainbow() const { return static_cast<int>(world().getRainbow()); }

    support::EventRecorder<gameplay_messages::openPurchaseStatusOverlayMessage> statuses;
};

TEST_F(StoreScenario, GoodsAreGrantedOnceThePurchaseIsVerifiedAndConsumed)
{
    start();
    const int before = rainbow();
    const std::string sku = package(0).sku;
    EXPECT_EQ(device.callsOf("queryInventory").size(), 1u);

    storeSells(sku, "token");
    storeSells(sku, "token"); // The store may well say it twice.
    EXPECT_THAT(device.callsOf("startConsumption"), ElementsAre(sku));
    ASSERT_EQ(statuses.count(), 2);
    EXPECT_TRUE(!statuses.events[0].done && statuses.events[1].done);
    // Verified but not yet consumed, so nothing may be granted so far.
    EXPECT_EQ(rainbow(), before);

    storeConsumes(sku);
    storeConsumes(sku);
    EXPECT_EQ(rainbow(), before + package(0).rainbowCount);
    restart();
    EXPECT_EQ(rainbow(), before + package(0).rainbowCount);
}

TEST_F(StoreScenario, OverlappingPurchasesEachKeepTheirOwnVerdict)
{
    start();
    storeSells(package(0).sku, "used");
    storeConsumes(package(0).sku);
    // The balance is noted after "used" has paid out, so its repeat below must add nothing.
    const int before = rainbow();

    storeSells(package(1).sku, "fresh");
    storeSells(package(0).sku, "used");
    storeConsumes(package(1).sku);
    storeConsumes(package(0).sku);
    EXPECT_EQ(rainbow(), before + package(1).rainbowCount);
}

TEST_F(StoreScenario, AFailedVerificationLeavesThePurchaseWithTheStore)
{
    start();
    server.failNext("buy_package");
    storeSells(package(0).sku, "token");
    EXPECT_TRUE(device.callsOf("startConsumption").empty());
    EXPECT_TRUE(statuses.events.back().done);

    // failNext spoils a single request, so the same token passes on the second try.
    storeSells(package(0).sku, "token");
    EXPECT_EQ(device.callsOf("startConsumption").size(), 1u);
}

TEST_F(StoreScenario, APurchaseFromAnEarlierRunWaitsForTheShopsPackages)
{
    server.failNext("get_shop_packages");
    start();
    ASSERT_TRUE(data::GameData::getInstance().getRainbowPackages().empty());
    // The game's own list is empty here, so the sku has to come straight from the server.
    const std::string sku = server.call(addPlayer(), "get_shop_packages").at(0)["sku"].asString();
    storeSells(sku, "token");
    EXPECT_THAT(device.callsOf("startConsumption"), ElementsAre(sku));
}

TEST_F(StoreScenario, OnlyAnAdvertThatPaidForNoSkipClaimsAReward)
{
    start();
    for (const bool skipMode : {true, false}) {
        // Drops the requests of the start and of the round before, so the count belongs to this
        // advert.
        server.forgetRequests();
        world().setSkipMode(skipMode);
        platform::listener().adEvent(platform::kAdvertWatched);
        settle();
        EXPECT_EQ(server.requests().size(), skipMode ? 0u : 1u);
    }
}

} // namespace
