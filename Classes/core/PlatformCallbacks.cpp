/*
 * Receives the platform's store and advert callbacks and queues each as an event for the main
 * thread. Listeners such as the purchase handling thus run there, after the callback has returned.
 */
#include "core/PlatformCallbacks.h"

#include "core/events/EventChannel.h"
#include "core/events/StoreEvents.h"
#include "engine/base/MainThread.h"
#include "utils/ScreenTrace.h"

namespace verdalune::core {

using namespace events;

namespace {

template <class Event>
void raiseOnMainThread(Event event)
{
    // The event is captured by value, since the callback's string references may be gone when the
    // task runs.
    engine::postToMainThread([event] { dispatchEvent(event); });
}

} // namespace

PlatformCallbacks::PlatformCallbacks(std::function<bool()> isSkipMode) : isSkipMode_(std::move(isSkipMode))
{
    platform::setListener(this);
}

PlatformCallbacks::~PlatformCallbacks()
{
    // Otherwise the platform would keep a pointer to a destroyed object.
    platform::setListener(nullptr);
}

void PlatformCallbacks::purchaseCompleted(const std::string& sku, const std::string& orderId, const std::string& token)
{
    utils::screenTrace("the store sold %s", sku);
    raiseOnMainThread(iap_events::PurchaseSuccessEvent{sku, orderId, token});
}

void PlatformCallbacks::consumptionCompleted(const std::string& sku, const std::string& orderId,
                                             const std::string& token)
{
    utils::screenTrace("the store consumed %s", sku);
    raiseOnMainThread(iap_events::ConsumeSuccessEvent{sku, orderId, token});
}

void PlatformCallbacks::adEvent(int code)
{
    // Codes other than these two are ignored. The watched case copies the function instead of
    // capturing this, so the queued task does not depend on this object.
    if (code == platform::kAdvertReady) {
        raiseOnMainThread(gameplay_messages::VIDEO_AD_IS_AVAILABLE{});
    } else if (code == platform::kAdvertWatched) {
        // The flag is game state, so it is read on the main thread too.
        engine::postToMainThread(
            [isSkipMode = isSkipMode_] { dispatchEvent(gameplay_events::AD_VIEWED_COMPLETELY{isSkipMode()}); });
    }
}

} // namespace verdalune::core
