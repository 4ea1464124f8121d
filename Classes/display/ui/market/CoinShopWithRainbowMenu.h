#pragma once

#include "display/ui/market/PackageShop.h"

namespace verdalune::display::ui {

/// Sells coins for rainbow, after asking.
class CoinShopWithRainbowMenu : public PackageShop
{
public:
    bool init();
};

} // namespace verdalune::display::ui
