#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Font;
enum class Shaping;

enum class TextAlign
{
    LEFT,
    CENTRE,
    RIGHT,
};

enum class VerticalAlign
{
    TOP,
    CENTRE,
    BOTTOM,
};

/// What `Label` and `SystemLabel` share: a text that is anchored at its middle and measures as its lines, or as its
/// box where one is set. The size is right straight after any change; glyphs are only rasterised once it is seen.
/// It starts white, aligned left and to the top.
class TextNode : public Node
{
public:
    ~TextNode() override;

    /// Fails when the font is missing.
    bool init() const { return font_ != nullptr; }

    const std::string& text() const { return text_; }
    void setText(const std::string& text);

    float fontSize() const { return fontSize_; }
    void setFontSize(float size);

    /// Lines wrap at the box's width. A side of 0 fits the text; lines that the height cannot hold stick out.
    void setBox(Size box);
    void setWrapWidth(float width) { setBox({width, box_.height}); }

    void setAlignment(TextAlign horizontal, VerticalAlign vertical = VerticalAlign::TOP);

    /// The font's own until one is set. The glyphs stand in the middle of a taller line.
    float lineHeight() const;
    void setLineHeight(float height);

    std::size_t lineCount() const { return lineBoxes_.size(); }
    /// What a line covers of the content.
    const Rect& lineBox(std::size_t line) const { return lineBoxes_.at(line); }

    /// The node's own colour tints the text, the outline and the shadow alike.
    Color textColor() const { return textColor_; }
    void setTextColor(Color color) { textColor_ = color; }

    /// Effects are drawn around the text and leave its size alone.
    void setOutline(Color color, float width);
    Color outlineColor() const { return outlineColor_; }
    float outlineWidth() const { return outlineWidth_; }
    void setShadow(Color color, Vec2 offset = {2, -2});
    void removeEffects();

protected:
    TextNode(std::string text, const std::string& fontPath, float fontSize, Shaping shaping);

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Glyph;

    void layOut();
    void fetchImages();
    void drawGlyphs(Renderer& renderer, const Transform& toWorld, bool outlined, Color color) const;

    std::string text_;
    Font* font_;
    float fontSize_;
    Shaping shaping_;
    Size box_;
    float lineHeight_ = 0;
    TextAlign horizontal_ = TextAlign::LEFT;
    VerticalAlign vertical_ = VerticalAlign::TOP;

    Color textColor_;
    Color outlineColor_;
    float outlineWidth_ = 0;
    std::optional<Color> shadowColor_;
    Vec2 shadowOffset_;

    std::vector<Glyph> glyphs_;
    std::vector<Rect> lineBoxes_;
    Rect textBox_;
    int atlasGeneration_ = 0; ///< That of the glyphs' images; 0 while they have none.
};

} // namespace engine
