#include "display/ui/account/EnterMigrationEmail.h"

#include "net/ServerBridge.h"

namespace verdalune::display::ui {

EnterMigrationEmail::EnterMigrationEmail()
    : EmailPopup({.height = 250,
                  .titleY = 60,
                  .entryY = 22,
                  .outcomeY = -10,
                  .confirmY = -54,
                  .confirmKind = ButtonKind::WIDE},
                 "email_not_verified")
{
}

void EnterMigrationEmail::requestCode(const std::string& address, std::function<void()> onSent,
                                      std::function<void()> onRefused)
{
    net::ServerBridge::getInstance().getMigrationCode(address, std::move(onSent), std::move(onRefused));
}

} // namespace verdalune::display::ui
