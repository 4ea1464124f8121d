/*
 * Forwards the game's requests to the current platform object. Calls that start a purchase, a
 * consumption or an advert return at once with no result; the outcome arrives later through
 * PlatformCallbacks as an event. Only getUDID makes a choice of its own, based on the
 * configuration.
 */
#include "core/PlatformHelper.h"

#include "core/Config.h"
#include "platform/Platform.h"
#include "utils/ScreenTrace.h"

using verdalune::utils::screenTrace;

std::string PlatformHelper::getUDID()
{
    const auto& config = verdalune::core::Config::getInstance();
    // The fixed id is returned even when it is empty, so useFixedDeviceId needs deviceId to be set
    // as well.
    return config.useFixedDeviceId ? config.deviceId : platform::current().deviceId();
}

std::string PlatformHelper::getDeviceInfo()
{
    return platform::current().deviceInfo();
}

std::int64_t PlatformHelper::getJavaTimestamp()
{
    return platform::current().timestamp();
}

void PlatformHelper::restartGame()
{
    platform::current().restartApplication();
}

void PlatformHelper::openUrl(const std::string& url)
{
    platform::current().openUrl(url);
}

void PlatformHelper::openMailIntent(const std::string& recipient, const std::string& body)
{
    platform::current().openMail(recipient, body);
}

void PlatformHelper::showRateUs()
{
    platform::current().showRateUs();
}

void PlatformHelper::beginPurchaseFlow(const std::string& sku)
{
    screenTrace("begin purchase of %s", sku);
    platform::current().startPurchase(sku);
}

// Call it only once the server has verified the purchase: a consumed one is no longer reported by
// queryInventory and could not be resumed.
void PlatformHelper::startConsumptionFlow(const std::string& sku)
{
    screenTrace("begin consumption of %s", sku);
    platform::current().startConsumption(sku);
}

// What the store reports takes the same path as a fresh purchase, so listeners need no separate
// case for it.
void PlatformHelper::queryInventory()
{
    screenTrace("query inventory");
    platform::current().queryInventory();
}

void PlatformHelper::loadAd(const std::string& zoneId)
{
    platform::current().loadAd(zoneId);
}

void PlatformHelper::showAd(const std::string& zoneId)
{
    platform::current().showAd(zoneId);
}

void PlatformHelper::deferLocalNotificationUntile()
{
    platform::current().deferNotifications();
}

void PlatformHelper::setGameAnalyticsCustomDimension1(const std::string& value)
{
    platform::current().setAnalyticsDimension(value);
}

void PlatformHelper::updatePushServiceTags(const std::string& key, const std::string& value)
{
    platform::current().updatePushTags(key, value);
}

// The name goes to the platform's push service.
void PlatformHelper::setParseUsername(const std::string& name)
{
    platform::current().setPushUsername(name);
}

void PlatformHelper::setParsePlatform(const std::string& name)
{
    platform::current().setPushPlatform(name);
}
