#pragma once

#include "display/ui/account/AccountPopup.h"

namespace verdalune::display::ui {

/// Asks for the farm's name. The first name is free and cannot be skipped. The dialog closes without waiting for the
/// server, and comes back if the name is refused.
class EnterNameDialog : public AccountPopup
{
public:
    EnterNameDialog();

    void openMenu() override;
    void nameError();

private:
    void submit(const std::string& name) override;
    void show();
};

} // namespace verdalune::display::ui
