/*
 * Answers the game's requests on a desktop with files, a pretend store and other programs. Store
 * and advert calls report to `listener()` before they return, so the game's handlers run inside
 * the game's own call. Notifications and analytics become tab-separated lines in log files.
 * Everything kept on disk lies in the folder given to the constructor, which creates it.
 */
#include "platform/desktop/DesktopPlatform.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "platform/desktop/System.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace platform::desktop {

namespace {

constexpr const char* kNotificationLog = "notifications.log";
constexpr const char* kAnalyticsLog = "analytics.log";

std::filesystem::path dataHome()
{
    // The XDG rules make a relative path invalid, so one is passed over in favour of the home
    // folder.
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && folder[0] == '/')
        return folder;
    const char* home = std::getenv("HOME");
    return std::filesystem::absolute(home && home[0] ? home : ".") / ".local/share";
}

std::string percentEncoded(const std::string& text)
{
    std::string encoded;
    for (const unsigned char byte : text) {
        // Room for the percent sign, two digits and the closing null. The byte is unsigned, so
        // 0xE9 becomes "%E9" and not a sign-extended number, and `isalnum` gets a value it
        // accepts.
        char escape[4];
        std::snprintf(escape, sizeof escape, "%%%02X", byte);
        encoded += std::isalnum(byte) || byte == '@' || byte == '.' ? std::string(1, static_cast<char>(byte)) : escape;
    }
    return encoded;
}

} // namespace

std::filesystem::path profileFolder(const std::string& profile)
{
    // The name must be a single folder name. The test for a leading dot also refuses "..", which
    // would lead out of the common folder.
    if (profile.empty() || profile.starts_with('.') || profile.find('/') != std::string::npos)
        throw std::invalid_argument("\"" + profile + "\" cannot name a profile");
    return dataHome() / "verdalune" / profile;
}

// `store_` is built from `folder_`, so `folder_` must stay declared before it. An absolute path
// keeps the files in place if the working directory changes later.
DesktopPlatform::DesktopPlatform(const std::filesystem::path& folder, std::function<std::string()> storePage)
    : folder_(std::filesystem::absolute(folder)), storePage_(std::move(storePage)), store_(folder_ / "purchases.txt")
{
    std::filesystem::create_directories(folder_);
}

std::string DesktopPlatform::deviceId()
{
    const std::string path = folder_ / "device-id";
    std::string id;
    std::ifstream(path) >> id;
    // Without a stored id a new one is made. If it cannot be written it is still returned, but the
    // next call will then make a different one.
    if (id.empty()) {
        id = uniqueId();
        if (!engine::files::write(path, id))
            engine::logError("cannot keep the device id in " + path);
    }
    return id;
}

std::string DesktopPlatform::deviceInfo()
{
    return systemName();
}

void DesktopPlatform::restartApplication()
{
    restartProcess();
}

void DesktopPlatform::openUrl(const std::string& url)
{
    if (!url.empty())
        openWithDesktop(url);
}

void DesktopPlatform::openMail(const std::string& recipient, const std::string& body)
{
    if (!recipient.empty())
        openUrl("mailto:" + percentEncoded(recipient) + "?body=" + percentEncoded(body));
}

void DesktopPlatform::showRateUs()
{
    // The address is asked for at each call, so a value that changes after construction is picked
    // up.
    if (storePage_)
        openUrl(storePage_());
}

void DesktopPlatform::startPurchase(const std::string& sku)
{
    // An article that is already held is reported as completed again, with its old order id and
    // token. When the store cannot save, the listener hears nothing.
    if (const auto purchase = store_.buy(sku))
        listener().purchaseCompleted(purchase->sku, purchase->orderId, purchase->token);
}

void DesktopPlatform::startConsumption(const std::string& sku)
{
    if (const auto purchase = store_.consume(sku))
        listener().consumptionCompleted(purchase->sku, purchase->orderId, purchase->token);
}

void DesktopPlatform::queryInventory()
{
    // The loop runs over a list of its own, so the listener may buy or consume during it.
    for (const Purchase& purchase : store_.purchases())
        listener().purchaseCompleted(purchase.sku, purchase.orderId, purchase.token);
}

void DesktopPlatform::loadAd(const std::string& zone)
{
    if (!zone.empty())
        listener().adEvent(kAdvertReady);
}

void DesktopPlatform::showAd(const std::string& zone)
{
    if (!zone.empty())
        listener().adEvent(kAdvertWatched);
}

void DesktopPlatform::setNotification(const std::string& title, const std::string& text, int id, std::int64_t delay)
{
    appendLine(kNotificationLog, "set", id, delay, title, text);
}

void DesktopPlatform::setDailyNotification(const std::string& title, const std::string& text, int id, int hour,
                                           int minute, int second)
{
    appendLine(kNotificationLog, "daily", id, hour, minute, second, title, text);
}

void DesktopPlatform::cancelNotification(int id)
{
    if (id != 0)
        appendLine(kNotificationLog, "cancel", id);
}

void DesktopPlatform::trackEvent(const std::string& token)
{
    appendLine(kAnalyticsLog, token);
}

void DesktopPlatform::trackRevenue(const std::string& token, const std::string& currency, double amount)
{
    appendLine(kAnalyticsLog, token, currency, std::to_string(amount));
}

template <class... Fields>
void DesktopPlatform::appendLine(const char* fileName, const Fields&... fields)
{
    // The file is opened for each line and closed on return, which flushes it.
    // `appendLine(kNotificationLog, "cancel", 7)` writes the time, "cancel" and 7 with tabs
    // between them.
    std::ofstream file(folder_ / fileName, std::ios::app);
    file << timestamp();
    ((file << '\t' << fields), ...);
    file << '\n';
}

} // namespace platform::desktop
