/*
 * Splits a text into paragraphs at line feeds and wraps each to a width. A paragraph is first laid
 * out whole, which settles the case where it fits and otherwise yields an advance for each code
 * point. `endOfLine` picks the breaks from these estimates, and `lineOf` lays out each piece
 * again, since joined forms and glyph order depend on where the line is cut.
 */
#include "engine/text/TextLines.h"

#include <algorithm>

namespace engine {
namespace {

constexpr auto npos = std::u32string_view::npos;

bool isBetween(char32_t codePoint, char32_t first, char32_t last)
{
    return codePoint >= first && codePoint <= last;
}

/// Lays out one paragraph, all of whose lines share its direction.
class Paragraph
{
public:
    Paragraph(Font& font, std::u32string_view text, Shaping shaping)
        : font_(font), text_(text), shaping_(shaping), direction_(directionOf(text))
    {
    }

    void appendLines(float maxWidth, std::vector<TextLine>& lines) const
    {
        TextLine whole = lineOf(text_);
        // A width of zero or less means no wrapping. An empty paragraph also ends here, as one
        // empty line, so the code below has at least one code point.
        if (maxWidth <= 0 || whole.width <= maxWidth) {
            lines.push_back(std::move(whole));
            return;
        }

        std::vector<float> advances(text_.size());
        // Shaped glyphs may run in another order than the text, so advances are gathered by
        // `source`. Code points merged into another's glyph keep 0.
        for (const ShapedGlyph& glyph : whole.glyphs)
            advances[glyph.source] += glyph.advance;

        for (std::size_t start = 0; start != npos;) {
            std::size_t end = endOfLine(advances, start, maxWidth);
            TextLine line = lineOf(text_.substr(start, end - start));
            // A letter takes a wider form when the word is cut after it.
            while (line.width > maxWidth && end > start + 1)
                line = lineOf(text_.substr(start, --end - start));
            lines.push_back(std::move(line));
            // Blanks at a break belong to neither line; if nothing else is left, npos ends the
            // loop.
            start = text_.find_first_not_of(U' ', end);
        }
    }

private:
    TextLine lineOf(std::u32string_view text) const
    {
        TextLine line{shaping_ == Shaping::FULL ? font_.shape(text, direction_) : font_.mapOneToOne(text)};
        for (const ShapedGlyph& glyph : line.glyphs)
            line.width += glyph.advance;
        return line;
    }

    std::size_t endOfLine(const std::vector<float>& advances, std::size_t start, float maxWidth) const
    {
        std::size_t lastWordEnd = npos;
        // The first code point is taken whether it fits or not, so that each line moves forward.
        float width = advances[start];
        for (std::size_t i = start + 1; i < text_.size(); ++i) {
            if (text_[i] == U' ' && text_[i - 1] != U' ')
                lastWordEnd = i;
            width += advances[i];
            // With advances of 1 and a width of 3, "ab cd" overflows at "c" and breaks at 2, after
            // "ab". Without an earlier word end, npos loses to `i` and the word itself is cut.
            if (width > maxWidth)
                return std::min(lastWordEnd, i);
        }
        return text_.size();
    }

    Font& font_;
    std::u32string_view text_;
    Shaping shaping_;
    TextDirection direction_;
};

} // namespace

TextDirection directionOf(std::u32string_view text)
{
    for (const char32_t c : text) {
        // Digits do not decide the direction, though they lie within the first range below: a
        // number before a Persian word still gives right to left, and digits alone give left to
        // right.
        const bool isDigit = isBetween(c, U'٠', U'٩') || isBetween(c, U'۰', U'۹');
        if ((isBetween(c, 0x0590, 0x08FF) && !isDigit) || isBetween(c, 0xFB1D, 0xFDFF) || isBetween(c, 0xFE70, 0xFEFC))
            return TextDirection::RIGHT_TO_LEFT;
        if (isBetween(c, U'A', U'Z') || isBetween(c, U'a', U'z') || isBetween(c, 0x00C0, 0x058F))
            break;
    }
    return TextDirection::LEFT_TO_RIGHT;
}

std::vector<TextLine> breakIntoLines(Font& font, std::u32string_view text, Shaping shaping, float maxWidth)
{
    std::vector<TextLine> lines;
    // An empty text gives no lines, but a line feed at the end gives a last empty one: "a\n" makes
    // two.
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        Paragraph{font, text.substr(start, end - start), shaping}.appendLines(maxWidth, lines);
        start = end + 1;
    }
    return lines;
}

} // namespace engine
