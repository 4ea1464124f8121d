/*
 * Keeps strokes as quads in the node's coordinates; `draw` moves a copy of each to world
 * coordinates and tints it, so strokes last until `clear`.
 */
#include "engine/scene/DrawNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void DrawNode::drawLine(Vec2 from, Vec2 to, Color color, float width)
{
    if (from == to)
        return;
    // At right angles to the line and half its width long: (0, 0) to (10, 0) at width 2 gives (0,
    // 1). Equal points, turned away above, would divide by zero.
    const Vec2 side = Vec2(from.y - to.y, to.x - from.x) * (width / 2 / from.distanceTo(to));
    strokes_.push_back({{from - side, to - side, to + side, from + side}, color});
}

void DrawNode::drawOutline(std::span<const Vec2> points, Color color, float width)
{
    for (std::size_t i = 0; i < points.size(); ++i)
        drawLine(points[i], points[(i + 1) % points.size()], color, width);
}

void DrawNode::draw(Renderer& renderer, const DrawState& state)
{
    for (Stroke stroke : strokes_) {
        for (Vec2& corner : stroke.corners)
            corner = state.toWorld.apply(corner);
        renderer.drawQuad(Texture::white(), stroke.corners, {0, 0, 1, 1}, {state.color * stroke.color});
    }
}

} // namespace engine
