/*
 * Runs the tasks posted from any thread, then polls the registered services; only the task list is
 * locked, so services must be created and destroyed on the polling thread.
 */
#include "engine/base/MainThread.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Work
{
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
    std::vector<Polled*> services; // A destroyed service leaves a null until the next round.
};

Work& work()
{
    // Never destroyed: services unregister while the process exits.
    static auto* instance = new Work;
    return *instance;
}

std::vector<std::function<void()>> takePostedTasks()
{
    const std::lock_guard lock(work().mutex);
    // Taking the whole list frees the lock before any task runs, so a task may post another, which
    // waits for the next round.
    return std::exchange(work().posted, {});
}

} // namespace

void postToMainThread(std::function<void()> task)
{
    const std::lock_guard lock(work().mutex);
    work().posted.push_back(std::move(task));
}

Polled::Polled()
{
    work().services.push_back(this);
}

Polled::~Polled()
{
    std::replace(work().services.begin(), work().services.end(), this, static_cast<Polled*>(nullptr));
}

void pollMainThread()
{
    for (const auto& task : takePostedTasks())
        task();

    auto& services = work().services;
    std::erase(services, nullptr);
    // An index and a count taken beforehand stay valid when a service registers another during the
    // round and the vector reallocates.
    for (std::size_t i = 0, count = services.size(); i < count; ++i) {
        if (services[i])
            services[i]->poll();
    }
}

} // namespace engine
