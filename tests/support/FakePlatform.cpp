/*
 * Gives the game a clock that moves by hand and keeps what the game asks of the platform. Most
 * overrides pass their arguments to record(), which files them by operation for callsOf(), while
 * notifications and analytics events have public containers of their own. The destructor installs
 * null whichever platform is current, so the lives of two instances must not overlap.
 */
#include "support/FakePlatform.h"

#include "core/AnalyticsWrapper.h"
#include "core/Config.h"
#include "utils/StringUtils.h"

#include <cmath>

namespace support {

FakePlatform::FakePlatform()
{
    platform::install(this);
}

FakePlatform::~FakePlatform()
{
    platform::install(nullptr);
}

void FakePlatform::advance(double seconds)
{
    // The fractions of a millisecond are carried over, so that sixty frames make a second.
    const double millis = seconds * 1000 + spareMillis_;
    // Three frames of 16.667 ms add 17, 16 and 17, with -0.333, 0.333 and 0 carried over, which
    // makes exactly 50 ms.
    millis_ += std::llround(millis);
    spareMillis_ = millis - std::round(millis);
}

void FakePlatform::enableAnalytics()
{
    auto& config = verdalune::core::Config::getInstance();
    config.analyticsAppToken = "test";
    for (const char* name : verdalune::AnalyticsWrapper::eventNames())
        config.analyticsEventTokens[name] = name;
    verdalune::AnalyticsWrapper::initialize();
}

std::vector<std::string> FakePlatform::callsOf(const std::string& operation) const
{
    const auto found = calls_.find(operation);
    return found == calls_.end() ? std::vector<std::string>{} : found->second;
}

void FakePlatform::setNotification(const std::string& title, const std::string&, int id, std::int64_t delay)
{
    // A second notification with the same id replaces the first.
    notifications[id] = {title, delay};
}

void FakePlatform::trackRevenue(const std::string& token, const std::string& currency, double amount)
{
    analyticsEvents.push_back(token);
    // The format drops trailing zeros, so an amount of 1.50 is kept as 1.5.
    record("trackRevenue", verdalune::utils::StringUtils::stringFormat("%s %s %.10g", token, currency, amount));
}

void FakePlatform::record(const std::string& operation, std::string arguments)
{
    calls_[operation].push_back(std::move(arguments));
}

} // namespace support
