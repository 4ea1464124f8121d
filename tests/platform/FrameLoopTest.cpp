#include "platform/desktop/FrameLoop.h"

#include "engine/base/MainThread.h"
#include "support/StageTest.h"

#include <SDL.h>

namespace platform::desktop {
namespace {

using testing::ElementsAre;

/// The real loop in an off-screen window that is twice as wide as the picture, fed with the system's events.
class FrameLoopTest : public support::StageTest, private engine::Application
{
protected:
    void SetUp() override { ASSERT_TRUE(window_.isOpen() || window_.open("test")); }

    /// Runs the loop until the events are handled and a frame has followed.
    void play(std::vector<SDL_Event> events)
    {
        for (SDL_Event& event : events)
            SDL_PushEvent(&event);
        engine::postToMainThread([] { engine::Director::instance().end(); });
        FrameLoop(*this, window_).run();
    }

    std::vector<std::string> story;

private:
    bool didFinishLaunching() override { return true; }
    void didEnterBackground() override { story.emplace_back("background"); }
    void willEnterForeground() override { story.emplace_back("foreground"); }

    /// Like the stage's, the window stays open until the process ends: the software driver does not free all of a
    /// context that is closed while another one lives.
    static engine::Window& sharedWindow()
    {
        static auto* window = new engine::Window({1138, 320}, engine::Window::Kind::OFF_SCREEN);
        return *window;
    }

    engine::Window& window_ = sharedWindow();
};

SDL_Event windowEvent(SDL_WindowEventID what)
{
    return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
}

SDL_Event mouseDown(Uint8 button, int x, int y)
{
    return {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .x = x, .y = y}};
}

SDL_Event escape(SDL_EventType type)
{
    return {.key = {.type = type, .keysym = {.sym = SDLK_ESCAPE}}};
}

TEST_F(FrameLoopTest, TheLeftButtonIsAFingerWhichMinimisingTakesAwayButALossOfFocusDoesNot)
{
    const auto land = [this](const engine::Touch& touch) {
        EXPECT_LT(touch.location().distanceTo({200, 600}), 0.01f);
        story.emplace_back("down");
        return true;
    };
    scene.addTouchListener({.began = land, .cancelled = [this](auto&) { story.emplace_back("cancelled"); }});
    scene.setKeyListener([this](engine::Key key) { story.emplace_back(key == engine::Key::BACK ? "back" : "key"); });

    play({mouseDown(SDL_BUTTON_RIGHT, 500, 100), mouseDown(SDL_BUTTON_LEFT, 384, 20), escape(SDL_KEYDOWN),
          windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), escape(SDL_KEYUP), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
          windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_MAXIMIZED)});

    EXPECT_THAT(story, ElementsAre("down", "back", "cancelled", "background", "foreground"));
}

} // namespace
} // namespace platform::desktop
