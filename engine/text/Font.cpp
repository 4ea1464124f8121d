/*
 * Loads fonts through FreeType and turns text into glyphs, and glyphs into bitmaps. `load` keeps
 * each font in a cache for the whole run. Text becomes glyphs either one by one through
 * `glyphFor`, or through raqm in `shape`; both give measures in ems, free of any pixel size.
 * `rasterise` is where the real size comes in. A face holds one current size, so `shape` and
 * `rasterise` each set their own before they use it.
 */
#include "engine/text/Font.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <raqm.h>

#include <cmath>
#include <map>
#include <memory>

namespace engine {
namespace {

// Hinting would fit the advances to one pixel size, and embedded bitmaps could be neither stroked
// nor widened.
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
constexpr int kSubpixels = 64;     // FreeType counts in 26.6 fixed point,
constexpr FT_Fixed kOne = 1 << 16; // and its matrices in 16.16.

/// The library outlives the fonts, as it is declared before them.
struct FontCache
{
    FontCache()
    {
        FT_Library created = nullptr;
        FT_Init_FreeType(&created);
        library.reset(created);
    }

    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    std::map<std::string, std::unique_ptr<Font>> fonts;
};

FontCache& cache()
{
    static FontCache instance;
    return instance;
}

/// Control characters, joiners and direction marks, which a font need not have.
bool isInvisible(char32_t codePoint)
{
    return codePoint < U' ' || (codePoint >= 0x200B && codePoint <= 0x200F) ||
           (codePoint >= 0x202A && codePoint <= 0x202E) || codePoint == 0xFEFF;
}

void grow(FT_Glyph& glyph, float pixels)
{
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(glyph->library, &stroker);
    // The radius is in 26.6 as well: an outline of 1.5 pixels becomes 96.
    FT_Stroker_Set(stroker, std::lround(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Takes the outer border, a filled shape larger than the glyph, and frees the glyph that it
    // replaces.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap copyBitmap(const FT_BitmapGlyphRec& glyph)
{
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{glyph.left, glyph.top, static_cast<int>(source.width), static_cast<int>(source.rows)};
    for (int row = 0; row < bitmap.height; ++row) {
        // `pitch` is the distance between rows in bytes and may exceed the width; only the width
        // is copied, so that `coverage` is packed without gaps.
        const unsigned char* start = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + bitmap.width);
    }
    return bitmap;
}

} // namespace

Font* Font::load(const std::string& path)
{
    // The entry is made before the file is read, and stays null after a failure, so a bad path is
    // read and logged once.
    const auto [entry, isNew] = cache().fonts.try_emplace(path);
    if (isNew) {
        // An unreadable file becomes empty bytes, from which no face opens, so both kinds of
        // failure meet in the check below.
        std::unique_ptr<Font> font{new Font(files::read(path).value_or(""))};
        if (font->face_ && FT_IS_SCALABLE(font->face_))
            entry->second = std::move(font);
        else
            logError("cannot load the font " + path);
    }
    return entry->second.get();
}

Font::Font(std::string bytes) : bytes_(std::move(bytes))
{
    // FreeType reads from this memory for as long as the face is open and makes no copy. `bytes_`
    // must therefore stay unchanged, and the destructor closes the face before the member goes.
    FT_New_Memory_Face(cache().library.get(), reinterpret_cast<const FT_Byte*>(bytes_.data()),
                       static_cast<FT_Long>(bytes_.size()), 0, &face_);
}

Font::~Font()
{
    FT_Done_Face(face_);
}

float Font::ascent() const
{
    return toEms(face_->ascender);
}

float Font::lineHeight() const
{
    // The descender is negative below the baseline: 800 and -200 in a font of 1000 units to the em
    // give a line height of 1 em.
    return toEms(face_->ascender - face_->descender);
}

std::vector<ShapedGlyph> Font::mapOneToOne(std::u32string_view text)
{
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Invisible code points are left out, so there can be fewer glyphs than code points, and
        // `source` is what links the two. It is set on the copy in the vector, not on the cached
        // glyph.
        if (!isInvisible(text[i]))
            glyphs.emplace_back(glyphFor(text[i])).source = i;
    }
    return glyphs;
}

std::vector<ShapedGlyph> Font::shape(std::u32string_view text, TextDirection direction)
{
    if (text.empty())
        return {};

    // At one pixel to the font unit, positions come back without rounding.
    FT_Set_Pixel_Sizes(face_, 0, face_->units_per_EM);
    const std::vector<std::uint32_t> codePoints(text.begin(), text.end());
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper{raqm_create(), raqm_destroy};
    raqm_set_text(shaper.get(), codePoints.data(), codePoints.size());
    raqm_set_freetype_face(shaper.get(), face_);
    raqm_set_freetype_load_flags(shaper.get(), kLoadFlags);
    raqm_set_par_direction(shaper.get(),
                           direction == TextDirection::RIGHT_TO_LEFT ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    if (!raqm_layout(shaper.get()))
        return {};

    std::size_t count = 0;
    const raqm_glyph_t* shaped = raqm_get_glyphs(shaper.get(), &count);
    std::vector<ShapedGlyph> glyphs;
    for (const raqm_glyph_t* glyph = shaped; glyph != shaped + count; ++glyph) {
        // Control characters are dropped, as a font may draw them as a box. The results are in
        // 26.6 at one pixel to the unit: with 1000 units to the em, an advance of 500 units
        // arrives as 32000 and leaves as 0.5.
        if (glyph->cluster < text.size() && text[glyph->cluster] >= U' ')
            glyphs.push_back({glyph->index, glyph->cluster, toEms(glyph->x_advance) / kSubpixels,
                              toEms(glyph->x_offset) / kSubpixels, toEms(glyph->y_offset) / kSubpixels});
    }
    return glyphs;
}

GlyphBitmap Font::rasterise(unsigned glyph, float size, float outline)
{
    FT_Glyph image = nullptr;
    // Zero for the resolution means 72 dots an inch, where a point is a pixel.
    if (FT_Set_Char_Size(face_, 0, std::lround(size * kSubpixels), 0, 0) || FT_Load_Glyph(face_, glyph, kLoadFlags) ||
        FT_Get_Glyph(face_->glyph, &image))
        return {};

    if (outline > 0)
        grow(image, outline);
    // Widening follows the outline, which would otherwise be only half as thick at the sides as
    // above and below.
    FT_Matrix widen{GlyphBitmap::kColumnsPerPixel * kOne, 0, 0, kOne};
    FT_Glyph_Transform(image, &widen, nullptr);

    GlyphBitmap bitmap;
    // On success the bitmap takes the place of the outline glyph, which is freed; on failure the
    // outline stays. Either way one glyph is left for `FT_Done_Glyph`.
    if (FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
        bitmap = copyBitmap(*reinterpret_cast<FT_BitmapGlyph>(image));
    FT_Done_Glyph(image);
    return bitmap;
}

float Font::toEms(long fontUnits) const
{
    return static_cast<float>(fontUnits) / face_->units_per_EM;
}

const ShapedGlyph& Font::glyphFor(char32_t codePoint)
{
    const auto [entry, isNew] = glyphs_.try_emplace(codePoint);
    ShapedGlyph& glyph = entry->second;
    if (isNew) {
        FT_Fixed advance = 0;
        glyph.index = FT_Get_Char_Index(face_, codePoint);
        // Unscaled advances are in font units and do not depend on the size last set on the face.
        FT_Get_Advance(face_, glyph.index, FT_LOAD_NO_SCALE, &advance);
        glyph.advance = toEms(advance);
    }
    return glyph;
}

} // namespace engine
