#include "core/events/EventChannel.h"

#include <deque>

namespace verdalune::core::events {

bool eventDispatchEnabled = true;
std::string eventsLog;

void EventListenerHandle::remove()
{
    table_->remove(id_);
}

struct SubscriptionTable::Subscription
{
    Handler handler;
    bool consume;
};

namespace {

std::deque<SubscriptionTable>& allTables()
{
    static auto& tables = *new std::deque<SubscriptionTable>;
    return tables;
}

} // namespace

SubscriptionTable& SubscriptionTable::create()
{
    return allTables().emplace_back();
}

std::size_t SubscriptionTable::countAll()
{
    std::size_t count = 0;
    for (const SubscriptionTable& table : allTables())
        count += table.size();
    return count;
}

EventListenerHandle SubscriptionTable::add(Handler handler, bool consume)
{
    const unsigned id = getNextId();
    subscriptions_[id] = std::make_shared<Subscription>(Subscription{std::move(handler), consume});
    return {*this, id};
}

void SubscriptionTable::remove(unsigned id)
{
    // What the handler captured may unsubscribe as it dies, so it dies after the table is whole again.
    const auto removed = subscriptions_.extract(id);
}

void SubscriptionTable::deliver(const void* event)
{
    // Handlers may add and remove subscriptions, their own included. Newcomers wait for the next event.
    const unsigned newest = lastId_;
    for (auto next = subscriptions_.begin(); next != subscriptions_.end() && next->first <= newest;) {
        const unsigned id = next->first;
        if (const auto running = next->second; running->handler(event) && running->consume)
            return;
        next = subscriptions_.upper_bound(id);
    }
}

} // namespace verdalune::core::events
