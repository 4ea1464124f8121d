/*
 * Lays out the popup that requests a migration code and passes the address to the server's
 * getMigrationCode, while EmailPopup checks the address, shows "email_not_verified" on a refusal
 * and closes after a success.
 */
#include "display/ui/account/EnterMigrationEmail.h"

#include "net/ServerBridge.h"

namespace verdalune::display::ui {

EnterMigrationEmail::EnterMigrationEmail()
    : EmailPopup({.height = 250,
                  .titleY = 50,
                  .entryY = 10,
                  .outcomeY = -35,
                  .confirmY = -80,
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
