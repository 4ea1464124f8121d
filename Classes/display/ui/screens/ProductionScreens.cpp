/*
 * Creates the building menus, passes taps on buildings and animals to them, and adds the timer
 * layer. The menus come first because the handlers refer to them and the timers need their factory
 * menu. The timers are rebuilt once loading is done.
 */
#include "display/ui/UiManager.h"
#include "display/ui/production/BuildingMenus.h"
#include "display/ui/production/BuildingTimerLayer.h"
#include "display/ui/screens/Screens.h"

namespace verdalune::display::ui::screens {

void addProductionScreens(UiManager& ui)
{
    auto& menus = ui.keep<BuildingMenus>(ui);
    ui.addListener<events::BuildingClickedEvent>([&menus](const auto& tap) { menus.onBuildingClicked(tap); });
    ui.addListener<events::AnimalClickedEvent>([&menus](const auto& tap) { menus.onAnimalClicked(tap); });

    auto* timers = ui.add<BuildingTimerLayer>(Row::BUILDING_TIMERS, ui.ground(), menus.factoryMenu());
    ui.whenLoaded([timers] { timers->rebuild(); });
}

} // namespace verdalune::display::ui::screens
