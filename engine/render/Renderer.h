#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Picture.h"
#include "engine/render/Shader.h"

#include <array>
#include <vector>

namespace engine {

enum class Blend
{
    NORMAL,
    ADDITIVE,
};

/// How a quad is painted.
struct Paint
{
    Color color;
    Blend blend = Blend::NORMAL;
    Shader* shader = nullptr; ///< the standard one when null
};

/// Collects the quads of one frame into a draw list, leaving out what is off screen or clipped away and joining
/// neighbours that share a texture and state into one batch. It makes no call to the graphics device.
class Renderer
{
public:
    struct Vertex
    {
        Vec2 position;
        Vec2 uv;
        Color color; ///< premultiplied; alpha 0 adds light
    };

    struct Batch
    {
        Ref<Texture> texture;
        Shader* shader;
        Rect clip;
        std::size_t firstQuad;
        std::size_t quadCount;
        bool hasSolidColors;
    };

    /// Screen points: bottom left, bottom right, top right, top left.
    using Corners = std::array<Vec2, 4>;

    /// Starts an empty frame.
    void begin(Size designSize);

    /// Whether anything of a screen box could be seen. Nodes with many quads ask first.
    bool isVisible(const Rect& box) const { return clips_.back().intersects(box); }
    /// The screen box that can be drawn into now.
    const Rect& visibleBox() const { return clips_.back(); }

    /// `uv` is in shares of the texture from its top-left corner; its top edge goes to the top corners.
    void drawQuad(Texture& texture, const Corners& corners, const Rect& uv, const Paint& paint);
    void drawRect(Texture& texture, const Transform& toWorld, const Rect& box, const Rect& uv, const Paint& paint);
    /// Draws a picture at its natural size with its bottom-left corner at the origin.
    void drawPicture(const Picture& picture, const Transform& toWorld, const Paint& paint);
    /// Stretches a part of a picture (design units from its bottom-left corner) over `box`.
    void drawPicturePart(const Picture& picture, const Rect& part, const Transform& toWorld, const Rect& box,
                         const Paint& paint);
    void fillRect(const Transform& toWorld, const Rect& box, Color color);

    void pushClip(const Rect& box) { clips_.push_back(clips_.back().intersection(box)); }
    void popClip() { clips_.pop_back(); }

    Size designSize() const { return clips_.front().size(); }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }
    std::size_t drawCalls() const { return batches_.size(); }
    std::size_t quadCount() const { return vertices_.size() / 4; }

    /// Indices are 16 bits wide.
    static constexpr std::size_t kMaxQuadsPerBatch = 16384;

private:
    Batch& batchFor(Texture& texture, Shader* shader);

    std::vector<Rect> clips_{Rect()};
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

} // namespace engine
