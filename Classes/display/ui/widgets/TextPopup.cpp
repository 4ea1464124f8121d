/*
 * Puts a line of text on a plate and resizes the plate with each new text.
 */
#include "display/ui/widgets/TextPopup.h"

#include "display/ui/kit/Text.h"

namespace verdalune::display::ui {
namespace {

constexpr Size kEmptySize{68, 66};
constexpr float kMargins = 30;

} // namespace

bool TextPopup::init()
{
    plate_ = kit::plate(*this, "ui/quest_slot_inactive.png", kEmptySize);
    label_ = kit::label(*this, "", kit::outlined(20));
    return true;
}

void TextPopup::setText(const std::string& text)
{
    label_->setText(kit::shaped(text));
    // Measured after the label has its new text: a label 100 wide gives a plate 130 wide, and the
    // height stays 66.
    plate_->setSize({label_->size().width + kMargins, kEmptySize.height});
}

} // namespace verdalune::display::ui
