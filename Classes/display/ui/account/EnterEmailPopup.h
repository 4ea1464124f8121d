#pragma once

#include "display/ui/account/EmailPopup.h"

namespace verdalune::display::ui {

/// Gives the farm the address that is to be verified.
class EnterEmailPopup : public EmailPopup
{
public:
    EnterEmailPopup();

private:
    void requestCode(const std::string& address, std::function<void()> onSent,
                     std::function<void()> onRefused) override;
};

} // namespace verdalune::display::ui
