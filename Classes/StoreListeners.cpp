/*
 * Reacts to store, shop and advert events and drives each purchase from the store's report to the
 * grant. A reported purchase goes through onPurchased to verify, the server's answer to
 * onVerified, and the store's consumption event to onConsumed. Two members link these separate
 * callbacks by SKU: underWay_ blocks a second report, and isUsed_ carries the server's verdict
 * over to the consumption.
 */
#include "StoreListeners.h"

#include "core/Config.h"
#include "core/PlatformHelper.h"
#include "core/events/LifecycleEvents.h"
#include "data/GameData.h"
#include "data/StringsData.h"
#include "gameplay/Gameplay.h"
#include "net/ServerBridge.h"
#include "utils/ScreenTrace.h"

#include <utility>

namespace verdalune {

using namespace core::events;
using utils::screenTrace;

namespace {

constexpr int kPurchaseCount = 5;

// The flag marks the end of the wait and not success: "purchase_failed" is shown with true as
// well.
void showStatus(const std::string& textId, bool done)
{
    const std::string text = data::StringsData::getInstance().getString(textId);
    dispatchEvent(gameplay_messages::openPurchaseStatusOverlayMessage{text, done});
}

} // namespace

purchase_manager_listener::purchase_manager_listener()
{
    addListener<gameplay_events::GAME_INITIALIZED>([this] { onGameStarted(); });
    addListener<Purchase>([this](const Purchase& purchase) { onPurchased(purchase); });
    addListener<iap_events::ConsumeSuccessEvent>([this](const auto& event) { onConsumed(event.sku); });
    addListener<gameplay_events::SHOP_PACKAGES_LOADED>([this] {
        // The list is emptied before the loop, so a purchase that comes in meanwhile is added to
        // the member and not to the vector being walked.
        for (const Purchase& purchase : std::exchange(waiting_, {}))
            verify(purchase);
    });
}

void purchase_manager_listener::onGameStarted()
{
    screenTrace("game inited");
    // The farm of this login holds whatever the server has verified so far, and earlier answers will not come.
    waiting_.clear();
    // A SKU left in here would make verify ignore the purchase when the inventory query below
    // reports it again.
    underWay_.clear();
    isUsed_.clear();
    PlatformHelper::queryInventory();
}

void purchase_manager_listener::onPurchased(const Purchase& purchase)
{
    screenTrace("purchase success");
    data::GameData& catalogue = data::GameData::getInstance();
    if (catalogue.getRainbowPackages().empty()) {
        // Stored before the packages are requested, so that it is in the list whenever
        // SHOP_PACKAGES_LOADED arrives.
        waiting_.push_back(purchase);
        catalogue.loadShopPackages();
    } else {
        verify(purchase);
    }
}

void purchase_manager_listener::verify(const Purchase& purchase)
{
    // The server would call a second report of the same purchase used, and the player would get nothing.
    if (!underWay_.insert(purchase.sku).second)
        return;
    showStatus("purchase_in_prgress", false);
    net::ServerBridge::getInstance().buyPackage(
        purchase.sku, purchase.orderId, purchase.token, kPurchaseCount,
        [this, sku = purchase.sku](bool isUsed) { onVerified(sku, isUsed); },
        [this, sku = purchase.sku] {
            // Frees the SKU, so that a later report of the purchase can be verified again.
            underWay_.erase(sku);
            showStatus("purchase_failed", true);
        });
}

void purchase_manager_listener::onVerified(const std::string& sku, bool isUsed)
{
    screenTrace("%s isused:%d", "purchase server success", isUsed);
    if (isUsed)
        screenTrace("is_used");
    // Recorded before the consumption starts, because onConsumed reads it.
    isUsed_[sku] = isUsed;
    PlatformHelper::startConsumptionFlow(sku);
    showStatus("purchase_success", true);
}

void purchase_manager_listener::onConsumed(const std::string& sku)
{
    underWay_.erase(sku);
    const auto verdict = isUsed_.extract(sku);
    // With no verdict on record the purchase counts as used, and nothing is granted.
    const bool isUsed = verdict.empty() || verdict.mapped();
    screenTrace("%s lastIsUsed:%d", "consume success success", isUsed);
    if (isUsed)
        screenTrace("lastIsUsed");
    else if (gameplay::Gameplay::getInstance().boughtRainbowPackage(sku) && core::Config::getInstance().online)
        net::ServerBridge::getInstance().packageGranted(sku);
}

ad_listener::ad_listener()
{
    addListener<gameplay_events::AD_VIEWED_COMPLETELY>([](const auto& event) {
        if (!event.skipMode)
            gameplay::Gameplay::getInstance().adSeen();
    });
}

} // namespace verdalune
