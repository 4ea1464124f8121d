#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

/// A package of rainbow with its price in tomans. The origin is the tile's top-left corner.
class RainbowShopItem : public Node
{
public:
    RainbowShopItem(const std::string& name, std::string sku, const std::string& picture, int rainbowCount, int price);

    const std::string& getSku() const { return sku_; }

private:
    std::string sku_;
};

/// A package of coins with its price in rainbow, in the same look.
class CoinShopItem : public Node
{
public:
    CoinShopItem(const std::string& name, const std::string& picture, int coinCount, int rainbowPrice);
};

/// The catalogue holds real-money prices in rials; players read tomans.
constexpr int toTomans(int rials)
{
    return rials / 10;
}

} // namespace verdalune::display::ui
