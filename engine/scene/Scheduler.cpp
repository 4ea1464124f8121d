/*
 * Runs keyed callbacks by frame time. A Timers object creates an entry and shares it with the
 * Scheduler, which merges new entries by priority at the start of an update and then advances
 * those whose owner is running. Ending a callback means setting the shared cancelled flag; each
 * side drops the entry later, in its own time.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {
namespace {

/// Sixty frames of 1/60 s add up to a hair under one second.
constexpr float kTolerance = 1e-4f;

} // namespace

struct Scheduler::Entry
{
    std::string key;
    std::function<void(float)> callback;
    Node* owner = nullptr;
    float interval = 0;
    float elapsed = 0;
    int priority = 0;
    bool repeats = true;
    bool cancelled = false;
};

void Scheduler::update(float dt)
{
    // Lists change only here, before the calls. Callbacks add to added_ and cancel by flag, so the
    // loop below never has its iterators invalidated.
    std::erase_if(entries_, [](const auto& entry) { return entry->cancelled; });
    for (auto& entry : std::exchange(added_, {})) {
        // upper_bound puts a new entry behind those of equal priority, which keeps the order of
        // age.
        const auto place = std::upper_bound(entries_.begin(), entries_.end(), entry->priority,
                                            [](int priority, const auto& other) { return priority < other->priority; });
        entries_.insert(place, std::move(entry));
    }
    for (const auto& entry : entries_) {
        if (!entry->cancelled && (!entry->owner || entry->owner->isRunning()))
            advance(*entry, dt);
    }
}

void Scheduler::advance(Entry& entry, float dt)
{
    // With an interval of 1 and 2.3 s elapsed, the callback runs once and 0.3 s carries over. An
    // interval of 0 passes the test on each update.
    entry.elapsed += dt;
    if (entry.elapsed + kTolerance < entry.interval)
        return;
    // After a long frame a timer fires once, not once for every beat it missed.
    entry.elapsed = entry.interval > 0 ? std::fmod(std::max(entry.elapsed - entry.interval, 0.f), entry.interval) : 0;
    // Set before the call, so a one-shot callback finds its key free and can schedule it again.
    entry.cancelled = !entry.repeats;
    // Holds the node until the callback returns, even if the callback removes it.
    const Ref<Node> keepOwner = entry.owner;
    entry.callback(dt);
}

void Scheduler::unscheduleAll()
{
    for (const auto* list : {&entries_, &added_}) {
        for (const auto& entry : *list)
            entry->cancelled = true;
    }
}

std::size_t Scheduler::scheduledCount() const
{
    const auto isLive = [](const auto& entry) { return !entry->cancelled; };
    return std::count_if(entries_.begin(), entries_.end(), isLive) +
           std::count_if(added_.begin(), added_.end(), isLive);
}

void Timers::every(const std::string& key, float interval, std::function<void()> callback)
{
    // Read the elapsed time before add(), which drops the earlier entry and may free it.
    const Scheduler::Entry* earlier = find(key);
    const float elapsed = earlier && earlier->repeats ? earlier->elapsed : 0;
    Scheduler::Entry& entry = add(key, [callback = std::move(callback)](float) { callback(); });
    entry.interval = interval;
    entry.elapsed = elapsed;
}

void Timers::after(const std::string& key, float delay, std::function<void()> callback)
{
    Scheduler::Entry& entry = add(key, [callback = std::move(callback)](float) { callback(); });
    entry.interval = delay;
    entry.repeats = false;
}

void Timers::eachFrame(const std::string& key, std::function<void(float)> callback, int priority)
{
    add(key, std::move(callback)).priority = priority;
}

bool Timers::has(const std::string& key) const
{
    return find(key) != nullptr;
}

void Timers::cancel(const std::string& key)
{
    if (Scheduler::Entry* entry = find(key))
        entry->cancelled = true;
    std::erase_if(entries_, [](const auto& entry) { return entry->cancelled; });
}

void Timers::cancelAll()
{
    // The scheduler still holds these entries, so clearing the list without the flag would leave
    // them firing.
    for (const auto& entry : entries_)
        entry->cancelled = true;
    entries_.clear();
}

Scheduler::Entry* Timers::find(const std::string& key) const
{
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const auto& entry) { return !entry->cancelled && entry->key == key; });
    return found == entries_.end() ? nullptr : found->get();
}

Scheduler::Entry& Timers::add(const std::string& key, std::function<void(float)> callback)
{
    auto entry = std::make_shared<Scheduler::Entry>(Scheduler::Entry{key, std::move(callback), owner_});
    // Cancel before the push, or a key that was free would find and cancel the new entry.
    cancel(entry->key);
    entries_.push_back(entry);
    Director::instance().scheduler().added_.push_back(entry);
    return *entry;
}

} // namespace engine
