#pragma once

#include "platform/Platform.h"

#include <atomic>
#include <map>
#include <string>
#include <vector>

namespace support {

/// The platform of tests, installed for as long as it lives. Its clock moves only when told, and it keeps every call.
/// The store and the adverts never answer by themselves; a test does that through `platform::listener()`.
class FakePlatform : public platform::Platform
{
public:
    /// Noon, UTC, on 15 January 2026.
    static constexpr std::int64_t kStartTime = 1'768'478'400;

    struct Notification
    {
        std::string title;
        std::int64_t delaySeconds = 0;
    };

    FakePlatform();
    ~FakePlatform() override;

    std::int64_t now() const { return millis_ / 1000; }
    void setTime(std::int64_t seconds) { millis_ = seconds * 1000; }
    void advance(double seconds);

    /// Turns analytics on with each event's name as its token, so that `analyticsEvents` holds the names.
    static void enableAnalytics();

    /// The arguments, joined by blanks, of each call of one operation: `callsOf("showAd")`.
    std::vector<std::string> callsOf(const std::string& operation) const;

    std::string device = "test-device";
    std::vector<std::string> analyticsEvents;
    /// The pending notifications by id.
    std::map<int, Notification> notifications;

    std::string deviceId() override { return device; }
    std::int64_t timeMillis() override { return millis_; }
    void restartApplication() override { record("restartApplication"); }
    void openUrl(const std::string& url) override { record("openUrl", url); }
    void openMail(const std::string& to, const std::string& body) override { record("openMail", to + ' ' + body); }
    void showRateUs() override { record("showRateUs"); }
    void startPurchase(const std::string& sku) override { record("startPurchase", sku); }
    void startConsumption(const std::string& sku) override { record("startConsumption", sku); }
    void queryInventory() override { record("queryInventory"); }
    void loadAd(const std::string& zone) override { record("loadAd", zone); }
    void showAd(const std::string& zone) override { record("showAd", zone); }
    void setNotification(const std::string& title, const std::string& text, int id, std::int64_t delay) override;
    void cancelNotification(int id) override { notifications.erase(id); }
    void deferNotifications() override { record("deferNotifications"); }
    void trackEvent(const std::string& token) override { analyticsEvents.push_back(token); }
    void trackRevenue(const std::string& token, const std::string& currency, double amount) override;
    void setAnalyticsDimension(const std::string& value) override { record("setAnalyticsDimension", value); }

private:
    void record(const std::string& operation, std::string arguments = {});

    std::atomic<std::int64_t> millis_ = kStartTime * 1000;
    double spareMillis_ = 0;
    std::map<std::string, std::vector<std::string>> calls_;
};

} // namespace support
