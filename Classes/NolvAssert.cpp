/*
 * Turns a failed check into an event; `error_listener`, which subscribes to it, chooses between
 * error scene and restart.
 */
#include "NolvAssert.h"

#include "core/events/DebugEvents.h"
#include "core/events/EventChannel.h"

void nolv_assert(std::string message, std::string file, std::string function, int line)
{
    using namespace verdalune::core::events;
    dispatchEvent(debug_events::AssertionFailedEvent{std::move(message), std::move(file), std::move(function), line});
}
