#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

/// The notice that shows itself when the game restarts. It goes with the scene.
class ResetLoadingPopup : public Node, private EventListener
{
public:
    bool init();
};

} // namespace verdalune::display::ui
