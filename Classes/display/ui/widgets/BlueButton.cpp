/*
 * Stacks a blue and a grey plate of equal size and shows one of them; which one is visible is the
 * button's only record of being grey. `init` creates the plates, so sizes, texts and greyness can
 * be set only after it. Text takes precedence over an arrow, and with neither the plate stays
 * blank.
 */
#include "display/ui/widgets/BlueButton.h"

#include "NolvAssert.h"
#include "display/ui/kit/Text.h"
#include "display/ui/kit/Touches.h"

namespace verdalune::display::ui {
namespace {

constexpr float kHeight = 38;
constexpr float kWidthPerTextWidth = 1.3f;

/// A callback may replace itself or remove the button.
void callCopy(std::function<void()> callback) // NOLINT(performance-unnecessary-value-param)
{
    if (callback)
        callback();
}

} // namespace

bool BlueButton::init()
{
    normalPlate_ = kit::plate(*this, "ui/blue_button.png", {kHeight, kHeight});
    greyPlate_ = kit::plate(*this, "ui/blue_button_grayout.png", {kHeight, kHeight});
    setGrayOut(false);

    if (!text_.empty()) {
        label_ = kit::label(*this, text_, kit::plain(20, colors::kWhite).withShadow(colors::kBlack, {-1, -1}));
        fitText();
    } else if (iconType_ != ICON_TYPE::NO_ICON) {
        addArrow();
    }

    kit::onTap(*this, [this] { callCopy(callback_); },
               {.scale = 0.95f,
                .greys = false,
                .when = [this] { return !isGrayOut(); },
                .onPressed = [this] { callCopy(touchBeganCallback_); }});
    return true;
}

// Both plates are resized so that a change of greyness never changes the size. The label is fitted
// to 8 less than the plate.
void BlueButton::setWidth(float width)
{
    normalPlate_->setSize({width, kHeight});
    greyPlate_->setSize({width, kHeight});
    if (label_)
        kit::fitWidth(*label_, width - 8);
}

void BlueButton::setText(const std::string& text, bool resize)
{
    if (!label_)
        return nolv_assert("this is not a text button");
    label_->setText(text);
    // Without `resize` the plate keeps its width and the new text is fitted to it.
    resize ? fitText() : setWidth(normalPlate_->size().width);
}

void BlueButton::setGrayOut(bool grey)
{
    normalPlate_->setVisible(!grey);
    greyPlate_->setVisible(grey);
}

bool BlueButton::isGrayOut() const
{
    return greyPlate_->isVisible();
}

void BlueButton::addArrow()
{
    // The left arrow is the right one mirrored by a scale of -1 and moved to x = -2.
    const float direction = iconType_ == ICON_TYPE::ARROW_LEFT ? -1 : 1;
    kit::sprite(*this, "ui/arrow_right.png", {2 * direction, 1})->setScaleX(direction);
}

void BlueButton::fitText()
{
    // Text 100 wide gives a plate of 130, which leaves 122 for the label.
    setWidth(kWidthPerTextWidth * label_->size().width);
}

} // namespace verdalune::display::ui
