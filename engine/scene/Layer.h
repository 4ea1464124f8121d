#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node the size of the screen. Its position is that of its bottom-left corner; it scales about its middle until it
/// is given another anchor.
class Layer : public Node
{
public:
    Layer();
};

/// A layer filled with one colour, whose alpha becomes its opacity.
class ColorLayer : public Layer
{
public:
    explicit ColorLayer(Color color);
    ColorLayer(Color color, Size size);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

} // namespace engine
