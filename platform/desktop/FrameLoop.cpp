/*
 * Drives the game from SDL: each turn of the loop empties the event queue, steps and draws a
 * frame, then sleeps until the next is due. Events become touches, keys and text for the
 * director's input, with positions converted to design coordinates first. In the background the
 * loop blocks until an event comes and draws nothing. `setInBackground` makes that switch and
 * tells the audio and the application.
 */
#include "platform/desktop/FrameLoop.h"

#include "engine/audio/Audio.h"

#include <SDL.h>

#include <thread>

namespace platform::desktop {
namespace {

using engine::Director;
using engine::Key;

// Shares one range of ids with SDL's fingers, so it must differ from theirs.
constexpr std::int64_t kMouseFinger = -1;
// Notches multiply: two forward give 1.21, one back about 0.91, so turning forward and back by the
// same amount cancels out.
constexpr float kZoomPerNotch = 1.1f;
/// The frame that first draws a menu also loads its pictures; that must not use up the menu's opening.
constexpr float kLongestStep = 0.1f;

engine::Input& input()
{
    return Director::instance().input();
}

std::optional<Key> keyOf(SDL_Keycode code)
{
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::BACK;
    case SDLK_BACKSPACE: return Key::BACKSPACE;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::ENTER;
    default: return std::nullopt;
    }
}

/// Brings up the system's input method while an edit box has the focus.
void followTextFocus()
{
    const bool wanted = input().wantsText();
    // SDL is called only when the wanted state differs from the present one, since this runs after
    // every frame.
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE))
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

} // namespace

void FrameLoop::run()
{
    // Fingers and the mouse are both reported as they are; neither stands in for the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

    // Without this the first frame would measure its time from the clock's epoch.
    lastFrame_ = Clock::now();
    while (!Director::instance().hasEnded()) {
        // Given null, SDL leaves the event in the queue, so the loop below still handles it.
        if (inBackground_)
            SDL_WaitEvent(nullptr);
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);
        // Tested again because an event just handled may have minimised or restored the window.
        if (!inBackground_)
            runFrame();
    }
}

void FrameLoop::runFrame()
{
    Director& director = Director::instance();
    const Clock::time_point start = Clock::now();
    const float dt = std::chrono::duration<float>(start - std::exchange(lastFrame_, start)).count();

    // After a gap of two seconds the game moves on by only 0.1, while the statistics below get the
    // real time.
    director.step(std::min(dt, kLongestStep));
    director.draw(renderer_);
    if (director.showsStatistics())
        statistics_.draw(renderer_, dt);
    window_.paint(renderer_);
    window_.present();
    followTextFocus();

    // Waking a little early leaves the last word to the display's own rhythm, where it has one.
    constexpr float kWakeEarly = 0.0003f;
    // Counted from the start of the frame, so the work is included: at 60 frames a second, 10 ms
    // of work leave about 6.4 ms of sleep. If the moment has passed, the call returns at once.
    std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<float>(director.frameInterval() - kWakeEarly)));
}

void FrameLoop::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: return Director::instance().end();
    case SDL_WINDOWEVENT: return handleWindow(event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL: return handleMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return handleFinger(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return handleKey(event);
    case SDL_TEXTINPUT: return input().textTyped(event.text.text);
    default: return;
    }
}

void FrameLoop::handleWindow(const SDL_Event& event)
{
    // A minimised window can come back maximised as well as restored, so both end the background.
    if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
        setInBackground(true);
    else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
        setInBackground(false);
}

void FrameLoop::handleMouse(const SDL_Event& event)
{
    // SDL reports the mouse in window coordinates. Buttons other than the left one match no branch
    // and are ignored.
    const auto at = [this](int x, int y) { return window_.toDesign({x, y}); };
    if (event.type == SDL_MOUSEMOTION)
        input().touchMoved(kMouseFinger, at(event.motion.x, event.motion.y));
    else if (event.type == SDL_MOUSEWHEEL)
        input().wheelTurned(at(event.wheel.mouseX, event.wheel.mouseY), std::pow(kZoomPerNotch, event.wheel.preciseY));
    else if (event.button.button == SDL_BUTTON_LEFT && event.type == SDL_MOUSEBUTTONDOWN)
        input().touchBegan(kMouseFinger, at(event.button.x, event.button.y));
    else if (event.button.button == SDL_BUTTON_LEFT)
        input().touchEnded(kMouseFinger, at(event.button.x, event.button.y));
}

void FrameLoop::handleFinger(const SDL_Event& event)
{
    const engine::Size size = window_.windowSize();
    // SDL gives a finger's place as fractions of the window, so 0.5 in a window 1280 wide is 640
    // before the conversion.
    const engine::Vec2 location = window_.toDesign({event.tfinger.x * size.width, event.tfinger.y * size.height});
    if (event.type == SDL_FINGERDOWN)
        input().touchBegan(event.tfinger.fingerId, location);
    else if (event.type == SDL_FINGERMOTION)
        input().touchMoved(event.tfinger.fingerId, location);
    else
        input().touchEnded(event.tfinger.fingerId, location);
}

void FrameLoop::handleKey(const SDL_Event& event)
{
    // SDL repeats the key-down event while a key is held, and each repeat is passed on as another
    // press.
    if (const auto key = keyOf(event.key.keysym.sym))
        event.type == SDL_KEYDOWN ? input().keyPressed(*key) : input().keyReleased(*key);
}

void FrameLoop::setInBackground(bool inBackground)
{
    // The window can report the same state twice; the application must hear of a change only once.
    if (std::exchange(inBackground_, inBackground) == inBackground)
        return;
    engine::Audio::instance().setPaused(inBackground);
    if (inBackground) {
        input().cancelAllTouches();
        application_.didEnterBackground();
    } else {
        application_.willEnterForeground();
        // Starts the frame clock afresh, so that the time spent in the background is not counted
        // as one long frame.
        lastFrame_ = Clock::now();
    }
}

} // namespace platform::desktop
