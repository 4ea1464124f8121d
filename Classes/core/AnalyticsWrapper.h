#pragma once

#include <map>
#include <span>
#include <string>

namespace verdalune {

/// Sends named game events to the platform's analytics, which knows them by the tracker tokens of the configuration.
/// An event without a token is dropped.
class AnalyticsWrapper
{
public:
    static void initialize();
    static void trackEvent(const std::string& name);
    static void trackRevenueEvent(const std::string& name, const std::string& currency, double amount);
    static void onPause();
    static void onResume();

    /// The events that can be sent.
    static std::span<const char* const> eventNames();

private:
    static std::map<std::string, std::string> _eventHashMap;
};

} // namespace verdalune
