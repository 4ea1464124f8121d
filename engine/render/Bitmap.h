#pragma once

#include "engine/base/Color.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The pixels of a picture file in memory, for code that looks at them rather than draws them.
struct Bitmap
{
    /// Nothing when the file cannot be decoded.
    static std::optional<Bitmap> read(const std::string& path);

    int width = 0;
    int height = 0;
    std::vector<Color> pixels; ///< Row by row from the top.
};

} // namespace engine
