#pragma once

#include "display/ui/account/AccountPopup.h"

namespace verdalune::display::ui {

/// Asks for an e-mail address and has the server send a code there. It closes a second after the server has agreed.
class EmailPopup : public AccountPopup
{
public:
    /// An at sign with a full stop somewhere after it; the server judges the rest.
    static bool isEmailValid(const std::string& address);

protected:
    /// `refusalId` is the text for an address that the server refuses.
    EmailPopup(const Layout& layout, std::string refusalId);

    virtual void requestCode(const std::string& address, std::function<void()> onSent,
                             std::function<void()> onRefused) = 0;

private:
    void submit(const std::string& address) override;
    void emailEntered();
    void invalidEmail(bool isMalformed);

    std::string refusalId_;
};

} // namespace verdalune::display::ui
