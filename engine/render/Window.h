#pragma once

#include "engine/render/GraphicsDevice.h"
#include "engine/scene/Director.h"

#include <memory>

struct SDL_Window;

namespace engine {

/// An SDL window with an OpenGL ES 2 context.
class Window : public Display
{
public:
    enum class Kind
    {
        ON_SCREEN,
        OFF_SCREEN, ///< needs no display; for tests and measurements
    };

    Window(Size size, Kind kind) : size_(size), kind_(kind) {}
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool isOpen() const override { return device_ != nullptr; }
    bool open(const std::string& title) override;
    Size frameSize() const override;

    /// Turns a point of the window, in its own units from the top-left corner, into a screen point.
    Vec2 toDesign(Vec2 windowPoint) const;
    /// The size in the units that the pointer is reported in.
    Size windowSize() const;

    void paint(const Renderer& renderer);
    void present();

private:
    bool startVideo() const;

    Size size_;
    Kind kind_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<GraphicsDevice> device_;
};

} // namespace engine
