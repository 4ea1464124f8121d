#pragma once

#include "display/ui/account/AccountPopup.h"

namespace verdalune::display::ui {

/// Asks, in the middle of the screen, for a code that came by e-mail. Its second button leads to the popup that has
/// such a code sent. It stays open whatever the answer.
class CodePopup : public AccountPopup
{
protected:
    CodePopup();

    virtual void sendCode(const std::string& code, std::function<void()> onAccepted,
                          std::function<void()> onRefused) = 0;
    virtual void codeEntered() = 0;
    virtual Menu* addEmailPopup() = 0;

private:
    void submit(const std::string& code) override;
    void invalidCode() { showError("invalid_code"); }
};

} // namespace verdalune::display::ui
