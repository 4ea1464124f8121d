// The game's side of JvmTest.java: it plays the part of the frame loop and of the menus.

#include "core/PlatformCallbacks.h"
#include "core/PlatformHelper.h"
#include "core/events/EventChannel.h"
#include "core/events/StoreEvents.h"
#include "engine/base/MainThread.h"

#include <jni.h>

using namespace verdalune;
using namespace verdalune::core::events;

extern "C" {

JNIEXPORT void Java_com_verdalune_game_JvmTest_callOut(JNIEnv*, jclass)
{
    PlatformHelper::showRateUs();  // The Java side lacks this one,
    PlatformHelper::restartGame(); // and throws in this one.
    PlatformHelper::openMailIntent(PlatformHelper::getUDID() + PlatformHelper::getDeviceInfo(), "گندم 🌾");
    PlatformHelper::beginPurchaseFlow(std::to_string(PlatformHelper::getJavaTimestamp()));
    platform::current().setNotification("ripe", "", 7, 5'000'000'000);
    platform::current().setDailyNotification("daily", "text", 8, 1, 2, 3);
    platform::current().cancelNotification(7);
    platform::current().trackEvent("the whole class is missing");
}

/// Answers every event by a call that the Java side can see.
JNIEXPORT void Java_com_verdalune_game_JvmTest_listen(JNIEnv*, jclass)
{
    static core::PlatformCallbacks callbacks([] { return true; });
    EventChannel<iap_events::PurchaseSuccessEvent>::registerListener([](const auto& event) {
        PlatformHelper::startConsumptionFlow(event.sku + ' ' + event.orderId + ' ' + event.token);
    });
    EventChannel<iap_events::ConsumeSuccessEvent>::registerListener(&PlatformHelper::queryInventory);
    EventChannel<gameplay_messages::VIDEO_AD_IS_AVAILABLE>::registerListener([] { PlatformHelper::showAd("ready"); });
    EventChannel<gameplay_events::AD_VIEWED_COMPLETELY>::registerListener(
        [](const auto& event) { PlatformHelper::loadAd(event.skipMode ? "skip" : "reward"); });
}

JNIEXPORT void Java_com_verdalune_game_JvmTest_runFrame(JNIEnv*, jclass)
{
    engine::pollMainThread();
}

} // extern "C"
