#pragma once

#include "core/events/DebugEvents.h"
#include "core/events/EventListener.h"

#include <deque>
#include <string>
#include <vector>

namespace verdalune {

/// Turns each assertion into a report and then shows the error scene or restarts the game. By configuration the
/// report is either the whole network log, uploaded as a file, or one line posted to the log server.
class error_listener : private core::events::EventListener
{
public:
    error_listener();

private:
    using Assertion = core::events::debug_events::AssertionFailedEvent;

    void collect(const std::string& line);
    void report(const Assertion& assertion);
    void reportStoredAssertion() const;
    /// Gives the path that the file goes to; nothing when uploads are off.
    std::string uploadNetworkLog(const std::vector<std::string>& closingLines) const;

    bool uploadsReports_;
    std::deque<std::string> networkLog_;
    std::size_t networkLogBytes_ = 0;
};

} // namespace verdalune
