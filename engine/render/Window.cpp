/*
 * Opens an SDL window with an OpenGL ES 2 context and shows painted frames in it. `open` has to
 * succeed before anything is painted or presented: it creates the window, the context and the
 * device in that order, as each needs the one before. Painting measures the frame in device pixels
 * and input uses window coordinates; the two can differ on high-density displays.
 */
#include "engine/render/Window.h"

#include "engine/base/Log.h"

#include <SDL.h>

namespace engine {

Window::~Window()
{
    // The device goes first, as it needs the context for as long as it exists.
    device_.reset();
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
}

bool Window::startVideo() const
{
    // The override priority beats a driver named in the environment.
    if (kind_ == Kind::OFF_SCREEN)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

    // Without a display SDL would quietly fall back on a driver that shows nothing.
    const bool isDriverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (isDriverChosen || SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY")) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            return false;
        const std::string driver = SDL_GetCurrentVideoDriver();
        // A driver chosen by hint is accepted whatever it is, but one that SDL picked itself must
        // be able to show something.
        if (isDriverChosen || (driver != "offscreen" && driver != "dummy"))
            return true;
    }
    SDL_SetError("there is no display (neither DISPLAY nor WAYLAND_DISPLAY leads to one)");
    return false;
}

bool Window::open(const std::string& title)
{
    if (startVideo()) {
        // The attributes must be set before the window is created, since they take part in
        // choosing its pixel format.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size_.width), static_cast<int>(size_.height),
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    }
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    // Failures of the video system, the window and the context all meet here, with SDL's error
    // text saying which it was.
    if (!context_) {
        logError(std::string("Cannot open a window: ") + SDL_GetError());
        return false;
    }
    // On screen, `present` is tied to the display's refresh; off screen there is nothing to wait
    // for.
    SDL_GL_SetSwapInterval(kind_ == Kind::ON_SCREEN ? 1 : 0);
    device_ = std::make_unique<GraphicsDevice>();
    return true;
}

Size Window::frameSize() const
{
    if (!window_)
        return size_;
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

Size Window::windowSize() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    // The lower limit of 1 keeps `toDesign` from working with an empty window.
    return {std::max(width, 1), std::max(height, 1)};
}

Vec2 Window::toDesign(Vec2 windowPoint) const
{
    const Size design = Director::instance().designSize();
    const Rect view = GraphicsDevice::viewport(design, windowSize());
    // Window points count down from the top, design points up from the bottom. For an 800 by 600
    // design in a 1000 by 600 window the view starts at x = 100, so (500, 150) becomes (400, 450).
    // Points on the black bars fall outside the design.
    return {(windowPoint.x - view.x) / view.width * design.width,
            (view.maxY() - windowPoint.y) / view.height * design.height};
}

void Window::paint(const Renderer& renderer)
{
    device_->paint(renderer, frameSize());
}

void Window::present()
{
    SDL_GL_SwapWindow(window_);
}

} // namespace engine
