#pragma once

#include "engine/text/Font.h"

namespace engine {

/// What is done to a text before it is drawn.
enum class Shaping
{
    NONE, ///< The code points are drawn as they are, from left to right.
    FULL  ///< Letters are joined and runs of either direction are put in order.
};

/// One line of glyphs from left to right, measured in ems.
struct TextLine
{
    std::vector<ShapedGlyph> glyphs;
    float width = 0;
};

/// The direction of the first letter; left to right when there is none.
TextDirection directionOf(std::u32string_view text);

/// Breaks a text at every "\n" and, unless `maxWidth` is 0, wherever a line would grow wider than that many ems: at
/// its last blank, or inside a word that has the line to itself. An empty text has no lines.
std::vector<TextLine> breakIntoLines(Font& font, std::u32string_view text, Shaping shaping, float maxWidth);

} // namespace engine
