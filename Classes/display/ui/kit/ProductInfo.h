#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui::kit {

/// Shows a product's info box above a cell for as long as a finger is on it. The cell is asked for its product at each
/// touch, and gives an empty id while it has none.
void showInfoWhileHeld(Node& cell, std::function<std::string()> productId);

} // namespace verdalune::display::ui::kit
