/*
 * Draws one picture, whole, cut or tiled, in the node's box. The setters record the picture, the
 * part and the tiling and resize the node; draw() then picks the matching renderer call from that
 * state. Without a picture, cutting, tiling and drawing do nothing.
 */
#include "engine/scene/Sprite.h"

#include <typeinfo>

namespace engine {

Sprite::Sprite(const Picture* picture)
{
    setAnchor({0.5f, 0.5f});
    Sprite::setPicture(picture);
}

Sprite* Sprite::fromFile(const std::string& path)
{
    const Picture* picture = pictures::get(path);
    return picture ? create<Sprite>(picture) : nullptr;
}

Sprite* Sprite::fromFrame(const std::string& name)
{
    const Picture* picture = pictures::frame(name);
    return picture ? create<Sprite>(picture) : nullptr;
}

void Sprite::setPicture(const Picture* picture)
{
    picture_ = picture;
    part_ = {Vec2(), picture ? picture->size : Size()};
    isTiled_ = false;
    Node::setSize(part_.size());
}

void Sprite::setTextureRect(const Rect& part)
{
    if (!picture_)
        return;
    // Turns the top-left origin into a bottom-left one: in a picture 100 high, a part at y 10 with
    // height 30 ends at 40 and is stored at y 60.
    part_ = {Vec2(part.x, picture_->size.height - part.maxY()), part.size()};
    setSize(part.size());
}

void Sprite::tileOver(Size size)
{
    if (!picture_)
        return;
    picture_->texture->setRepeats(true);
    isTiled_ = true;
    setSize(size);
}

Transform Sprite::flipped(const Transform& toWorld) const
{
    if (!flippedX_ && !flippedY_)
        return toWorld;
    // Negating an axis throws the picture out of its box, so the shift brings it back: at width
    // 100, x 10 lands on 90.
    return toWorld * Transform{flippedX_ ? -1.f : 1.f,       0, 0, flippedY_ ? -1.f : 1.f, flippedX_ ? size().width : 0,
                               flippedY_ ? size().height : 0};
}

std::optional<Rect> Sprite::steadyDrawing() const
{
    // A derived class may draw elsewhere, so the exact type is tested.
    if (typeid(*this) != typeid(Sprite))
        return std::nullopt;
    // Mirrored, tiled or cut, the picture stays within the box.
    return picture_ ? contentBox() : Rect();
}

void Sprite::draw(Renderer& renderer, const DrawState& state)
{
    if (!picture_)
        return;
    const Transform toWorld = flipped(state.toWorld);
    if (isTiled_) {
        // Coordinates above 1 repeat the texture: a width of 300 over a picture 100 wide gives 3.
        const Rect uv{0, 0, size().width / picture_->size.width, size().height / picture_->size.height};
        renderer.drawRect(*picture_->texture, toWorld, contentBox(), uv, paintFor(state));
    } else if (size() == picture_->size && part_ == contentBox()) {
        renderer.drawPicture(*picture_, toWorld, paintFor(state));
    } else {
        renderer.drawPicturePart(*picture_, part_, toWorld, contentBox(), paintFor(state));
    }
}

} // namespace engine
