// Buying with rainbow, and granting what was bought in the store.

#include "core/AnalyticsWrapper.h"
#include "core/events/StoreEvents.h"
#include "gameplay/operations/OperationFrame.h"

namespace verdalune::gameplay {

using namespace rules;

namespace {

/// A core resource that can be bought.
struct Currency
{
    // The key by which buyCoreResourceWithRainbow() finds the entry for a requested resource.
    CORE_RESOURCE_TYPE type;
    std::string name; ///< As analytics events spell it.
    // The world's method that credits this resource. It takes an unsigned amount, so a negative
    // count must not reach it.
    void (WorldState::*add)(unsigned);
    // The field of a special offer that holds how much of this resource it contains. Together with
    // the method above it lets one loop grant a whole offer.
    int data::SpecialOfferPackage::*inOffer;
};

/// In the order in which a special offer grants them.
const std::array<Currency, 6> kCurrencies{{
    {CORE_RESOURCE_TYPE::COIN, "coin", &WorldState::addCoin, &data::SpecialOfferPackage::coinCount},
    {CORE_RESOURCE_TYPE::GOLD, "gold", &WorldState::addGold, &data::SpecialOfferPackage::goldCount},
    {CORE_RESOURCE_TYPE::IRON, "iron", &WorldState::addIron, &data::SpecialOfferPackage::ironCount},
    {CORE_RESOURCE_TYPE::RAINBOW, "rainbow", &WorldState::addRainbow, &data::SpecialOfferPackage::rainbowCount},
    {CORE_RESOURCE_TYPE::REPUTATION, "reputation", &WorldState::addReputation,
     &data::SpecialOfferPackage::reputationCount},
    {CORE_RESOURCE_TYPE::STONE, "stone", &WorldState::addStone, &data::SpecialOfferPackage::stoneCount},
}};

/// The analytics event under which the revenue of each store product is tracked.
const std::map<std::string, std::string> kRevenueEvents{
    {"rainbow_pack_0", "IAP_buy_rglrpck01"},     {"rainbow_pack_1", "IAP_buy_rglrpck02"},
    {"rainbow_pack_2", "IAP_buy_rglrpck03"},     {"rainbow_pack_3", "IAP_buy_rglrpck04"},
    {"rainbow_pack_4", "IAP_buy_rglrpck05"},     {"rainbow_pack_5", "IAP_buy_rglrpck06"},
    {"special_pack_1", "IAP_buy_spcpck01"},      {"special_pack_2", "IAP_buy_spcpck02"},
    {"special_pack_3", "IAP_buy_spcpck03"},      {"special_pack_4", "IAP_buy_spcpck04"},
    {"starter_pack_1", "IAP_buy_strtrpck01"},    {"B_rainbow_pack_0", "IAP_buy_B_rglrpck01"},
    {"B_rainbow_pack_1", "IAP_buy_B_rglrpck02"}, {"B_rainbow_pack_2", "IAP_buy_B_rglrpck03"},
    {"B_rainbow_pack_3", "IAP_buy_B_rglrpck04"}, {"B_rainbow_pack_4", "IAP_buy_B_rglrpck05"},
    {"B_rainbow_pack_5", "IAP_buy_B_rglrpck06"}, {"A_rainbow_pack_0", "IAP_buy_A_rglrpck01"},
    {"A_rainbow_pack_1", "IAP_buy_A_rglrpck02"}, {"A_rainbow_pack_2", "IAP_buy_A_rglrpck03"},
    {"A_rainbow_pack_3", "IAP_buy_A_rglrpck04"}, {"A_rainbow_pack_4", "IAP_buy_A_rglrpck05"},
    {"A_rainbow_pack_5", "IAP_buy_A_rglrpck06"},
};

// A store product without an entry in the table asserts and sends no revenue event. Its goods are
// credited before this is called, so the player keeps them; a new sku needs an entry in
// kRevenueEvents.
void trackRevenue(const std::string& sku, const std::string& currency, int price)
{
    const auto event = kRevenueEvents.find(sku);
    if (event == kRevenueEvents.end())
        nolv_assert("invalid sku for adjust");
    else
        AnalyticsWrapper::trackRevenueEvent(event->second, currency, price);
}

// The rainbow is credited before the analytics calls, so the balance does not depend on whether
// the sku is known to the table.
void grant(const data::RainbowPackage& package)
{
    world().addRainbow(package.rainbowCount);
    track("rainbow_source_IAP");
    trackRevenue(package.sku, "IRR", package.realMoneyPrice);
}

void grant(const data::SpecialOfferPackage& offer)
{
    // The whole offer is credited before anything is tracked. Resources the offer lacks are added
    // as 0 and change nothing.
    for (const Currency& currency : kCurrencies)
        (world().*currency.add)(offer.*currency.inOffer);
    // Here the zero counts do matter: an event is sent only for resources the offer really
    // contains. An offer of coin and stone sends coin_source_special_packages and
    // stone_source_special_packages.
    for (const Currency& currency : kCurrencies) {
        if (offer.*currency.inOffer > 0)
            track(currency.name + "_source_special_packages");
    }
    trackRevenue(offer.sku, "irr", offer.realMoneyPrice);
    dispatchEvent(core::events::iap_events::SPECIAL_OFFER_BOUGHT{});
}

} // namespace

// Exchanges rainbow for another core resource. The amount is credited through the same table that
// special offers use, so a new resource has to be added there to be sold here.
bool Gameplay::buyCoreResourceWithRainbow(CORE_RESOURCE_TYPE type, int count)
{
    expectValid(checks().checkBuyCoreResourceWithRainbow(type, count));
    // Empty when there is no price for this resource and count; nothing is then charged or sent.
    const std::optional<int> price = rainbowPriceOf(type, count);
    if (!price)
        return true;
    const Currency* currency = data::findBy(kCurrencies, &Currency::type, type);
    // Rainbow has its own entry in the table because offers contain it, so it must be shut out
    // here or it could be bought with itself.
    if (currency && type != CORE_RESOURCE_TYPE::RAINBOW) {
        world().spendRainbow(*price);
        (world().*currency->add)(count);
        track(currency->name + "_source_rainbow_convertion");
    } else {
        nolv_assert("invalid resource type");
    }
    if (online())
        server().buyCoreResourceWithRainbow(type, count);
    return true;
}

// Looks the package up by its id and exchanges the listed rainbow price for its coin. An id that
// matches no package changes no balance here.
bool Gameplay::buyCoinPackageWithRainbow(int packageId)
{
    expectValid(checks().checkBuyCoinPackageWithRainbow(packageId));
    for (const data::CoinPackageWithRainbow& package : catalogue().getCoinPackagesWithRainbow()) {
        if (package.id == packageId) {
            world().addCoin(package.coinQuantity);
            world().spendRainbow(package.rainbowPrice);
        }
    }
    if (online())
        server().buyCoinPackageWithRainbow(packageId);
    return true;
}

// Grants a store purchase by its sku. It charges nothing in the game, since the price is real
// money, and it sends no request to the server bridge.
bool Gameplay::boughtRainbowPackage(const std::string& sku)
{
    // Packages and special offers are kept in separate lists, so both are searched. A sku found in
    // neither grants nothing, and the result is still true.
    if (const auto* package = data::findBy(catalogue().getRainbowPackages(), &data::RainbowPackage::sku, sku))
        grant(*package);
    if (const auto* offer = data::findBy(catalogue().getSpecialOfferPackages(), &data::SpecialOfferPackage::sku, sku))
        grant(*offer);
    return true;
}

} // namespace verdalune::gameplay
