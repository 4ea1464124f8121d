#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

namespace kit {
class MaterialCost;
}

/// Sells the locked piece of land that the player tapped. Whichever piece it is, the price is that of the farm's next
/// extension. It is open while it is visible.
class BuyExtentionMenu : public Node, private EventListener
{
public:
    bool init();

    void closeMenu();

private:
    void onOpenMenuMessage(int extensionId);
    /// False when no further extension has a price.
    bool setParams(int extensionId);
    void buy();

    std::vector<kit::MaterialCost*> costs_;
    Node* purchaseButton_ = nullptr;
    int extensionId_ = 0;
};

} // namespace verdalune::display::ui
