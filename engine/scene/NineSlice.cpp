/*
 * Draws a picture as a grid of three by three cells, so that the corners keep their size while the
 * edges and the middle stretch. `cuts` splits source and target lengths with the same cap, and
 * cells of the same row and column are paired.
 */
#include "engine/scene/NineSlice.h"

namespace engine {
namespace {

/// The four lines that cut a length into two caps and a middle.
std::array<float, 4> cuts(float length, float cap)
{
    // At most half the length, so the lines never cross: with a cap of 10, a length of 100 is cut
    // at 0, 10, 90, 100, and one of 12 at 0, 6, 6, 12, which leaves no middle.
    cap = std::min(cap, length / 2);
    return {0, cap, length - cap, length};
}

} // namespace

NineSlice* NineSlice::fromFile(const std::string& path)
{
    const Picture* picture = pictures::get(path);
    return picture ? create<NineSlice>(picture) : nullptr;
}

void NineSlice::setPicture(const Picture* picture)
{
    // Read before the base class takes the new picture, since the old one decides whether there is
    // a size to keep.
    const std::optional<Size> kept = this->picture() ? std::optional(size()) : std::nullopt;
    Sprite::setPicture(picture);
    if (kept)
        setSize(*kept);
}

void NineSlice::drawSliced(Renderer& renderer, const Picture& picture, const Transform& toWorld, Size size,
                           const Paint& paint)
{
    if (size == picture.size)
        return renderer.drawPicture(picture, toWorld, paint);

    const Size cap = picture.size * (1.f / 3);
    const auto fromX = cuts(picture.size.width, cap.width);
    const auto fromY = cuts(picture.size.height, cap.height);
    const auto toX = cuts(std::max(size.width, 0.f), cap.width);
    const auto toY = cuts(std::max(size.height, 0.f), cap.height);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& x, const auto& y) {
                return Rect::between({x[column], y[row]}, {x[column + 1], y[row + 1]});
            };
            renderer.drawPicturePart(picture, cell(fromX, fromY), toWorld, cell(toX, toY), paint);
        }
    }
}

void NineSlice::draw(Renderer& renderer, const DrawState& state)
{
    if (picture())
        drawSliced(renderer, *picture(), flipped(state.toWorld), size(), paintFor(state));
}

} // namespace engine
