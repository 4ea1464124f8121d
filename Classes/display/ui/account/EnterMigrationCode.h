#pragma once

#include "display/ui/account/CodePopup.h"

namespace verdalune::display::ui {

/// Moves an existing farm onto this device and restarts the game on it.
class EnterMigrationCode : public CodePopup
{
private:
    void sendCode(const std::string& code, std::function<void()> onAccepted, std::function<void()> onRefused) override;
    void codeEntered() override;
    Menu* addEmailPopup() override;
};

} // namespace verdalune::display::ui
