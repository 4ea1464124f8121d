#pragma once

namespace verdalune::display::ui {
class UiManager;
}

/// The families of screens. Each builds its menus in their rows and says what opens them.
namespace verdalune::display::ui::screens {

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
