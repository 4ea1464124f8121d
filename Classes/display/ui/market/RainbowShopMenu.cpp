/*
 * Fills the shared package window with the rainbow packages of the catalogue. Opening it shows
 * what is already loaded and asks for a fresh list; SHOP_PACKAGES_LOADED then builds the tiles
 * again. Choosing a tile hands its sku to the platform's purchase flow.
 */
#include "display/ui/market/RainbowShopMenu.h"

#include "core/PlatformHelper.h"
#include "core/events/StoreEvents.h"
#include "data/GameData.h"
#include "display/ui/kit/Frame.h"
#include "display/ui/market/PackageTiles.h"

namespace verdalune::display::ui {

bool RainbowShopMenu::init()
{
    kit::Frame* frame = buildWindow("rainbow_shop_title");
    loadingLabel_ = kit::label(*frame, kit::text("loading"), kit::outlined(23).withOutline({132, 42, 0}, 2),
                               frame->area().centre());
    addListener<events::SHOP_PACKAGES_LOADED>([this] { buildTiles(); });
    return true;
}

void RainbowShopMenu::openMenu()
{
    Menu::openMenu();
    buildTiles();
    data::GameData::getInstance().loadShopPackages();
}

void RainbowShopMenu::buildTiles()
{
    const auto& packages = data::GameData::getInstance().getRainbowPackages();
    loadingLabel_->setVisible(packages.empty());
    removeTiles();
    for (const data::RainbowPackage& package : packages) {
        // Packages past the sixth are left out, in catalogue order.
        if (isFull())
            break;
        auto* tile = create<RainbowShopItem>(package.name, package.sku, nextPicture("ui/rainbow_shop_item_"),
                                             package.rainbowCount, toTomans(package.realMoneyPrice));
        // The callback holds a bare tile pointer; removeTiles drops the callback together with the
        // node, so neither is used without the other.
        addTile(tile, [tile] { PlatformHelper::beginPurchaseFlow(tile->getSku()); });
    }
}

} // namespace verdalune::display::ui
