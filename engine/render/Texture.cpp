/*
 * Brings pixels to the device when a texture is bound and keeps track of what the device still
 * lacks. A texture with a path decodes its file at that moment; a canvas keeps one coverage byte
 * per pixel in memory, and painting widens a band of dirty rows that the next `bind` sends. A zero
 * `handle_` means that the device has no copy, so after `unload` the next `bind` rebuilds it from
 * the file or from the canvas.
 */
#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>

#include <algorithm>
#include <span>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface decode(const std::string& path)
{
    Surface surface(IMG_Load(files::fullPath(path).c_str()), SDL_FreeSurface);
    // In this format the bytes lie in the order red, green, blue, alpha on any machine, as the
    // upload expects. A failed conversion leaves the surface null, just like a failed load.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    return surface;
}

/// Premultiplies in place and tells whether every pixel is opaque.
bool premultiply(std::span<Color> pixels)
{
    bool opaque = true;
    for (Color& pixel : pixels) {
        if (pixel.a == 255)
            continue;
        pixel = pixel.a == 0 ? Color{0, 0, 0, 0} : pixel.premultiplied();
        opaque = false;
    }
    return opaque;
}

void upload(int width, int height, const void* pixels)
{
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

} // namespace

Texture::Texture(std::string path, int width, int height) : path_(std::move(path)), width_(width), height_(height) {}

Texture::Texture(int width, int height)
    : width_(width), height_(height), coverage_(static_cast<std::size_t>(width) * height)
{
}

Texture::~Texture()
{
    unload();
}

Texture& Texture::white()
{
    static const auto* texture = [] {
        constexpr std::uint8_t kFull = 255;
        // The reference is never released, because the destructor would call the device while the
        // process exits.
        auto* held = new Ref<Texture>(create<Texture>(1, 1));
        (*held)->paintCoverage(0, 0, 1, 1, &kFull, 1);
        return held;
    }();
    return **texture;
}

void Texture::paintCoverage(int x, int y, int width, int height, const std::uint8_t* coverage, int pitch)
{
    // The block must lie inside the canvas, and its source rows start `pitch` bytes apart. New
    // coverage replaces the old and is not blended with it.
    for (std::ptrdiff_t row = 0; row < height; ++row)
        std::copy_n(coverage + row * pitch, width, coverage_.begin() + (y + row) * width_ + x);
    // An end of 0 means that nothing is dirty and the first row is out of date. Painting 5 rows at
    // 10 and 5 at 30 gives one band from 10 up to, but not including, 35.
    firstDirtyRow_ = dirtyRowsEnd_ == 0 ? y : std::min(firstDirtyRow_, y);
    dirtyRowsEnd_ = std::max(dirtyRowsEnd_, y + height);
}

void Texture::setRepeats(bool repeats)
{
    repeats_ = repeats;
    // The mode can be set only on the bound texture, so it waits for `bind`. Without an extension,
    // OpenGL ES 2 repeats only textures whose sides are powers of two.
    wrapIsStale_ = true;
}

void Texture::unload()
{
    if (handle_ != 0)
        glDeleteTextures(1, &handle_);
    handle_ = 0;
    // The wrap mode is part of the deleted device texture, so the next one has to be given it
    // again.
    wrapIsStale_ = true;
}

void Texture::bind()
{
    const bool isNew = handle_ == 0;
    if (isNew)
        glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);

    if (isNew) {
        // The default filter for shrinking expects mipmaps; without them the texture would be
        // incomplete and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        if (path_.empty()) {
            // This only reserves storage with undefined contents. Marking every row dirty makes
            // `uploadCanvas` fill it within the same call.
            upload(width_, height_, nullptr);
            firstDirtyRow_ = 0;
            dirtyRowsEnd_ = height_;
        } else {
            uploadFile();
        }
    }
    if (dirtyRowsEnd_ > 0)
        uploadCanvas();
    if (std::exchange(wrapIsStale_, false)) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeats_ ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeats_ ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void Texture::uploadFile()
{
    const Surface surface = decode(path_);
    if (!surface) {
        logError("cannot decode the picture " + path_);
        // One transparent pixel takes the picture's place. The handle is set by now, so the file
        // isn't decoded and logged again at each `bind`.
        const Color nothing{0, 0, 0, 0};
        return upload(1, 1, &nothing);
    }
    opaque_ = premultiply({static_cast<Color*>(surface->pixels), static_cast<std::size_t>(surface->w) * surface->h});
    upload(surface->w, surface->h, surface->pixels);
}

void Texture::uploadCanvas()
{
    // Taking the end of the band also marks the canvas clean. A band from 10 to 35 sends 25 rows,
    // each at full width.
    const int rows = std::exchange(dirtyRowsEnd_, 0) - firstDirtyRow_;
    std::vector<Color> pixels(static_cast<std::size_t>(rows) * width_);
    const auto first = coverage_.begin() + static_cast<std::ptrdiff_t>(firstDirtyRow_) * width_;
    // White premultiplied by its coverage has the same value in all four channels, so multiplying
    // by a vertex colour tints it.
    std::transform(first, first + std::ssize(pixels), pixels.begin(), [](std::uint8_t a) { return Color{a, a, a, a}; });
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstDirtyRow_, width_, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

} // namespace engine
