#pragma once

#include "core/events/DebugEvents.h"
#include "core/events/EventListener.h"

#include <string>
#include <utility>
#include <vector>

namespace support {

/// Keeps every event of one type that is raised while it lives.
template <class Event>
class EventRecorder : private verdalune::core::events::EventListener
{
public:
    EventRecorder()
    {
        addListener<Event>([this](const Event& event) { events.push_back(event); });
    }

    int count() const { return static_cast<int>(events.size()); }

    std::vector<Event> events;
};

/// Keeps the message of every assertion that is raised while it lives.
class AssertionRecorder : private verdalune::core::events::EventListener
{
public:
    AssertionRecorder()
    {
        addListener<verdalune::core::events::debug_events::AssertionFailedEvent>(
            [this](const auto& event) { messages.push_back(event.message); });
    }

    /// The messages since the last call.
    std::vector<std::string> take() { return std::exchange(messages, {}); }

    std::vector<std::string> messages;
};

} // namespace support
