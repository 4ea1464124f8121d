/*
 * Decodes a picture file with SDL_image and copies its pixels out, so that the result owns its
 * memory and both surfaces are freed on return.
 */
#include "engine/render/Bitmap.h"

#include "engine/storage/Files.h"

#include <SDL_image.h>

#include <memory>

namespace engine {

std::optional<Bitmap> Bitmap::read(const std::string& path)
{
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const Surface file(IMG_Load(files::fullPath(path).c_str()), SDL_FreeSurface);
    // This format puts the bytes in the order red, green, blue, alpha on any processor.
    const Surface rgba(file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba)
        return std::nullopt;
    // Rows of four-byte pixels need no padding.
    const auto* first = static_cast<const Color*>(rgba->pixels);
    return Bitmap{rgba->w, rgba->h, {first, first + static_cast<std::size_t>(rgba->w) * rgba->h}};
}

} // namespace engine
