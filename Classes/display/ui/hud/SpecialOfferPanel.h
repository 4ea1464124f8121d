#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

/// Counts down the time left of the special offer, and goes when that is over or bought. Its origin is its right end.
class SpecialOfferPanel : public Node, private EventListener
{
public:
    explicit SpecialOfferPanel(std::function<void()> onPress);

    /// Shows the world state's offer, or hides if it has none.
    void refresh();

private:
    bool tick();

    Label* countdown_;
};

} // namespace verdalune::display::ui
