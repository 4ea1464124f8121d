#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows a picture, anchored at its middle. Without a picture it has no size.
class Sprite : public Node
{
public:
    explicit Sprite(const Picture* picture = nullptr);

    /// Null, with a log line, when the picture is missing.
    static Sprite* fromFile(const std::string& path);
    /// A frame of a loaded sheet; null when there is none of that name.
    static Sprite* fromFrame(const std::string& name);

    const Picture* picture() const { return picture_; }
    /// Shows another picture, whole, and takes its size.
    virtual void setPicture(const Picture* picture);
    /// A missing picture leaves the sprite empty.
    void setFile(const std::string& path) { setPicture(pictures::get(path)); }

    /// Shows only a part of the picture, given in design units from its top-left corner, and takes that size.
    void setTextureRect(const Rect& part);
    /// Repeats the picture, which must be a file of its own, over `size` from the top-left corner.
    void tileOver(Size size);

    /// Mirrors the picture within its box; children are not affected.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }

    void setBlend(Blend blend) { blend_ = blend; }
    /// Null is the standard program. Children do not inherit it.
    void setShader(Shader* shader) { shader_ = shader; }
    Shader* shader() const { return shader_; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    std::optional<Rect> steadyDrawing() const override;

    Paint paintFor(const DrawState& state) const { return {state.color, blend_, shader_}; }
    /// The node's transform with the mirroring applied.
    Transform flipped(const Transform& toWorld) const;

private:
    const Picture* picture_ = nullptr;
    Rect part_; // from the bottom-left corner
    Ref<Shader> shader_;
    Blend blend_ = Blend::NORMAL;
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool isTiled_ = false;
};

} // namespace engine
