#pragma once

#include "core/events/EventListener.h"
#include "core/events/StoreEvents.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace verdalune {

/// Sees a store purchase through: the server verifies it, the store consumes it, and only then are the goods granted.
/// A purchase that stops half way stays with the store, which reports it again at the next game start.
class purchase_manager_listener : private core::events::EventListener
{
public:
    purchase_manager_listener();

private:
    using Purchase = core::events::iap_events::PurchaseSuccessEvent;

    void onGameStarted();
    void onPurchased(const Purchase& purchase);
    void verify(const Purchase& purchase);
    void onVerified(const std::string& sku, bool isUsed);
    void onConsumed(const std::string& sku);

    /// The purchases that came before the shop's packages, without which they cannot be told to the server.
    std::vector<Purchase> waiting_;
    /// The SKUs on their way from the store's report to their consumption.
    std::set<std::string> underWay_;
    /// For each verified SKU, whether the server had seen its purchase before.
    std::map<std::string, bool> isUsed_;
};

/// Claims the reward of a watched advert, unless that paid for a skip.
class ad_listener : private core::events::EventListener
{
public:
    ad_listener();
};

} // namespace verdalune
