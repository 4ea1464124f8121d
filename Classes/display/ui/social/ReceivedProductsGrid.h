#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

class ReceivedProductsMenuSlot;

/// Every place that the store of received products can have: one for each unit in it, then the empty ones, the next
/// one to buy and the locked rest. It follows the store. Holding a product shows its info box.
class ReceivedProductsGrid : public Node, private EventListener
{
public:
    explicit ReceivedProductsGrid(const Rect& area);

private:
    void addSlot(Node& parent);
    void refill();

    std::vector<ReceivedProductsMenuSlot*> slots_;
};

} // namespace verdalune::display::ui
