#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace verdalune::data {

/// How a graphics asset is drawn and hit-tested, as read from its file under "files/descriptors/".
struct AssetDescriptor
{
    std::string descriptorPath;                 ///< The file it was read from; equal paths mean the same asset.
    bool isSprite = true;                       ///< A plain image; otherwise a skeletal animation.
    std::string targetPath;                     ///< The image or the skeleton, relative to "files/".
    std::vector<engine::Vec2> collisionPolygon; ///< The touch outline, eight points.
    engine::Vec2 drawOffset;
    engine::Size gridSize; ///< The cells it covers; the file gives the height first.
    engine::Vec2 hotspot;

    /// The atlas that lies beside the skeleton, relative to "files/".
    std::string getAtlashPath() const;
};

} // namespace verdalune::data
