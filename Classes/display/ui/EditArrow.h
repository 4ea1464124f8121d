#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

/// The arrow that fills up over a building while a finger holds it.
class EditArrow : public Node
{
public:
    bool init();

    /// Shows the arrow, adds its frames one by one over the hold time, and hides it again.
    void go();
};

} // namespace verdalune::display::ui
