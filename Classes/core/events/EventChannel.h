#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace verdalune::core::events {

/// The gate of all dispatch. While it is closed, as during the bulk load of a farm, events are lost.
extern bool eventDispatchEnabled;

/// Reserved for a textual log of events; a restart empties it.
extern std::string eventsLog;

/// Closes the dispatch gate for as long as it lives.
class DispatchPause
{
public:
    DispatchPause() : wasEnabled_(eventDispatchEnabled) { eventDispatchEnabled = false; }
    ~DispatchPause() { eventDispatchEnabled = wasEnabled_; }
    DispatchPause(const DispatchPause&) = delete;
    DispatchPause& operator=(const DispatchPause&) = delete;

private:
    bool wasEnabled_;
};

class SubscriptionTable;

/// Removes one subscription when told to. Dropping a handle leaves its subscription in place.
class EventListenerHandle
{
public:
    EventListenerHandle(SubscriptionTable& table, unsigned id) : table_(&table), id_(id) {}

    unsigned id() const { return id_; }
    void remove();

private:
    SubscriptionTable* table_;
    unsigned id_;
};

/// The subscriptions to one event type. It is blind to the type, so that a channel costs next to nothing to compile.
class SubscriptionTable
{
public:
    using Handler = std::function<bool(const void* event)>;

    /// A new table that lasts until the process ends, so that even a static listener can still unsubscribe.
    static SubscriptionTable& create();
    /// The subscriptions to all event types, to see that nothing piles up.
    static std::size_t countAll();

    EventListenerHandle add(Handler handler, bool consume);
    void remove(unsigned id);
    void deliver(const void* event);
    std::size_t size() const { return subscriptions_.size(); }

private:
    struct Subscription;

    unsigned getNextId() { return ++lastId_; }

    unsigned lastId_ = 0;
    std::map<unsigned, std::shared_ptr<Subscription>> subscriptions_;
};

/// The process-wide channel of one event type. Subscribers are served in the order of their registration.
template <class Event>
class EventChannel
{
public:
    /// The handler takes the event or nothing, and returns a bool or nothing. With `consume`, returning true hides the
    /// event from later subscribers.
    template <class Handler>
    static EventListenerHandle registerListener(Handler handler, bool consume = false)
    {
        return getHandlers().add(
            [handler = std::move(handler)](const void* event) mutable -> bool {
                if constexpr (std::is_void_v<decltype(call(handler, *static_cast<const Event*>(event)))>) {
                    call(handler, *static_cast<const Event*>(event));
                    return false;
                } else {
                    return call(handler, *static_cast<const Event*>(event));
                }
            },
            consume);
    }

    static void removeListener(unsigned id) { getHandlers().remove(id); }

    /// Delivers whatever the gate says; raisers use `dispatchEvent`.
    static void tringgerEvent(Event event) { getHandlers().deliver(&event); }

    static SubscriptionTable& getHandlers()
    {
        static SubscriptionTable& table = SubscriptionTable::create();
        return table;
    }

private:
    template <class Handler>
    static auto call(Handler& handler, [[maybe_unused]] const Event& event)
    {
        if constexpr (requires { handler(event); })
            return handler(event);
        else
            return handler();
    }
};

/// Raises an event, unless the gate is closed.
template <class Event>
void dispatchEvent(const Event& event)
{
    if (eventDispatchEnabled)
        EventChannel<Event>::tringgerEvent(event);
}

} // namespace verdalune::core::events
