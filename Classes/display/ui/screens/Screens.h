#pragma once

#include "display/ui/UiManager.h"

/// The families of screens. Each builds its menus in their rows and says what opens them.
namespace verdalune::display::ui::screens {

/// Adds a hidden menu that a message opens.
template <class T, class Message>
T* addOpenedBy(UiManager& ui, Row row)
{
    T* menu = ui.addHidden<T>(row);
    ui.addListener<Message>([menu] { menu->openMenu(); });
    return menu;
}

void addSharedPopups(UiManager& ui);
void addProductionScreens(UiManager& ui);
void addShopScreens(UiManager& ui);
void addQuestScreens(UiManager& ui);
void addAccountScreens(UiManager& ui);
void addMarketScreens(UiManager& ui);
void addClanScreens(UiManager& ui);
void addChatScreens(UiManager& ui);
void addSocialScreens(UiManager& ui);

} // namespace verdalune::display::ui::screens
