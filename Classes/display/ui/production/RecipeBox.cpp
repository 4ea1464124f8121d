/*
 * Fills the info box for a product, shows it and centres it over the icon; the shift onto the
 * screen comes last, measured from that place.
 */
#include "display/ui/production/RecipeBox.h"

#include "display/ui/Align.h"
#include "display/ui/kit/BuildingMenu.h"

namespace verdalune::display::ui {

void RecipeBox::showAbove(const Node& icon, const std::string& productId)
{
    constexpr float kGap = 10;
    setParams(productId, false);
    setVisible(true);
    Align::centerToCenterHor(&icon, this);
    Align::afterVer(&icon, this, kGap);
    moveBy(kit::offsetIntoScreen(cascadeBox()));
}

} // namespace verdalune::display::ui
