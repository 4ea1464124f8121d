#pragma once

#include <cstdint>
#include <string>

/// The one place where the game asks something of the device: its id and clock, the store, adverts and other apps.
class PlatformHelper
{
public:
    /// The device id, or the fixed one of the configuration.
    static std::string getUDID();
    static std::string getDeviceInfo();
    /// The platform's wall clock in seconds.
    static std::int64_t getJavaTimestamp();
    /// Restarts the whole process.
    static void restartGame();

    static void openUrl(const std::string& url);
    static void openMailIntent(const std::string& recipient, const std::string& body);
    static void showRateUs();

    /// Answered by `PurchaseSuccessEvent`.
    static void beginPurchaseFlow(const std::string& sku);
    /// Answered by `ConsumeSuccessEvent`.
    static void startConsumptionFlow(const std::string& sku);
    /// Has the store report the purchases that are not yet consumed.
    static void queryInventory();

    /// Answered by `VIDEO_AD_IS_AVAILABLE`.
    static void loadAd(const std::string& zoneId);
    /// Answered by `AD_VIEWED_COMPLETELY`.
    static void showAd(const std::string& zoneId);

    /// Holds the local notifications back for a while, since the player is here.
    static void deferLocalNotificationUntile();
    static void setGameAnalyticsCustomDimension1(const std::string& value);
    static void updatePushServiceTags(const std::string& key, const std::string& value);
    static void setParseUsername(const std::string& name);
    static void setParsePlatform(const std::string& name);
};
