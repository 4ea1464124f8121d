/*
 * Builds the storage, specialty, mine, skip, land and shop menus once, hidden. Storage, silo and
 * mine open on a tap on their building, the specialty menu through a HUD action, and the skip
 * popup on a message that brings its offer.
 */
#include "display/ui/UiManager.h"
#include "display/ui/production/BuyExtentionMenu.h"
#include "display/ui/production/MineMenu.h"
#include "display/ui/production/ShopMenu.h"
#include "display/ui/production/SkipPopup.h"
#include "display/ui/production/SpecialtyMenu.h"
#include "display/ui/production/StorageMenu.h"
#include "display/ui/screens/Screens.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui::screens {
namespace {

// Called once for each kind of store. The two menus share a row but are separate instances, each
// fixed to its type when it is created.
void addStoreMenu(UiManager& ui, StorageMenu::MENU_TYPE type, const std::string& building)
{
    auto* menu = ui.addHidden<StorageMenu>(Row::STORAGE_MENUS, type);
    ui.onBuildingTap(building, [menu](const auto&) { menu->openMenu(); });
}

void addSpecialtyMenu(UiManager& ui)
{
    auto* menu = ui.addHidden<SpecialtyMenu>(Row::SPECIALTY_MENU);
    ui.hudActions().openSpecialty = [menu] { menu->openMenu(); };
}

void addMineMenu(UiManager& ui)
{
    auto* menu = ui.addHidden<MineMenu>(Row::MINE_MENU);
    ui.onBuildingTap(records::kMineItem, [menu](const auto&) {
        // While finished output is waiting, a tap on the mine does not bring up the menu.
        if (!gameplay::WorldState::getInstance().doesMineHaveReadyOutput())
            menu->setVisible(true);
    });
}

void addSkipPopup(UiManager& ui)
{
    auto* popup = ui.addHidden<SkipPopup>(Row::SKIP_POPUP);
    ui.addListener<messages::OPEN_SKIP_POPUP>([popup](const auto& offer) {
        // The offer is set before opening, so the popup does not appear with the previous one.
        popup->setParameter(offer);
        popup->openMenu();
    });
}

} // namespace

void addShopScreens(UiManager& ui)
{
    addStoreMenu(ui, StorageMenu::MENU_TYPE::STORAGE, records::kStorageItem);
    addStoreMenu(ui, StorageMenu::MENU_TYPE::SILO, records::kSiloItem);
    addSpecialtyMenu(ui);
    addMineMenu(ui);
    addSkipPopup(ui);
    // These two open on their own messages.
    ui.addHidden<BuyExtentionMenu>(Row::LAND_MENU);
    ui.addHidden<ShopMenu>(Row::SHOP_MENU);
}

} // namespace verdalune::display::ui::screens
