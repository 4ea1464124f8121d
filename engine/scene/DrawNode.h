#pragma once

#include "engine/scene/Node.h"

#include <array>
#include <span>

namespace engine {

/// A node that draws lines and outlines, as debugging aids do.
class DrawNode : public Node
{
public:
    void drawLine(Vec2 from, Vec2 to, Color color, float width = 1);
    /// The closed outline through the points.
    void drawOutline(std::span<const Vec2> points, Color color, float width = 1);
    void clear() { strokes_.clear(); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Stroke
    {
        std::array<Vec2, 4> corners;
        Color color;
    };

    std::vector<Stroke> strokes_;
};

} // namespace engine
