#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Many copies of one picture in a single node: far cheaper than a sprite each, and free while off screen. The
/// node's tint and opacity reach every copy, and it measures as the box around them.
class SpriteBatch : public Node
{
public:
    explicit SpriteBatch(const Picture& picture) : picture_(picture) {}

    /// Null, with a log line, when the picture is missing.
    static SpriteBatch* fromFile(const std::string& path);

    Size pictureSize() const { return picture_.size; }

    /// Adds a copy with its bottom-left corner at `corner`.
    void addCopy(Vec2 corner, Color color = colors::kWhite) { addCutCopy(corner, picture_.size, color); }
    /// Adds only the bottom-left part of a copy.
    void addCutCopy(Vec2 corner, Size size, Color color = colors::kWhite);
    void clear();
    std::size_t copyCount() const { return copies_.size(); }

    Rect contentBox() const override { return bounds_; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Copy
    {
        Rect box;
        Color color;
    };

    const Picture& picture_;
    std::vector<Copy> copies_;
    Rect bounds_;
};

} // namespace engine
