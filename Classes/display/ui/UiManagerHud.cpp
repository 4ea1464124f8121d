#include "display/ui/UiManager.h"
#include "display/ui/hud/ClanHud.h"

namespace verdalune::display::ui {

void UiManager::buildHud()
{
    clanHud_ = addHidden<ClanHud>(Row::CLAN_HUD);
}

} // namespace verdalune::display::ui
