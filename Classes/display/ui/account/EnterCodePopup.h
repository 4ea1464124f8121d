/*
 * Declares the code popup that verifies an address and holds the callback to run on success.
 */
#pragma once

#include "display/ui/account/CodePopup.h"

namespace verdalune::display::ui {

/// Verifies the player's address.
class EnterCodePopup : public CodePopup
{
public:
    explicit EnterCodePopup(std::function<void()> onVerified) : onVerified_(std::move(onVerified)) {}

private:
    void sendCode(const std::string& code, std::function<void()> onAccepted, std::function<void()> onRefused) override;
    void codeEntered() override;
    Menu* addEmailPopup() override;

    // Must hold a callable, since codeEntered invokes it without a check.
    std::function<void()> onVerified_;
};

} // namespace verdalune::display::ui
