/*
 * Draws the left part of a picture in proportion to a percentage.
 */
#include "engine/widgets/LoadingBar.h"

namespace engine {

LoadingBar* LoadingBar::fromFile(const std::string& path)
{
    const Picture* picture = pictures::get(path);
    return picture ? create<LoadingBar>(picture) : nullptr;
}

void LoadingBar::draw(Renderer& renderer, const DrawState& state)
{
    if (!picture())
        return;
    // The same share is cut from picture and node, so nothing is squeezed: 25 percent of 200 shows
    // 50.
    const auto leftPart = [this](Size whole) { return Rect(0, 0, whole.width * percent_ / 100, whole.height); };
    renderer.drawPicturePart(*picture(), leftPart(picture()->size), flipped(state.toWorld), leftPart(size()),
                             paintFor(state));
}

} // namespace engine
