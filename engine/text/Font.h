#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;

namespace engine {

enum class TextDirection
{
    LEFT_TO_RIGHT,
    RIGHT_TO_LEFT
};

/// A glyph of a line of text, measured in ems.
struct ShapedGlyph
{
    unsigned index = 0;
    std::size_t source = 0; ///< The position in the text of the code point that it stands for.
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
};

/// The coverage of one glyph, a byte a pixel, top row first.
struct GlyphBitmap
{
    /// Glyphs have this many columns for a pixel of the screen, so that they stay sharp between two pixels.
    static constexpr int kColumnsPerPixel = 2;

    int left = 0; ///< Columns from the pen to the left edge.
    int top = 0;  ///< Rows from the baseline up to the top edge.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// A TrueType font. Its measures are in ems and unhinted, so that a layout holds at every size and window scale.
class Font
{
public:
    /// Each file is loaded once and kept. A missing or corrupt one logs its path and gives null.
    static Font* load(const std::string& path);

    ~Font();

    float ascent() const;
    float lineHeight() const;

    /// One glyph for each code point, in the order given.
    std::vector<ShapedGlyph> mapOneToOne(std::u32string_view text);

    /// The text's letters joined and its directions resolved; the glyphs run from left to right.
    std::vector<ShapedGlyph> shape(std::u32string_view text, TextDirection direction);

    /// Draws a glyph at `size` pixels to the em, grown on all sides by `outline` pixels.
    GlyphBitmap rasterise(unsigned glyph, float size, float outline);

private:
    explicit Font(std::string bytes);

    float toEms(long fontUnits) const;
    const ShapedGlyph& glyphFor(char32_t codePoint);

    std::string bytes_;
    FT_FaceRec_* face_ = nullptr;
    std::unordered_map<char32_t, ShapedGlyph> glyphs_;
};

} // namespace engine
