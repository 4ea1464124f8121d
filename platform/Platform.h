#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// The codes of `Listener::adEvent` that the game acts on.
constexpr int kAdvertReady = -1;
constexpr int kAdvertWatched = -4;

/// What the host tells the game. Any thread may call it.
class Listener
{
public:
    virtual ~Listener() = default;

    virtual void purchaseCompleted(const std::string& sku, const std::string& orderId, const std::string& token) = 0;
    virtual void consumptionCompleted(const std::string& sku, const std::string& orderId, const std::string& token) = 0;
    virtual void adEvent(int code) = 0;
};

/// What the game asks of the device it runs on; on a phone the Java side answers. The host installs its own
/// implementation before the launch. A service that a host does not override does nothing.
class Platform
{
public:
    virtual ~Platform() = default;

    // The device.
    virtual std::string deviceId() { return {}; }
    virtual std::string deviceInfo() { return {}; }
    /// The wall clock in milliseconds since the Unix epoch. Any thread may ask.
    virtual std::int64_t timeMillis();
    /// The wall clock in seconds, as the host's own services see it.
    virtual std::int64_t timestamp() { return timeMillis() / 1000; }
    virtual void restartApplication() {}

    // Other applications.
    virtual void openUrl(const std::string& /*url*/) {}
    virtual void openMail(const std::string& /*recipient*/, const std::string& /*body*/) {}
    virtual void showRateUs() {}

    // The store and the adverts, which answer through the listener.
    virtual void startPurchase(const std::string& /*sku*/) {}
    virtual void startConsumption(const std::string& /*sku*/) {}
    virtual void queryInventory() {}
    virtual void loadAd(const std::string& /*zone*/) {}
    virtual void showAd(const std::string& /*zone*/) {}

    // Local notifications.
    virtual void setNotification(const std::string& /*title*/, const std::string& /*text*/, int /*id*/,
                                 std::int64_t /*delaySeconds*/)
    {
    }
    virtual void setDailyNotification(const std::string& /*title*/, const std::string& /*text*/, int /*id*/,
                                      int /*hour*/, int /*minute*/, int /*second*/)
    {
    }
    virtual void cancelNotification(int /*id*/) {}
    virtual void deferNotifications() {}

    // The push service.
    virtual void updatePushTags(const std::string& /*key*/, const std::string& /*value*/) {}
    virtual void setPushUsername(const std::string& /*name*/) {}
    virtual void setPushPlatform(const std::string& /*name*/) {}

    // Analytics.
    virtual void startAnalytics(const std::string& /*appToken*/, const std::string& /*environment*/,
                                bool /*bufferEvents*/)
    {
    }
    virtual void trackEvent(const std::string& /*token*/) {}
    virtual void trackRevenue(const std::string& /*token*/, const std::string& /*currency*/, double /*amount*/) {}
    virtual void setAnalyticsPaused(bool /*paused*/) {}
    virtual void setAnalyticsDimension(const std::string& /*value*/) {}
};

/// The installed platform; without one, a platform that offers nothing but the clock.
Platform& current();

/// Makes `platform`, which stays the caller's, the current one. Null takes it away again.
void install(Platform* platform);

/// The game's listener; until it has set one, a listener that ignores everything.
Listener& listener();
void setListener(Listener* listener);

} // namespace platform
