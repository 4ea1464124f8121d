/*
 * Fills a shop window with tiles for the coin packages, in their order, until the window is full.
 * A tap on a tile only asks; a yes leads to buy(), which checks that the purchase is allowed
 * before making it.
 */
#include "display/ui/market/CoinShopWithRainbowMenu.h"

#include "core/events/ViewMessages.h"
#include "data/GameData.h"
#include "display/ui/kit/Resources.h"
#include "display/ui/kit/Text.h"
#include "display/ui/market/PackageTiles.h"
#include "gameplay/Gameplay.h"
#include "gameplay/MechanicCheck.h"

namespace verdalune::display::ui {
namespace {

void buy(int packageId, Vec2 origin)
{
    if (!kit::allowedOrOfferRainbow(gameplay::MechanicCheck::getInstance().checkBuyCoinPackageWithRainbow(packageId)))
        return;
    // Made after the check and before the purchase, and alive until the function returns, so that
    // it spans the purchase.
    const kit::ResourceFlow flow{origin};
    gameplay::Gameplay::getInstance().buyCoinPackageWithRainbow(packageId);
}

void askToBuy(const data::CoinPackageWithRainbow& package, Vec2 origin)
{
    dispatchEvent(messages::ShowYesNoDialogMessage{
        kit::rawText("buy_coin_with_rainbow_message", package.rainbowPrice, package.coinQuantity),
        [id = package.id, origin] { buy(id, origin); }, [] {}});
}

} // namespace

bool CoinShopWithRainbowMenu::init()
{
    buildWindow("coin_shop_title");
    for (const data::CoinPackageWithRainbow& package : data::GameData::getInstance().getCoinPackagesWithRainbow()) {
        if (isFull())
            break;
        auto* tile = create<CoinShopItem>(package.name, nextPicture("ui/coin_shop_item_"), package.coinQuantity,
                                          package.rainbowPrice);
        // The package is copied into the action, since the tap comes after the loop; the tile's
        // centre is read at the tap.
        addTile(tile, [tile, package] { askToBuy(package, kit::centreOf(*tile)); });
    }
    return true;
}

} // namespace verdalune::display::ui
