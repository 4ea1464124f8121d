/*
 * Repeats a check, a short sleep and a poll of the engine's main thread until the condition holds
 * or time is up.
 */
#include "support/Polling.h"

#include "engine/base/MainThread.h"

#include <thread>

namespace support {

bool pollUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Checked before the clock, so a condition that already holds succeeds without any polling.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        engine::pollMainThread();
    }
    return true;
}

} // namespace support
