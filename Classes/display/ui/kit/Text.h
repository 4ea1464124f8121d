#pragma once

#include "display/ui/kit/Nodes.h"
#include "engine/text/Label.h"
#include "engine/text/SystemLabel.h"
#include "utils/StringUtils.h"

namespace verdalune::display::ui::kit {

constexpr const char* kTextFont = "fonts/B Koodak.ttf";
constexpr const char* kNumberFont = "fonts/F_koodak.ttf";

/// How a label looks. Start from one of the named styles and change what differs:
///
///     kit::label(*this, kit::text("silo_title"), kit::outlined(20).colored(colors::kYellow), {0, 40});
struct TextStyle
{
    float size = 20;
    Color color = colors::kWhite;
    float outline = 0;
    Color outlineColor = colors::kBlack;
    std::optional<Color> shadow;
    Vec2 shadowOffset;
    const char* font = kTextFont;
    engine::TextAlign align = engine::TextAlign::CENTRE;
    float lineHeight = 0; ///< the font's own when 0

    template <class Field>
    constexpr TextStyle with(Field TextStyle::*field, Field value) const
    {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }

    constexpr TextStyle colored(Color value) const { return with(&TextStyle::color, value); }
    constexpr TextStyle inNumberFont() const { return with(&TextStyle::font, kNumberFont); }
    constexpr TextStyle alignedLeft() const { return with(&TextStyle::align, engine::TextAlign::LEFT); }
    constexpr TextStyle alignedRight() const { return with(&TextStyle::align, engine::TextAlign::RIGHT); }
    constexpr TextStyle withLineHeight(float value) const { return with(&TextStyle::lineHeight, value); }
    constexpr TextStyle withOutline(Color value, float width) const
    {
        return with(&TextStyle::outlineColor, value).with(&TextStyle::outline, width);
    }
    constexpr TextStyle withShadow(Color value, Vec2 offset = {0, -2}) const
    {
        return with(&TextStyle::shadow, std::optional(value)).with(&TextStyle::shadowOffset, offset);
    }
};

/// One colour and no effects; black unless another is given.
constexpr TextStyle plain(float size, Color color = colors::kBlack)
{
    return {size, color};
}

/// White with a black outline.
constexpr TextStyle outlined(float size, float outline = 2)
{
    return {size, colors::kWhite, outline};
}

/// White with the brown outline and shadow of a menu's title.
constexpr TextStyle title(float size = 27)
{
    constexpr Color kBrown{132, 42, 0};
    return TextStyle{size}.withOutline(kBrown, 1).withShadow(kBrown);
}

/// The text of an id as the table has it: what messages carry and what formats are filled with.
std::string rawText(const std::string& id);
template <class... Arguments>
std::string rawText(const std::string& id, const Arguments&... arguments)
{
    return utils::StringUtils::stringFormat(rawText(id), arguments...);
}

/// Persian made fit for a label.
std::string shaped(const std::string& raw);
/// The same, broken into lines of about that many bytes.
std::string wrapped(const std::string& raw, int lineBytes);
/// Wrapped text begins with an empty line, which a label that is centred on its place does not want.
std::string withoutLeadingBreak(const std::string& text);

/// The text of an id, formatted and shaped.
template <class... Arguments>
std::string text(const std::string& id, const Arguments&... arguments)
{
    return shaped(rawText(id, arguments...));
}

/// A label for shaped text and numbers.
Label* label(Node& parent, const std::string& shapedText, const TextStyle& style, Vec2 position = {},
             Vec2 anchor = kCentre);
/// A label in the middle of a picture or a button, as its child.
Label* caption(Node& picture, const std::string& shapedText, const TextStyle& style, Vec2 offset = {});
/// A label for what players and the server write, given unshaped in any script.
SystemLabel* playerLabel(Node& parent, const std::string& raw, const TextStyle& style, Vec2 position = {},
                         Vec2 anchor = kCentre);
void applyStyle(engine::TextNode& label, const TextStyle& style);

/// Scales a label down, if need be, so that it is no wider than `width`. Call it again after changing the text.
void fitWidth(Node& label, float width);
void fitInto(Node& label, Size room);

/// Flashes an unshaped text at a screen point.
void flash(const std::string& raw, Vec2 position);

} // namespace verdalune::display::ui::kit
