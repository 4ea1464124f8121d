#pragma once

#include "engine/render/Renderer.h"

#include <string>

namespace engine {

/// Pixels read back from the device, the top row first.
struct Screenshot
{
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Color at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
    bool savePng(const std::string& path) const;
};

/// Paints a renderer's draw list with OpenGL ES 2. It needs a current context for as long as it exists.
class GraphicsDevice
{
public:
    GraphicsDevice();
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    /// The largest centred box of the design's shape that fits a frame, in pixels. The rest of the frame stays black.
    static Rect viewport(Size designSize, Size frameSize);

    void paint(const Renderer& renderer, Size frameSize) const;
    /// Waits until all that was painted has been drawn.
    static void finish();
    static Screenshot readPixels(Size frameSize);

private:
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
};

} // namespace engine
