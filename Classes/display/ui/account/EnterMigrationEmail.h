#pragma once

#include "display/ui/account/EmailPopup.h"

namespace verdalune::display::ui {

/// Has a migration code sent to the verified address of another farm.
class EnterMigrationEmail : public EmailPopup
{
public:
    EnterMigrationEmail();

private:
    void requestCode(const std::string& address, std::function<void()> onSent,
                     std::function<void()> onRefused) override;
};

} // namespace verdalune::display::ui
