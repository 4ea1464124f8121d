/*
 * Turns drawing calls into one list of vertices and the batches that divide it. The drawing
 * methods all end in `drawQuad`, which drops what can't be seen, adds four vertices and counts the
 * quad in the batch that `batchFor` picks. The top of the clip stack decides both what is dropped
 * and when a new batch must start. A frame has to open with `begin`, which empties the lists and
 * puts the whole design area at the bottom of that stack.
 */
#include "engine/render/Renderer.h"

namespace engine {

void Renderer::begin(Size designSize)
{
    clips_.assign(1, Rect(Vec2(), designSize));
    vertices_.clear();
    batches_.clear();
}

void Renderer::drawQuad(Texture& texture, const Corners& corners, const Rect& uv, const Paint& paint)
{
    // Both diagonals are needed to enclose a rotated quad: in one standing on its tip, a single
    // diagonal spans no width at all.
    if (paint.color.a == 0 ||
        !isVisible(Rect::between(corners[0], corners[2]).united(Rect::between(corners[1], corners[3]))))
        return;

    // With premultiplied colours, light is added by a colour that covers nothing; so both blends share a batch.
    Color color = paint.color.premultiplied();
    if (paint.blend == Blend::ADDITIVE)
        color.a = 0;

    // This must come before the vertices are added, as a new batch takes its first quad from their
    // number: with 12 stored, it starts at quad 3.
    Batch& batch = batchFor(texture, paint.shader);
    ++batch.quadCount;
    // One translucent or additive quad clears the flag for the whole batch.
    batch.hasSolidColors &= color.a == 255;
    vertices_.insert(vertices_.end(), {{corners[0], {uv.x, uv.maxY()}, color},
                                       {corners[1], {uv.maxX(), uv.maxY()}, color},
                                       {corners[2], {uv.maxX(), uv.y}, color},
                                       {corners[3], {uv.x, uv.y}, color}});
}

void Renderer::drawRect(Texture& texture, const Transform& toWorld, const Rect& box, const Rect& uv, const Paint& paint)
{
    if (!isVisible(toWorld.apply(box)))
        return;
    drawQuad(texture,
             {toWorld.apply(box.origin()), toWorld.apply(Vec2(box.maxX(), box.y)),
              toWorld.apply(Vec2(box.maxX(), box.maxY())), toWorld.apply(Vec2(box.x, box.maxY()))},
             uv, paint);
}

void Renderer::drawPicture(const Picture& picture, const Transform& toWorld, const Paint& paint)
{
    drawRect(*picture.texture, toWorld, picture.visible, picture.uv, paint);
}

void Renderer::drawPicturePart(const Picture& picture, const Rect& part, const Transform& toWorld, const Rect& box,
                               const Paint& paint)
{
    // Trimmed margins have no pixels in the texture, so only the overlap with the visible box is
    // drawn.
    const Rect stored = part.intersection(picture.visible);
    if (stored.isEmpty() || box.isEmpty())
        return;

    const Vec2 stretch{box.width / part.width, box.height / part.height};
    // The target shrinks along with the part: if a 40 by 40 part at the origin goes to an 80 by 80
    // box and only 20 by 20 at (10, 10) is stored, that lands at (20, 20) and measures 40 by 40.
    const Rect target{box.x + (stored.x - part.x) * stretch.x, box.y + (stored.y - part.y) * stretch.y,
                      stored.width * stretch.x, stored.height * stretch.y};
    const Vec2 uvPerUnit{picture.uv.width / picture.visible.width, picture.uv.height / picture.visible.height};
    // Texture shares run downwards, so the vertical offset is measured between the top edges.
    const Rect uv{picture.uv.x + (stored.x - picture.visible.x) * uvPerUnit.x,
                  picture.uv.y + (picture.visible.maxY() - stored.maxY()) * uvPerUnit.y, stored.width * uvPerUnit.x,
                  stored.height * uvPerUnit.y};
    drawRect(*picture.texture, toWorld, target, uv, paint);
}

void Renderer::fillRect(const Transform& toWorld, const Rect& box, Color color)
{
    drawRect(Texture::white(), toWorld, box, {0, 0, 1, 1}, {color});
}

Renderer::Batch& Renderer::batchFor(Texture& texture, Shader* shader)
{
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        // Only the last batch may grow, since joining an earlier one would change the order of
        // painting. At the limit a batch has 16384 * 4 = 65536 vertices, all that a 16 bit index
        // can reach.
        if (last.texture == &texture && last.shader == shader && last.clip == clips_.back() &&
            last.quadCount < kMaxQuadsPerBatch)
            return last;
    }
    return batches_.emplace_back(Batch{&texture, shader, clips_.back(), quadCount(), 0, true});
}

} // namespace engine
