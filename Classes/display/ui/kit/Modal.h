#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui::kit {

/// For a panel that is no `Menu`: while it is shown it swallows every touch that its controls leave, and one that
/// lands outside `area` calls `onOutside`.
void takeTouchesWhileShown(Node& panel, const Node& area, std::function<void()> onOutside);

} // namespace verdalune::display::ui::kit
