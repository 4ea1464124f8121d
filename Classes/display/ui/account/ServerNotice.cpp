/*
 * Lays out a fixed plate with one wrapped text, puts it in the middle of the screen and then takes
 * all touches. A subclass calls build() with its own text.
 */
#include "display/ui/account/ServerNotice.h"

#include "display/ui/kit/Text.h"

namespace verdalune::display::ui {
namespace {

constexpr Size kSize{485, 200};
constexpr Size kInnerSize{445, 160};
constexpr Size kHighlightSize{482, 119};
constexpr float kTextWidth = 390;

} // namespace

void ServerNotice::build(const std::string& textId, int lineBytes, float y)
{
    setBackground(kit::plate(*this, "ui/yes_no_back.png", kSize));
    kit::plate(*this, "ui/yes_no_inner.png", kInnerSize);
    kit::plate(*this, "ui/yes_no_highlight.png", kHighlightSize, {0, kSize.height / 2 - 5}, kit::kTop);
    // The limit counts bytes, not letters: where a letter takes two bytes in UTF-8, 80 bytes hold
    // about 40.
    const std::string text = kit::withoutLeadingBreak(kit::wrapped(kit::rawText(textId), lineBytes));
    kit::fitWidth(*kit::label(*this, text, kit::plain(23).withLineHeight(37), {0, y}), kTextWidth);
    setPosition(kit::screenCentre());
    takeAllTouches();
}

} // namespace verdalune::display::ui
