#pragma once

#include "engine/render/Window.h"
#include "engine/scene/Application.h"
#include "engine/scene/StatisticsDisplay.h"

#include <chrono>

union SDL_Event;

namespace platform::desktop {

/// Runs an application in a window as a phone would: the mouse is a finger, the wheel a pinch, Escape the back key
/// and a minimised window the background.
class FrameLoop
{
public:
    FrameLoop(engine::Application& application, engine::Window& window) : application_(application), window_(window) {}

    /// Returns when the window is closed or the application ends.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    void runFrame();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    static void handleKey(const SDL_Event& event);
    void setInBackground(bool inBackground);

    engine::Application& application_;
    engine::Window& window_;
    engine::Renderer renderer_;
    engine::StatisticsDisplay statistics_{"fonts/Consolas.ttf"};
    Clock::time_point lastFrame_;
    bool inBackground_ = false;
};

} // namespace platform::desktop
