/*
 * Wraps the message at a fixed width and sizes the plate from the height that results.
 */
#include "display/ui/social/SocialMenuMessageSlot.h"

#include "display/ui/kit/Text.h"

namespace verdalune::display::ui {
namespace {

constexpr float kWidth = 600;
constexpr float kTextWidth = 560;
constexpr float kPadding = 10;
constexpr kit::TextStyle kStyle = kit::plain(23, {36, 35, 30}).alignedRight();

} // namespace

SocialMenuMessageSlot::SocialMenuMessageSlot(const std::string& text)
{
    SystemLabel* label = kit::playerLabel(*this, text, kStyle);
    label->setWrapWidth(kTextWidth);
    // Read only after the wrap width is set: text 58 high gives 78. The plate is added last, so it
    // needs depth -1.
    height_ = label->size().height + 2 * kPadding;
    kit::plate(*this, "ui/quest_slot_inactive.png", {kWidth, height_})->setZOrder(-1);
}

} // namespace verdalune::display::ui
