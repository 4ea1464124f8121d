#pragma once

#include "platform/Platform.h"
#include "platform/desktop/PretendStore.h"

#include <filesystem>
#include <functional>

namespace platform::desktop {

/// The writable folder of a profile, below the user's XDG data folder. Every profile is a device of its own.
/// Throws `std::invalid_argument` for a name that is not a plain file name.
std::filesystem::path profileFolder(const std::string& profile = "default");

/// Stands in for a phone on a Linux desktop. The store takes no money, adverts are over as soon as they start, and
/// notifications and analytics events become lines of "notifications.log" and "analytics.log" in the profile's folder.
class DesktopPlatform : public Platform
{
public:
    /// `storePage` gives the address at which the game can be rated.
    explicit DesktopPlatform(const std::filesystem::path& folder, std::function<std::string()> storePage = {});

    std::string deviceId() override;
    std::string deviceInfo() override;
    void restartApplication() override;

    void openUrl(const std::string& url) override;
    void openMail(const std::string& recipient, const std::string& body) override;
    void showRateUs() override;

    void startPurchase(const std::string& sku) override;
    void startConsumption(const std::string& sku) override;
    void queryInventory() override;
    void loadAd(const std::string& zone) override;
    void showAd(const std::string& zone) override;

    void setNotification(const std::string& title, const std::string& text, int id, std::int64_t delay) override;
    void setDailyNotification(const std::string& title, const std::string& text, int id, int hour, int minute,
                              int second) override;
    void cancelNotification(int id) override;

    void trackEvent(const std::string& token) override;
    void trackRevenue(const std::string& token, const std::string& currency, double amount) override;

private:
    template <class... Fields>
    void appendLine(const char* fileName, const Fields&... fields);

    std::filesystem::path folder_;
    std::function<std::string()> storePage_;
    PretendStore store_;
};

} // namespace platform::desktop
