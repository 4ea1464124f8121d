#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite that takes any size by stretching the middle third of its picture. It has the picture's size until it is
/// given another; below the size of its corners, those shrink.
class NineSlice : public Sprite
{
public:
    using Sprite::Sprite;

    /// Null, with a log line, when the picture is missing.
    static NineSlice* fromFile(const std::string& path);

    /// Keeps the size, unless there was no picture before.
    void setPicture(const Picture* picture) override;

    /// Draws `picture` sliced over a box of that size at the origin.
    static void drawSliced(Renderer& renderer, const Picture& picture, const Transform& toWorld, Size size,
                           const Paint& paint);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

} // namespace engine
