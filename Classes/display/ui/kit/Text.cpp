/*
 * Turns text ids and raw strings into styled labels placed on a parent. Text goes from the string
 * table through shaping into a Label, whereas player text goes unshaped into a SystemLabel. Both
 * kinds are made by styledLabel(), which applies the style before place() attaches the label.
 */
#include "display/ui/kit/Text.h"

#include "core/zqpersian.h"
#include "data/StringsData.h"
#include "display/events/PopupMessages.h"

namespace verdalune::display::ui::kit {
namespace {

/// Even a label whose font is missing is handed out, blank, so that no screen has to test for null.
template <class T, class... Arguments>
T* styledLabel(const TextStyle& style, Arguments&&... arguments)
{
    const Ref<T> label = new T(std::forward<Arguments>(arguments)...);
    // Keeps the label alive once the local Ref is gone, until the caller has attached it to a
    // parent.
    engine::keepUntilFrameEnd(label);
    applyStyle(*label, style);
    return label;
}

} // namespace

std::string rawText(const std::string& id)
{
    return data::StringsData::getInstance().getString(id);
}

std::string shaped(const std::string& raw)
{
    return core::zqpersian::ConvertToRepresentationFrom(raw);
}

std::string wrapped(const std::string& raw, int lineBytes)
{
    return shaped(core::zqpersian::fixMultiLine(raw, lineBytes));
}

std::string withoutLeadingBreak(const std::string& text)
{
    return text.starts_with('\n') ? text.substr(1) : text;
}

Label* label(Node& parent, const std::string& shapedText, const TextStyle& style, Vec2 position, Vec2 anchor)
{
    return place(parent, styledLabel<Label>(style, shapedText, style.font, style.size), position, anchor);
}

Label* caption(Node& picture, const std::string& shapedText, const TextStyle& style, Vec2 offset)
{
    picture.setCascadeColor(true);
    picture.setCascadeOpacity(true);
    return label(picture, shapedText, style, middleOf(picture) + offset);
}

SystemLabel* playerLabel(Node& parent, const std::string& raw, const TextStyle& style, Vec2 position, Vec2 anchor)
{
    return place(parent, styledLabel<SystemLabel>(style, raw, style.size), position, anchor);
}

void applyStyle(engine::TextNode& label, const TextStyle& style)
{
    label.setFontSize(style.size);
    label.setTextColor(style.color);
    label.setAlignment(style.align);
    // Clears what an earlier style left, since an outline or shadow is set below only if the new
    // style has one.
    label.removeEffects();
    if (style.outline > 0)
        label.setOutline(style.outlineColor, style.outline);
    if (style.shadow)
        label.setShadow(*style.shadow, style.shadowOffset);
    if (style.lineHeight > 0)
        label.setLineHeight(style.lineHeight);
}

void fitWidth(Node& label, float width)
{
    fitInto(label, {width, label.size().height});
}

void fitInto(Node& label, Size room)
{
    // A side that fits, or a limit of 0 or less, gives 1, so nothing is enlarged. A 200 by 40
    // label in a room of 150 by 20 gets the factors 0.75 and 0.5, and the smaller one scales both
    // sides.
    const auto factor = [](float size, float limit) { return size > limit && limit > 0 ? limit / size : 1; };
    label.setScale(std::min(factor(label.size().width, room.width), factor(label.size().height, room.height)));
}

void flash(const std::string& raw, Vec2 position)
{
    dispatchEvent(messages::ShowOnScreenTextMessage{position, raw});
}

} // namespace verdalune::display::ui::kit
