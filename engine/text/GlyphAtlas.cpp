/*
 * Draws each glyph once and packs it into texture pages. `image` looks a glyph up by font, index,
 * size and outline; at a miss the font rasterises it and `store` places it on a shelf, a row of
 * the newest page. The key leaves out the pixel scale, so `setPixelScale` has to empty everything
 * when that changes.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;
constexpr int kShelfStep = 8;
constexpr int kMargin = 1; // Clear pixels around each glyph, for its edges to be filtered against.

} // namespace

GlyphAtlas& GlyphAtlas::instance()
{
    // Never destroyed: the graphics device is gone by the time the process exits.
    static auto* atlas = new GlyphAtlas;
    return *atlas;
}

void GlyphAtlas::setPixelScale(float scale)
{
    if (scale == pixelScale_ || scale <= 0)
        return;
    pixelScale_ = scale;
    ++generation_;
    images_.clear();
    pages_.clear();
    shelves_.clear();
}

GlyphImage GlyphAtlas::image(Font& font, unsigned glyph, float size, float outline)
{
    const auto [entry, isNew] = images_.try_emplace({&font, glyph, size, outline});
    // A glyph without ink is kept too, as an image without a texture, and is not rasterised again.
    if (isNew)
        entry->second = store(font.rasterise(glyph, size * pixelScale_, outline * pixelScale_));
    return entry->second;
}

GlyphImage GlyphAtlas::store(const GlyphBitmap& bitmap)
{
    const int width = bitmap.width + 2 * kMargin;
    const int height = bitmap.height + 2 * kMargin;
    if (bitmap.coverage.empty() || width > kPageSize || height > kPageSize)
        return {};

    Shelf& shelf = shelfFor(width, height);
    const int x = shelf.used;
    shelf.used += width;
    pages_.back()->paintCoverage(x + kMargin, shelf.y + kMargin, bitmap.width, bitmap.height, bitmap.coverage.data(),
                                 bitmap.width);

    const Transform toShares{.a = 1.f / kPageSize, .d = 1.f / kPageSize};
    // Undoes the scale and the doubled columns: at scale 2, 40 columns and 20 rows both come to 10
    // units.
    const Transform toUnits{.a = 1 / (pixelScale_ * GlyphBitmap::kColumnsPerPixel), .d = 1 / pixelScale_};
    // `top` counts upwards, so the box starts at its lower edge: a top of 15 and 21 rows of ink
    // give 15 + 1 - 23 = -7, the margin included.
    return {pages_.back(), toShares.apply(Rect(x, shelf.y, width, height)),
            toUnits.apply(Rect(bitmap.left - kMargin, bitmap.top + kMargin - height, width, height))};
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(int width, int height)
{
    // Rounds up to a multiple of 8, so that glyphs of similar height share shelves: 23 becomes 24.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == shelfHeight && shelf.used + width <= kPageSize)
            return shelf;
    }

    int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (pages_.empty() || y + shelfHeight > kPageSize) {
        pages_.emplace_back(create<Texture>(kPageSize, kPageSize));
        // Shelves describe only the newest page; space left on earlier pages is not used again.
        shelves_.clear();
        y = 0;
    }
    return shelves_.emplace_back(Shelf{y, shelfHeight});
}

} // namespace engine
