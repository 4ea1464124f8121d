/*
 * Sends the code to the server's verifyEmail; an accepted one shows a success message and then
 * runs the owner's callback, while the popup itself stays open.
 */
#include "display/ui/account/EnterCodePopup.h"

#include "display/ui/account/EnterEmailPopup.h"
#include "net/ServerBridge.h"

namespace verdalune::display::ui {

void EnterCodePopup::sendCode(const std::string& code, std::function<void()> onAccepted,
                              std::function<void()> onRefused)
{
    net::ServerBridge::getInstance().verifyEmail(code, std::move(onAccepted), std::move(onRefused));
}

void EnterCodePopup::codeEntered()
{
    showSuccess("verified");
    onVerified_();
}

Menu* EnterCodePopup::addEmailPopup()
{
    return add<EnterEmailPopup>();
}

} // namespace verdalune::display::ui
