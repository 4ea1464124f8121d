/*
 * Builds a small window with a text field and an OK button, and turns the typed line into a
 * donation request. The parts are placed around the window's middle. The back plate is handed to
 * the base class last, which needs it to scale the window. A tap on OK runs send(), which closes
 * the window once it has passed the request on.
 */
#include "display/ui/clan/chat/DonationMessagePopup.h"

#include "display/ui/kit/Fields.h"
#include "display/ui/kit/Frame.h"
#include "display/ui/kit/Touches.h"
#include "gameplay/Gameplay.h"

namespace verdalune::display::ui {
namespace {

constexpr Size kBackSize{485, 250};
constexpr Vec2 kCloseButtonCorner{kBackSize.width / 2 - 10, kBackSize.height / 2 - 10};
constexpr Vec2 kTitlePosition{0, 50};
constexpr Size kEditBoxSize{380, 40};
constexpr Vec2 kEditBoxPosition{0, 10};
constexpr Vec2 kOkButtonPosition{0, -64}; ///< lower, it would hide the bottom of the frame
constexpr Vec2 kOkLabelOffset{0, -5};
constexpr std::size_t kLongestMessage = 50;

} // namespace

bool DonationMessagePopup::init()
{
    Node* back = kit::plate(*this, "ui/donation_message_popup_menu_back.png", kBackSize);
    kit::plate(*this, kit::pictures::kHighlight, {465, 150}, {0, 40})->setOpacity(30);
    kit::button(
        *this, kit::pictures::kClose, kCloseButtonCorner, [this] { cancel(); }, kit::kTopRight)
        ->setName("close_button");
    kit::label(*this, kit::text("donation_message_popup_request_title"), kit::outlined(22, 2), kTitlePosition);

    editBox_ = kit::textField(*this, kEditBoxSize, kEditBoxPosition);
    editBox_->setName("donation_message_field");
    editBox_->setMaxLength(kLongestMessage);

    Node* ok = kit::plate(*this, "ui/big_orange_btn.png", {180, 75}, kOkButtonPosition);
    ok->setName("donation_message_ok_button");
    kit::caption(*ok, kit::text("ok_button_label"), kit::outlined(35, 1).withShadow(colors::kBlack, {0, 1}),
                 kOkLabelOffset);
    // The window can still be seen while it shrinks away, so a tap counts only as long as the menu
    // is active.
    kit::onTap(*ok, [this] { send(); }, {.scale = 1, .when = [this] { return isActive(); }});

    standOn(back);
    return true;
}

void DonationMessagePopup::send()
{
    kit::playClick();
    // A text of size 0 or 1 is not sent and the window stays open; 2 is the smallest size that
    // goes out.
    if (editBox_->text().size() <= 1)
        return;
    gameplay::Gameplay::getInstance().sendDonationRequest(editBox_->text());
    closeMenu();
}

} // namespace verdalune::display::ui
