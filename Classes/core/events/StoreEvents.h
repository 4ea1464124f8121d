#pragma once

#include <string>

namespace verdalune::core::events {

namespace iap_events {

/// The store reports a completed purchase.
struct PurchaseSuccessEvent
{
    std::string sku;
    std::string orderId;
    std::string token;
};

/// The store reports that a purchase was consumed.
struct ConsumeSuccessEvent
{
    std::string sku;
    std::string orderId;
    std::string token;
};

/// A special offer that was bought in the store has been granted.
struct SPECIAL_OFFER_BOUGHT
{};

} // namespace iap_events

namespace gameplay_events {

/// The store's rainbow packages have arrived in the catalogue.
struct SHOP_PACKAGES_LOADED
{};

/// A video advert was watched to the end. `skipMode` is set when the skip popup started it.
struct AD_VIEWED_COMPLETELY
{
    bool skipMode = false;
};

} // namespace gameplay_events

namespace gameplay_messages {

/// A video advert is ready to be shown.
struct VIDEO_AD_IS_AVAILABLE
{};

/// Shows a text, not yet shaped, on the purchase overlay. The player may close the overlay once `done` is set.
struct openPurchaseStatusOverlayMessage
{
    std::string text;
    bool done = false;
};

} // namespace gameplay_messages

} // namespace verdalune::core::events
