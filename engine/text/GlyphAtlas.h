#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Texture.h"

#include <map>
#include <tuple>
#include <vector>

namespace engine {

class Font;
struct GlyphBitmap;

/// A glyph in the atlas. One without ink, such as a blank, has no texture.
struct GlyphImage
{
    Texture* texture = nullptr;
    Rect uv;
    Rect box; ///< In design units from the pen.
};

/// Keeps the glyphs that have been drawn, of all fonts and sizes, on shared textures at the display's resolution.
class GlyphAtlas
{
public:
    static GlyphAtlas& instance();

    /// A new scale starts the atlas afresh.
    void setPixelScale(float scale);

    /// Changes whenever the atlas starts afresh; the images handed out before are then void.
    int generation() const { return generation_; }

    /// The size and the outline's width are in design units.
    GlyphImage image(Font& font, unsigned glyph, float size, float outline);

private:
    /// A row of the newest page that takes glyphs of about its height.
    struct Shelf
    {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    GlyphImage store(const GlyphBitmap& bitmap);
    Shelf& shelfFor(int width, int height);

    float pixelScale_ = 1;
    int generation_ = 1;
    std::map<std::tuple<const Font*, unsigned, float, float>, GlyphImage> images_;
    std::vector<Ref<Texture>> pages_;
    std::vector<Shelf> shelves_;
};

} // namespace engine
