/*
 * Builds a column of buttons from the labels and routes each tap through `buttonHandler`, which
 * either asks for a second tap or runs the callback. Labels, callbacks, buttons and flags share
 * one index, counted from the top, and the lists may differ in length.
 */
#include "display/ui/widgets/PopupMenu.h"

#include "display/ui/Align.h"
#include "display/ui/kit/Text.h"
#include "display/ui/kit/Touches.h"
#include "display/ui/widgets/BlueButton.h"

namespace verdalune::display::ui {
namespace {

constexpr float kRowPitch = 50;
constexpr float kButtonMargins = 22;
constexpr float kArrowOverlap = 8;

} // namespace

PopupMenu::PopupMenu(std::vector<std::string> labels, std::vector<std::function<void()>> callbacks, float width,
                     bool arrowOnRight)
    : labels_(std::move(labels)), callbacks_(std::move(callbacks)), width_(width), arrowOnRight_(arrowOnRight)
{
}

bool PopupMenu::init()
{
    // Three labels give 3 * 50 + 10 = 160.
    const float height = static_cast<float>(labels_.size()) * kRowPitch + 10;
    const Node* plate = kit::plate(*this, "ui/popup_menu_back.png", {width_, height});
    addButtons();
    addArrow(*plate);
    return true;
}

void PopupMenu::setButtonEnable(const std::vector<bool>& flags)
{
    for (std::size_t i = 0; i < std::min(flags.size(), buttons_.size()); ++i)
        buttons_[i]->setGrayOut(!flags[i]);
}

void PopupMenu::addButtons()
{
    // Centres the column on the origin: three buttons stand at 50, 0 and -50.
    float y = static_cast<float>(labels_.size()) * kRowPitch / 2 - kRowPitch / 2;
    for (std::size_t i = 0; i < labels_.size(); ++i, y -= kRowPitch) {
        auto* button = buttons_.emplace_back(add<BlueButton>(kit::shaped(labels_[i])));
        button->setName("popup_menu_button_" + std::to_string(i));
        button->setPositionY(y);
        button->setWidth(width_ - kButtonMargins);
        // This check also keeps `buttonHandler` within `callbacks_`, as a button without an entry
        // there never calls it.
        if (i < callbacks_.size())
            button->setCallback([this, i] { buttonHandler(i); });
    }
}

void PopupMenu::addArrow(const Node& plate)
{
    Sprite* arrow = kit::sprite(*this, "ui/popup_menu_arrow.png");
    arrow->setFlippedX(arrowOnRight_);
    // The negative distance pushes the arrow 8 into the plate's edge, so no gap shows between
    // them.
    arrowOnRight_ ? Align::afterHor(&plate, arrow, -kArrowOverlap) : Align::beforeHor(&plate, arrow, -kArrowOverlap);
}

void PopupMenu::buttonHandler(std::size_t index)
{
    // It is the popup that is armed: while it is, any button acts at once.
    BlueButton& button = *buttons_[index];
    // A button beyond the end of the flags acts on the first tap.
    const bool needsSecondTap = index < needsConfirmation_.size() && needsConfirmation_[index];
    if (needsSecondTap && !kit::isArmed(*this)) {
        kit::arm(*this, kit::kNoPulse);
        kit::arm(button, kit::kGentlePulse);
        return kit::flash(kit::rawText("rainbow_consume_confirm_message"), kit::centreOf(button));
    }
    kit::disarm(*this);
    kit::disarm(button);
    // The callback is copied and run last because it may remove this popup, and nothing here may
    // touch a member after that.
    if (const auto callback = callbacks_[index])
        callback();
}

} // namespace verdalune::display::ui
