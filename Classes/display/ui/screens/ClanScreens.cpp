#include "display/ui/UiManager.h"
#include "display/ui/screens/Screens.h"

namespace verdalune::display::ui::screens {

void addClanScreens(UiManager&) {}

} // namespace verdalune::display::ui::screens
