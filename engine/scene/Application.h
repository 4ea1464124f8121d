#pragma once

namespace engine {

/// The program as its host sees it. The host calls these on the main thread and runs the frames in between.
class Application
{
public:
    virtual ~Application() = default;

    /// Called once, before the first frame. False ends the program.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};

} // namespace engine
