#pragma once

#include "display/ui/market/PackageShop.h"

namespace verdalune::display::ui {

/// Sells rainbow for real money. It only names the package to the store; the shell sees the purchase through.
class RainbowShopMenu : public PackageShop, private EventListener
{
public:
    bool init();

    void openMenu() override;

private:
    void buildTiles();

    Label* loadingLabel_ = nullptr;
};

} // namespace verdalune::display::ui
