#include "core/events/EventListener.h"

#include <utility>

namespace verdalune::core::events {

EventListener::~EventListener()
{
    removeAllListeners();
}

void EventListener::removeAllListeners()
{
    for (EventListenerHandle& handle : std::exchange(handles_, {}))
        handle.remove();
}

void EventListener::keep(EventListenerHandle handle)
{
    handles_.push_back(handle);
}

} // namespace verdalune::core::events
