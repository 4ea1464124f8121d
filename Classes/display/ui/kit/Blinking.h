#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui::kit {

/// Dims and brightens for ever, to draw the eye.
inline engine::Action blinking()
{
    return act::forever(act::sequence({act::fadeTo(0.5f, 100), act::fadeTo(0.5f, 255)}));
}

} // namespace verdalune::display::ui::kit
