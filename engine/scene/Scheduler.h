#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

/// Calls the timers and per-frame callbacks of the whole program, once a frame and after the actions have stepped.
/// Callbacks are added through a `Timers` object or through a node.
class Scheduler
{
public:
    void update(float dt);

    /// Cancels every timer and per-frame callback there is. Actions and network delivery go on.
    void unscheduleAll();

    std::size_t scheduledCount() const;

private:
    friend class Timers;
    struct Entry;

    static void advance(Entry& entry, float dt);

    std::vector<std::shared_ptr<Entry>> entries_; // by priority, then by age
    std::vector<std::shared_ptr<Entry>> added_;   // first called in the next update
};

/// The timers of one owner, each under a key; they end with this object. A callback may cancel or replace itself and
/// may destroy its owner.
class Timers
{
public:
    /// The timers of a node wait while it is outside the running scene.
    explicit Timers(Node* owner = nullptr) : owner_(owner) {}
    ~Timers() { cancelAll(); }
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    /// Calls back every `interval` seconds. A key that already repeats keeps its rhythm and takes the new callback.
    void every(const std::string& key, float interval, std::function<void()> callback);

    /// Calls back once, replacing what the key held.
    void after(const std::string& key, float delay, std::function<void()> callback);

    /// Calls back every frame with the frame time; lower priorities come first.
    void eachFrame(const std::string& key, std::function<void(float)> callback, int priority = 0);

    bool has(const std::string& key) const;
    void cancel(const std::string& key);
    void cancelAll();

private:
    Scheduler::Entry* find(const std::string& key) const;
    Scheduler::Entry& add(const std::string& key, std::function<void(float)> callback);

    Node* owner_;
    std::vector<std::shared_ptr<Scheduler::Entry>> entries_;
};

} // namespace engine
