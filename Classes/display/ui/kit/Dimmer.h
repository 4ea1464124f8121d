#pragma once

#include "display/ui/kit/Nodes.h"

namespace verdalune::display::ui::kit {

/// Darkens the whole screen. `parent` has the screen's coordinates.
inline Sprite* dimmer(Node& parent, int opacity)
{
    Sprite* shade = plate(parent, "ui/black_pixel.png", {screenWidth() + 10, screenCentre().y * 2}, screenCentre());
    shade->setOpacity(opacity);
    return shade;
}

} // namespace verdalune::display::ui::kit
