#include "core/events/MenuMessages.h"
#include "display/ui/UiManager.h"
#include "display/ui/clan/chat/ClanChatMenu.h"
#include "display/ui/clan/chat/DonationMessagePopup.h"
#include "display/ui/clan/chat/DonationProductSelectMenu.h"
#include "display/ui/kit/Dimmer.h"
#include "display/ui/screens/Screens.h"

namespace verdalune::display::ui::screens {

void addChatScreens(UiManager& ui)
{
    // Its handle stands over the root layer, so the shade of a popup or the credits there would leave it bright.
    kit::hideWhileCovered(*ui.add<ClanChatMenu>(Row::CLAN_CHAT_MENU), *ui.getUiLayer());

    auto* productMenu = ui.addHidden<DonationProductSelectMenu>(Row::DONATION_PRODUCT_SELECT_MENU);
    ui.addListener<messages::OPEN_DONATION_PRODUCT_SELECT_MENU>([productMenu](const auto& message) {
        productMenu->openMenu();
        productMenu->setReceiverPlayerID(message.receiverPlayerId);
    });

    addOpenedBy<DonationMessagePopup, messages::OPEN_DONATION_MESSAGE_POPUP>(ui, Row::DONATION_MESSAGE_POPUP);
}

} // namespace verdalune::display::ui::screens
