/*
 * Keeps the current platform and listener of the process in two atomic pointers, neither of which
 * owns its object. Their getters fall back on a built-in object when the pointer is null, so
 * callers need no null check.
 */
#include "platform/Platform.h"

#include <atomic>
#include <chrono>

namespace platform {

namespace {

class DeafListener : public Listener
{
    void purchaseCompleted(const std::string&, const std::string&, const std::string&) override {}
    void consumptionCompleted(const std::string&, const std::string&, const std::string&) override {}
    void adEvent(int) override {}
};

std::atomic<Platform*> installedPlatform;
std::atomic<Listener*> installedListener;

} // namespace

std::int64_t Platform::timeMillis()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

Platform& current()
{
    static Platform bare;
    // Read once, so that the test and the dereference see the same pointer even if another thread
    // installs a different one in between.
    Platform* const installed = installedPlatform;
    return installed ? *installed : bare;
}

void install(Platform* platform)
{
    installedPlatform = platform;
}

Listener& listener()
{
    static DeafListener deaf;
    Listener* const installed = installedListener;
    return installed ? *installed : deaf;
}

void setListener(Listener* listener)
{
    installedListener = listener;
}

} // namespace platform
