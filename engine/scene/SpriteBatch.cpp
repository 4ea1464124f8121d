/*
 * Draws many placed copies of one picture from a single node. Adding a copy widens the shared
 * bounds, which draw() tests before it looks at single copies.
 */
#include "engine/scene/SpriteBatch.h"

#include "engine/render/Renderer.h"

namespace engine {

SpriteBatch* SpriteBatch::fromFile(const std::string& path)
{
    const Picture* picture = pictures::get(path);
    return picture ? create<SpriteBatch>(*picture) : nullptr;
}

void SpriteBatch::addCutCopy(Vec2 corner, Size size, Color color)
{
    const Rect box{corner, size};
    // The first box replaces the empty bounds, since a union could stretch them to the origin.
    bounds_ = copies_.empty() ? box : bounds_.united(box);
    copies_.push_back({box, color});
}

void SpriteBatch::clear()
{
    copies_.clear();
    bounds_ = {};
}

void SpriteBatch::draw(Renderer& renderer, const DrawState& state)
{
    // The view is brought into node coordinates once, so copies need no transform for the test.
    const Rect view = state.toWorld.inverse().apply(renderer.visibleBox());
    if (!view.intersects(bounds_))
        return;
    for (const Copy& copy : copies_) {
        if (view.intersects(copy.box))
            renderer.drawPicturePart(picture_, {Vec2(), copy.box.size()}, state.toWorld, copy.box,
                                     {state.color * copy.color});
    }
}

} // namespace engine
