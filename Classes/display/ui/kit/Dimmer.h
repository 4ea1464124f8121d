#pragma once

#include "display/ui/kit/Nodes.h"

namespace verdalune::display::ui::kit {

/// Darkens the whole screen. `parent` has the screen's coordinates. The shade counts as a cover of the screen.
Sprite* dimmer(Node& parent, int opacity);

/// Counts a node as a cover of the whole screen for as long as it lives and shows.
void coversScreen(Node& node);
/// Keeps a node out of sight while a cover shows somewhere in `layer`, a layer that is drawn below the node and would
/// otherwise leave it bright and touchable over its shade. Nothing else may hide the node.
void hideWhileCovered(Node& node, const Node& layer);

} // namespace verdalune::display::ui::kit
