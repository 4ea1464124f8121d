#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Texture.h"

#include <string>

namespace engine {

/// Pictures are stored at twice the design size.
constexpr float kPixelsPerUnit = 2;

/// A named image: a whole file, or a part of a sheet whose transparent margins may have been trimmed off.
struct Picture
{
    std::string path;
    Ref<Texture> texture;
    Size size;    ///< in design units, margins included
    Rect visible; ///< what is left after trimming, in design units from the bottom-left corner
    Rect uv;      ///< where that lies in the texture, in shares of its size from the top-left corner
};

/// The catalogue of pictures. What it returns stays valid for the rest of the process.
namespace pictures {

/// The picture at an asset path, packed or loose. A missing or corrupt one logs its path and gives null.
const Picture* get(const std::string& path);

/// Like `get`, without the log line, for paths made from other players' numbers.
const Picture* find(const std::string& path);

/// Makes the frames of a sprite-frame sheet (".plist") known by name. False, with a log line, when it is unreadable.
bool loadSheet(const std::string& path);

/// A frame of a loaded sheet. An unknown one logs its name and gives null.
const Picture* frame(const std::string& name);

/// Frees the device's copy of the texture that holds this picture.
void unload(const std::string& path);

} // namespace pictures
} // namespace engine
