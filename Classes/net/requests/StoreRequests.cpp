/*
 * Lists the shop's packages, submits store purchases to the server, and tells the request queue
 * about the resources they bring. buyPackage finds the sku in the catalogue and sends the proof of
 * purchase; unless the answer calls it used, the content is reported to requests_ as credited
 * ahead of the player. packageGranted later reports the same content as granted. Both amounts come
 * from contentOf, so they match only while the catalogue stays the same.
 */
#include "core/Config.h"
#include "net/requests/Common.h"

#include <algorithm>

namespace verdalune::net {

namespace {

// What buyPackage needs of a package, so that one search can serve both kinds in the catalogue.
struct PricedPackage
{
    int id = -1;
    int price = 0;
};

template <class Package>
std::optional<PricedPackage> findBySku(const std::vector<Package>& packages, const std::string& sku)
{
    for (const Package& package : packages) {
        if (package.sku == sku)
            return PricedPackage{package.id, package.realMoneyPrice};
    }
    return std::nullopt;
}

// Tells plain rainbow packages from mixed offers: a goldCount of 5 is enough to rule one out. A
// count that is absent throws instead of passing for 0.
bool holdsOnlyRainbow(const Json& package)
{
    const auto others = {"coinCount", "reputationCount", "ironCount", "goldCount", "stoneCount"};
    return std::all_of(others.begin(), others.end(), [&](const char* key) { return package[key].asInt() == 0; });
}

data::RainbowPackage readRainbowPackage(const Json& package)
{
    // Filled by position, and three of the values are integers, so a swapped pair would still
    // compile.
    return {package["id"].asInt(), package["name"].asString(), package["sku"].asString(),
            package["realMoneyPrice"].asInt(), package["rainbowCount"].asInt()};
}

/// What the server credits when it accepts the proof of a package.
RequestQueue::Resources contentOf(const std::string& sku)
{
    // Searches rainbow packages before special offers, as buyPackage does, so that a sku found in
    // both gets its price and its content from the same package. An unknown sku yields default
    // Resources.
    const data::GameData& catalogue = data::GameData::getInstance();
    for (const data::RainbowPackage& package : catalogue.getRainbowPackages()) {
        if (package.sku == sku)
            return {.rainbow = package.rainbowCount};
    }
    for (const data::SpecialOfferPackage& offer : catalogue.getSpecialOfferPackages()) {
        if (offer.sku == sku)
            return {.coin = offer.coinCount,
                    .rainbow = offer.rainbowCount,
                    .gold = offer.goldCount,
                    .iron = offer.ironCount,
                    .stone = offer.stoneCount,
                    .reputation = offer.reputationCount};
    }
    return {};
}

} // namespace

void ServerBridge::getShopPackages(ListCallback<data::RainbowPackage> onLoaded)
{
    const auto onAnswer = [onLoaded = std::move(onLoaded)](const Json& data) {
        std::vector<data::RainbowPackage> packages;
        // One malformed package makes the whole answer throw before onLoaded is called.
        for (const Json& package : data.elements()) {
            if (holdsOnlyRainbow(package))
                packages.push_back(readRainbowPackage(package));
        }
        onLoaded(packages);
    };
    requests_->ask("get_shop_packages", JsonObject().add("market", core::Config::getInstance().marketType), onAnswer,
                   ignoreFailure);
}

void ServerBridge::buyPackage(const std::string& sku, const std::string& orderId, const std::string& token,
                              int /*count*/, Callback<bool> onVerified, Action onFailure)
{
    std::optional<PricedPackage> found = findBySku(catalogue().getRainbowPackages(), sku);
    if (!found)
        found = findBySku(catalogue().getSpecialOfferPackages(), sku);
    if (!found)
        nolv_assert("invalid sku");

    const PricedPackage package = found.value_or(PricedPackage{});
    const JsonObject body = JsonObject()
                                .add("PackageId", package.id)
                                .add("Sku", sku)
                                .add("Token", token)
                                .add("MarketType", core::Config::getInstance().marketType)
                                .add("Amount", package.price)
                                .add("OrderId", orderId)
                                .add("Currency", "irr");
    // The server credits the package now; the player gets it once the store has consumed the purchase.
    const auto onAnswer = [this, onVerified = std::move(onVerified), sku,
                           departure = requests_->nextDeparture()](const Json& data) {
        // An absent or null flag counts as not used, so the content is credited.
        const bool isUsed = data["isUsed"].isTrue();
        // The departure was noted before the request was handed over, not when the answer came.
        // Crediting precedes onVerified, so that it is on record if the callback leads to
        // packageGranted.
        if (!isUsed)
            requests_->creditedAhead(departure, contentOf(sku));
        onVerified(isUsed);
    };
    requests_->ask("buy_package", body, onAnswer, onAnyFailure(std::move(onFailure)));
}

void ServerBridge::packageGranted(const std::string& sku)
{
    // Looks the content up again, so it needs the sku that was given to buyPackage.
    requests_->granted(contentOf(sku));
}

} // namespace verdalune::net
