/*
 * Sets up the player's own market, the stall of another player, the two currency shops, the
 * special offer and the purchase status. The menus are built once and hidden, then opened by
 * building taps, messages or HUD actions. The stall is the one that changes its parent, following
 * the player between the farm and a visit.
 */
#include "core/events/GroundEvents.h"
#include "core/events/MenuMessages.h"
#include "data/GameData.h"
#include "display/events/BuildingEvents.h"
#include "display/ui/UiManager.h"
#include "display/ui/kit/Text.h"
#include "display/ui/market/CoinShopWithRainbowMenu.h"
#include "display/ui/market/MarketMenu.h"
#include "display/ui/market/MarketProductSelectMenu.h"
#include "display/ui/market/OtherPlayerMarketMenu.h"
#include "display/ui/market/PurchaseStatus.h"
#include "display/ui/market/RainbowShopMenu.h"
#include "display/ui/market/SpecialOfferPopup.h"
#include "display/ui/screens/Screens.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui::screens {
namespace {

using gameplay::WorldState;

constexpr int kInFront = 1;

void addOwnMarket(UiManager& ui)
{
    auto* market = ui.addHidden<MarketMenu>(Row::MARKET_MENUS);
    // The flag lives inside the handler, which has to be mutable to clear it.
    ui.onBuildingTap(gameplay::kMarketItem, [market, isRefreshPending = true](const auto& tap) mutable {
        WorldState& world = WorldState::getInstance();
        // The exchange yields true for the first tap and false from then on, so the global market
        // is refreshed once. This comes before the level test, so a first tap below the minimum
        // level uses up the refresh too.
        if (std::exchange(isRefreshPending, false))
            world.refreshGlobalMarket();
        const int minLevel = data::GameData::getInstance().getMarketData().minLevel;
        if (world.getLevel() < minLevel)
            kit::flash(kit::rawText("market_is_not_unlocked", minLevel), tap.menuPosition);
        else
            market->openMenu();
    });

    addOpenedBy<MarketProductSelectMenu, messages::OPEN_MARKET_PRODUCT_SELECT_MENU>(ui, Row::MARKET_MENUS);
}

void addOtherPlayersMarket(UiManager& ui)
{
    auto* stall = ui.addHidden<OtherPlayerMarketMenu>(Row::MARKET_MENUS);
    // The player's id is set first, so that the menu opens for the right stall.
    ui.addListener<messages::OpenOtherPlayerMarketMenuMessage>([stall](const auto& message) {
        stall->setParams(message.playerId);
        stall->openMenu();
    });

    // It goes along on a visit, where the root layer is hidden.
    ui.onScreenEntered([&ui, stall](UiManager::SCREEN_STATE screen) {
        // Other screens leave the stall under its present parent. Coming home puts it back in its
        // row, where it can be opened on the farm again.
        if (screen == UiManager::SCREEN_STATE::VISITING_PLAYER)
            stall->moveToParent(ui.visitLayer(), kInFront);
        else if (screen == UiManager::SCREEN_STATE::OWN_FARM)
            ui.place(*stall, Row::MARKET_MENUS);
    });
}

void addCurrencyShops(UiManager& ui)
{
    auto* rainbowShop = ui.addHidden<RainbowShopMenu>(Row::RAINBOW_SHOP_MENU);
    rainbowShop->setName("rainbow_shop_menu");
    auto* coinShop =
        addOpenedBy<CoinShopWithRainbowMenu, messages::OPEN_COIN_SHOP_WITH_RAINBOW_MENU>(ui, Row::COIN_SHOP_MENU);
    ui.addListener<messages::OPEN_RAINBOW_SHOP_MENU>([rainbowShop, coinShop] {
        coinShop->closeMenu(); // It can lead here, and would cover the rainbow shop entirely.
        rainbowShop->openMenu();
    });
}

void addSpecialOffer(UiManager& ui)
{
    auto* popup = ui.addHidden<SpecialOfferPopup>(Row::SPECIAL_OFFER_POPUP);
    ui.hudActions().openSpecialOffer = [popup] { popup->openMenu(); };
    // The offer is looked up once loading is done. The pointer is null when there is no current
    // offer, and the popup then gets no parameters.
    ui.whenLoaded([popup] {
        if (const data::SpecialOfferPackage* offer = WorldState::getInstance().getCurrentSpecialOfferPackage())
            popup->setParameters(*offer);
    });
}

} // namespace

void addMarketScreens(UiManager& ui)
{
    addOwnMarket(ui);
    addOtherPlayersMarket(ui);
    addCurrencyShops(ui);
    addSpecialOffer(ui);
    ui.add<PurchaseStatus>(Row::PURCHASE_STATUS);
}

} // namespace verdalune::display::ui::screens
