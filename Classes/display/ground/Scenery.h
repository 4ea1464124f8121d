#pragma once

#include "display/Shorthands.h"

namespace verdalune::display {

/// Draws the grass and the fixed decoration that every farm has. Gives the billboard, or null if the map has none.
Node* drawScenery(Node& layer);

} // namespace verdalune::display
