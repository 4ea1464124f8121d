#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

/// Counts down to the moment when the global market may be renewed for nothing. Until then a tap offers to skip the
/// wait; afterwards it renews the list.
class MarketRefreshButton : public Node
{
public:
    bool init();

    void updatePerSec();

private:
    Label* countdown_ = nullptr;
    Sprite* skipIcon_ = nullptr;
};

} // namespace verdalune::display::ui
