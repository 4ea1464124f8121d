#pragma once

#include "core/events/EventChannel.h"

#include <vector>

namespace verdalune::core::events {

/// The base of every object that subscribes to events; its subscriptions end with it. A copy starts with none.
///
///     addListener<LEVEL_UP>([this] { refresh(); });
///     addListener<CropPlantedEvent>([this](const auto& event) { show(event); });
class EventListener
{
public:
    EventListener() = default;
    EventListener(const EventListener&) {}
    EventListener& operator=(const EventListener&) { return *this; }
    virtual ~EventListener();

    /// See `EventChannel::registerListener` for the forms that a handler may take.
    template <class Event, class Handler>
    void addListener(Handler handler, bool consume = false)
    {
        keep(EventChannel<Event>::registerListener(std::move(handler), consume));
    }

    void removeAllListeners();

private:
    void keep(EventListenerHandle handle);

    std::vector<EventListenerHandle> handles_;
};

} // namespace verdalune::core::events
