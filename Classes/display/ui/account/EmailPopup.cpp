/*
 * Checks the rough shape of an address before the subclass asks for a code, and turns the outcome
 * into a message. A malformed or refused address leaves the popup open for another try. An
 * accepted one closes it after a delay.
 */
#include "display/ui/account/EmailPopup.h"

namespace verdalune::display::ui {
namespace {

constexpr float kSecondsToClose = 1;

} // namespace

EmailPopup::EmailPopup(const Layout& layout, std::string refusalId)
    : AccountPopup("enter_your_email", layout), refusalId_(std::move(refusalId))
{
    setName("email_popup");
}

bool EmailPopup::isEmailValid(const std::string& address)
{
    // Without an at sign the inner find gives npos, and a search from there finds nothing, so
    // "a.b" fails.
    return address.find('.', address.find('@')) != std::string::npos;
}

void EmailPopup::submit(const std::string& address)
{
    if (isEmailValid(address))
        requestCode(address, awaiting([this] { emailEntered(); }),
                    awaiting([this] { invalidEmail(/*isMalformed=*/false); }));
    else
        invalidEmail(/*isMalformed=*/true);
}

void EmailPopup::invalidEmail(bool isMalformed)
{
    showError(isMalformed ? "invalid_email" : refusalId_);
}

void EmailPopup::emailEntered()
{
    showSuccess("email_sent_successfully");
    runAction(act::after(kSecondsToClose, [this] { closeMenu(); }));
}

} // namespace verdalune::display::ui
