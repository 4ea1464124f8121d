/*
 * Builds layers that start at the design size in force when they are made and do not follow later
 * changes to it.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer()
{
    placeByCorner();
    setAnchor({0.5f, 0.5f});
    Node::setSize(Director::instance().designSize());
}

ColorLayer::ColorLayer(Color color)
{
    setColor(color);
    // `setColor` ignores alpha, so it has to be passed on as the opacity.
    setOpacity(color.a);
}

ColorLayer::ColorLayer(Color color, Size size) : ColorLayer(color)
{
    Node::setSize(size);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state)
{
    renderer.fillRect(state.toWorld, contentBox(), state.color);
}

} // namespace engine
