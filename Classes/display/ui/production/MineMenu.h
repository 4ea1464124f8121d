#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

/// The mine's plans, side by side. It is opened by making it visible, and goes when a plan is done, because the
/// output is collected at the mine itself.
class MineMenu : public Node, private EventListener
{
public:
    bool init();

    void closeMeun() { setVisible(false); }
};

} // namespace verdalune::display::ui
