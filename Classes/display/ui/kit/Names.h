#pragma once

#include "display/ui/kit/Text.h"

/// Names that players gave themselves or their clans, which may be of any length.
namespace verdalune::display::ui::kit {

/// Shows an unshaped name on one line no wider than `width`. The label shrinks for as long as it stays legible; what
/// still does not fit gives way to an ellipsis.
void showName(SystemLabel& label, const std::string& name, float width);

/// A label that shows a name so, and ends on the right at `position`.
SystemLabel* nameLabel(Node& parent, const std::string& name, const TextStyle& style, Vec2 position, float width);

} // namespace verdalune::display::ui::kit
