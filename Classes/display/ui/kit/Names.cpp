/*
 * Fits names of any length on one line: line breaks become spaces, a name too wide even at the
 * smallest legible size is cut, and fitWidth shrinks the rest. Cutting works on decoded letters,
 * so it cannot split a UTF-8 sequence.
 */
#include "display/ui/kit/Names.h"

#include "engine/text/Utf8.h"

#include <algorithm>

namespace verdalune::display::ui::kit {
namespace {

constexpr float kSmallestLegibleSize = 15;

/// Leaves the label with the longest beginning of the letters that fits together with an ellipsis.
void cutToWidth(SystemLabel& label, std::u32string_view letters, float width)
{
    const auto fits = [&](std::size_t count) {
        label.setText(engine::encodeUtf8(letters.substr(0, count)) + "…");
        return label.size().width <= width;
    };
    std::size_t fitting = 0;
    // The whole name is known to be too wide. If 6 of 10 letters fit, the search tries 5, 7 and 6,
    // then stops.
    for (std::size_t tooMany = letters.size(); tooMany - fitting > 1;) {
        const std::size_t count = (fitting + tooMany) / 2;
        (fits(count) ? fitting : tooMany) = count;
    }
    // The last trial may have been too long, so the best count is set again; at 0 only the
    // ellipsis remains.
    fits(fitting);
}

} // namespace

void showName(SystemLabel& label, const std::string& name, float width)
{
    std::u32string letters = engine::decodeUtf8(name);
    std::ranges::replace(letters, U'\n', U' ');
    label.setText(engine::encodeUtf8(letters));

    // At font size 30 and width 100, a text may measure 200, since halving it gives size 15.
    const float widestLegible = width * std::max(1.f, label.fontSize() / kSmallestLegibleSize);
    if (label.size().width > widestLegible)
        cutToWidth(label, letters, widestLegible);
    fitWidth(label, width);
}

SystemLabel* nameLabel(Node& parent, const std::string& name, const TextStyle& style, Vec2 position, float width)
{
    SystemLabel* label = playerLabel(parent, "", style, position, kRight);
    showName(*label, name, width);
    return label;
}

} // namespace verdalune::display::ui::kit
