/*
 * Supplies the steps that CodePopup needs to move a farm. The code goes to the server's migrate
 * call along with this device's UDID. An accepted code shows no message but dispatches
 * RESTART_GAME, so that the game starts afresh.
 */
#include "display/ui/account/EnterMigrationCode.h"

#include "core/PlatformHelper.h"
#include "core/events/LifecycleEvents.h"
#include "display/ui/account/EnterMigrationEmail.h"
#include "net/ServerBridge.h"

namespace verdalune::display::ui {

void EnterMigrationCode::sendCode(const std::string& code, std::function<void()> onAccepted,
                                  std::function<void()> onRefused)
{
    constexpr int kMarketType = 1;
    net::ServerBridge::getInstance().migrate(code, kMarketType, PlatformHelper::getUDID(), std::move(onAccepted),
                                             std::move(onRefused));
}

void EnterMigrationCode::codeEntered()
{
    dispatchEvent(messages::RESTART_GAME{});
}

Menu* EnterMigrationCode::addEmailPopup()
{
    return add<EnterMigrationEmail>();
}

} // namespace verdalune::display::ui
