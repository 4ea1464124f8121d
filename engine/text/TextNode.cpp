/*
 * Lays a text out into positioned glyphs and paints them from shared glyph images. Setters that
 * affect measure or placement run `layOut`, which rebuilds the glyphs, the line boxes and the size
 * at once; images wait until `draw` finds the text visible and calls `fetchImages`.
 * `atlasGeneration_` joins the two halves: setting it to 0 marks the images as outdated. Positions
 * are in the node's own space with y pointing up.
 */
#include "engine/text/TextNode.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLines.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

/// The share of the spare room that lies left of, or above, the text.
template <class Alignment>
float leadingShare(Alignment alignment)
{
    // The order follows both enums: LEFT and TOP leave no room before the text, CENTRE half of it,
    // RIGHT and BOTTOM all.
    constexpr float kShares[] = {0, 0.5f, 1};
    return kShares[static_cast<std::size_t>(alignment)];
}

Rect grown(const Rect& box, float margin)
{
    return {box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
}

} // namespace

struct TextNode::Glyph
{
    unsigned index = 0;
    Vec2 pen;
    GlyphImage fill;
    GlyphImage outline;
};

TextNode::TextNode(std::string text, const std::string& fontPath, float fontSize, Shaping shaping)
    : text_(std::move(text)), font_(Font::load(fontPath)), fontSize_(fontSize), shaping_(shaping)
{
    setAnchor({0.5f, 0.5f});
    layOut();
}

TextNode::~TextNode() = default;

void TextNode::setText(const std::string& text)
{
    if (text == text_)
        return;
    text_ = text;
    layOut();
}

void TextNode::setFontSize(float size)
{
    fontSize_ = size;
    layOut();
}

void TextNode::setBox(Size box)
{
    box_ = box;
    layOut();
}

void TextNode::setAlignment(TextAlign horizontal, VerticalAlign vertical)
{
    if (horizontal == horizontal_ && vertical == vertical_)
        return;
    horizontal_ = horizontal;
    vertical_ = vertical;
    layOut();
}

float TextNode::lineHeight() const
{
    return lineHeight_ > 0 || !font_ ? lineHeight_ : font_->lineHeight() * fontSize_;
}

void TextNode::setLineHeight(float height)
{
    lineHeight_ = height;
    layOut();
}

void TextNode::setOutline(Color color, float width)
{
    outlineColor_ = color;
    // The width is part of the outline images, so a new one calls for a new fetch; the colour is
    // only applied while drawing.
    if (std::exchange(outlineWidth_, width) != width)
        atlasGeneration_ = 0;
}

void TextNode::setShadow(Color color, Vec2 offset)
{
    shadowColor_ = color;
    shadowOffset_ = offset;
}

void TextNode::removeEffects()
{
    outlineWidth_ = 0;
    shadowColor_.reset();
}

void TextNode::layOut()
{
    glyphs_.clear();
    lineBoxes_.clear();
    atlasGeneration_ = 0;
    if (!font_)
        return;

    // Lines are measured in ems: a box 200 wide at size 20 wraps at 10, and a width of 0 stays 0,
    // which means no wrapping.
    const std::vector<TextLine> lines = breakIntoLines(*font_, decodeUtf8(text_), shaping_, box_.width / fontSize_);
    Size needed{0, lineHeight() * static_cast<float>(lines.size())};
    for (const TextLine& line : lines)
        needed.width = std::max(needed.width, line.width * fontSize_);
    setSize({box_.width > 0 ? box_.width : needed.width, box_.height > 0 ? box_.height : needed.height});

    // Half of the extra line height goes above the glyphs: with a line of 30, a font line of 24
    // and an ascent of 18, the baseline lies 3 + 18 = 21 below the line's top.
    const float topToBaseline = (lineHeight() - font_->lineHeight() * fontSize_) / 2 + font_->ascent() * fontSize_;
    // Text 60 high, centred in a box of 100, has its top at 100 - 40 * 0.5 = 80.
    float top = size().height - (size().height - needed.height) * leadingShare(vertical_);
    textBox_ = {0, top - needed.height, size().width, needed.height};
    for (const TextLine& line : lines) {
        const float width = line.width * fontSize_;
        Vec2 pen{(size().width - width) * leadingShare(horizontal_), top - topToBaseline};
        top -= lineHeight();
        lineBoxes_.emplace_back(pen.x, top, width, lineHeight());
        for (const ShapedGlyph& glyph : line.glyphs) {
            glyphs_.push_back({glyph.index, pen + Vec2(glyph.offsetX, glyph.offsetY) * fontSize_});
            pen.x += glyph.advance * fontSize_;
        }
    }
}

void TextNode::draw(Renderer& renderer, const DrawState& state)
{
    if (glyphs_.empty() || state.color.a == 0 || !renderer.isVisible(state.toWorld.apply(grown(textBox_, fontSize_))))
        return;
    fetchImages();

    const Transform& toWorld = state.toWorld;
    const bool outlined = outlineWidth_ > 0;
    if (shadowColor_) {
        // Shifted in the node's own space, so the shadow's offset turns and scales with the node.
        const Transform shifted = toWorld * Transform{.tx = shadowOffset_.x, .ty = shadowOffset_.y};
        drawGlyphs(renderer, shifted, outlined, *shadowColor_ * state.color);
    }
    if (outlined)
        drawGlyphs(renderer, toWorld, true, outlineColor_ * state.color);
    drawGlyphs(renderer, toWorld, false, textColor_ * state.color);
}

void TextNode::fetchImages()
{
    GlyphAtlas& atlas = GlyphAtlas::instance();
    // Set before the generation is read, so a change that it causes there is noticed in this same
    // call.
    atlas.setPixelScale(Director::instance().pixelScale());
    if (std::exchange(atlasGeneration_, atlas.generation()) == atlas.generation())
        return;

    for (Glyph& glyph : glyphs_) {
        glyph.fill = atlas.image(*font_, glyph.index, fontSize_, 0);
        if (outlineWidth_ > 0)
            glyph.outline = atlas.image(*font_, glyph.index, fontSize_, outlineWidth_);
    }
}

/// Upright text at its natural size is sharpest with its baselines between two rows of pixels.
void TextNode::drawGlyphs(Renderer& renderer, const Transform& toWorld, bool outlined, Color color) const
{
    const bool snaps = toWorld.b == 0 && toWorld.d == 1;
    const float pixelScale = Director::instance().pixelScale();
    for (const Glyph& glyph : glyphs_) {
        const GlyphImage& image = outlined ? glyph.outline : glyph.fill;
        if (!image.texture)
            continue;
        Vec2 pen = glyph.pen;
        // Rounded in world pixels, then taken back by `ty`, which the transform adds again: y 5
        // with `ty` 10.3 and two pixels a unit becomes 5.2.
        if (snaps)
            pen.y = std::round((pen.y + toWorld.ty) * pixelScale) / pixelScale - toWorld.ty;
        renderer.drawRect(*image.texture, toWorld, {pen + image.box.origin(), image.box.size()}, image.uv, {color});
    }
}

} // namespace engine
