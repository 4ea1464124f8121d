#include "display/ui/UiManager.h"
#include "display/ui/screens/Screens.h"

namespace verdalune::display::ui::screens {

void addShopScreens(UiManager&) {}

} // namespace verdalune::display::ui::screens
