#pragma once

#include "core/events/MarketEvents.h"
#include "display/Menu.h"

namespace verdalune::display::ui {

class MarketRefreshButton;
class MarketSlot;
class MarketToBySlot;

namespace kit {
class RowPopup;
}

/// The menu of the market building. The sell tab is the player's own stall, where slots are bought, filled, collected
/// and hurried; the buy tab lists other players' offers.
class MarketMenu : public Menu, private EventListener
{
public:
    bool init();

    void openMenu() override;

private:
    Node* buildSellTab();
    Node* buildBuyTab();
    void iconTransition();

    void onGameLoaded();
    void onOwnMarketChanged();
    void onGlobalMarketChanged();

    void onTileTouched(MarketSlot& tile);
    void claimCoins(const MarketSlot& tile);
    void buySlot(const MarketSlot& tile);
    void skipCoolDown(const MarketSlot& tile);
    void onProductSeleteToSell(const events::productSelectedForMarket& offer);
    void showSellerPopup(const MarketToBySlot& row);

    std::vector<MarketSlot*> tiles_; ///< Tile i stands for the i-th own slot.
    MarketSlot* selectedTile_ = nullptr;
    ScrollView* offers_ = nullptr;
    MarketRefreshButton* refreshButton_ = nullptr;
    kit::RowPopup* popup_ = nullptr;
};

} // namespace verdalune::display::ui
