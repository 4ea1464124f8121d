/*
 * Lays out the popup for the address to be verified and passes that address to the server's
 * setEmail. EmailPopup does the rest: it calls requestCode only for a well-formed address, shows
 * "repetitive_email" if the server refuses, and closes after a success.
 */
#include "display/ui/account/EnterEmailPopup.h"

#include "display/ui/kit/Text.h"
#include "net/ServerBridge.h"

namespace verdalune::display::ui {

EnterEmailPopup::EnterEmailPopup()
    : EmailPopup({.height = 250,
                  .titleY = 50,
                  .entryY = 10,
                  // between the field and the explanation, which it would otherwise cover
                  .outcomeY = -18,
                  .confirmY = -110,
                  .confirmKind = ButtonKind::SMALL},
                 "repetitive_email")
{
    kit::label(*this, kit::text("enter_email_text"), kit::plain(18), {0, -40});
}

void EnterEmailPopup::requestCode(const std::string& address, std::function<void()> onSent,
                                  std::function<void()> onRefused)
{
    net::ServerBridge::getInstance().setEmail(address, std::move(onSent), std::move(onRefused));
}

} // namespace verdalune::display::ui
