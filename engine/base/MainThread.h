#pragma once

#include <functional>

namespace engine {

/// Runs `task` on the main thread at the start of the next frame. Any thread may call it.
void postToMainThread(std::function<void()> task);

/// A service that the frame loop polls for as long as it exists, such as a network client. Neither polling nor posted
/// tasks depend on the scheduler, so both go on when that is cleared.
class Polled
{
public:
    Polled();
    virtual ~Polled();
    Polled(const Polled&) = delete;
    Polled& operator=(const Polled&) = delete;

    /// Does what can be done without blocking. It may create and destroy polled services.
    virtual void poll() = 0;
};

/// Runs the posted tasks and polls every service once. The director calls it at the start of each frame.
void pollMainThread();

} // namespace engine
