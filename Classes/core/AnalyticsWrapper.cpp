/*
 * Translates event names into tracker tokens and passes those to the platform. The tracking
 * methods share the table that initialize fills, so the configuration must be read before
 * initialize, and an event tracked earlier is dropped.
 */
#include "core/AnalyticsWrapper.h"

#include "core/Config.h"
#include "platform/Platform.h"

namespace verdalune {

std::map<std::string, std::string> AnalyticsWrapper::_eventHashMap;

void AnalyticsWrapper::initialize()
{
    const core::Config& config = core::Config::getInstance();
    // The table then stays empty, which silences the tracking methods too.
    if (config.analyticsAppToken.empty())
        return;
    for (const char* name : eventNames()) {
        const auto token = config.analyticsEventTokens.find(name);
        _eventHashMap[name] = token == config.analyticsEventTokens.end() ? "" : token->second;
    }
    platform::current().startAnalytics(config.analyticsAppToken, "production", /*bufferEvents=*/true);
}

void AnalyticsWrapper::trackEvent(const std::string& name)
{
    // An unknown name gets an empty entry here, which counts as having no token.
    if (const std::string& token = _eventHashMap[name]; !token.empty())
        platform::current().trackEvent(token);
}

void AnalyticsWrapper::trackRevenueEvent(const std::string& name, const std::string& currency, double amount)
{
    if (const std::string& token = _eventHashMap[name]; !token.empty())
        platform::current().trackRevenue(token, currency, amount);
}

void AnalyticsWrapper::onPause()
{
    platform::current().setAnalyticsPaused(true);
}

void AnalyticsWrapper::onResume()
{
    platform::current().setAnalyticsPaused(false);
}

} // namespace verdalune
