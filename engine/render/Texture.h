#pragma once

#include "engine/base/Color.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace engine {

/// Pixels for the graphics device. Neither kind of texture needs a device until it is first drawn: a file is decoded
/// only then, and a canvas is painted in memory.
class Texture : public Object
{
public:
    /// A picture file whose size in pixels is known.
    Texture(std::string path, int width, int height);
    /// A transparent canvas.
    Texture(int width, int height);
    ~Texture() override;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& path() const { return path_; }

    /// Paints white with the given coverage, a byte a pixel, into a canvas. The top row comes first.
    void paintCoverage(int x, int y, int width, int height, const std::uint8_t* coverage, int pitch);

    /// Makes texture coordinates beyond the edges wrap around.
    void setRepeats(bool repeats);

    /// Frees the device's copy of a file; drawing it again reloads it.
    void unload();

    /// Makes this the device's current texture, loading what is missing.
    void bind();
    /// Whether no pixel lets anything through; known once it has been bound.
    bool isOpaque() const { return opaque_; }

    /// One white pixel, for plain fills.
    static Texture& white();

private:
    void uploadFile();
    void uploadCanvas();

    std::string path_;
    int width_;
    int height_;
    std::vector<std::uint8_t> coverage_;
    int firstDirtyRow_ = 0;
    int dirtyRowsEnd_ = 0;
    unsigned handle_ = 0;
    bool repeats_ = false;
    bool wrapIsStale_ = true;
    bool opaque_ = false;
};

} // namespace engine
