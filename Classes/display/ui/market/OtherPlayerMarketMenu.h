#pragma once

#include "display/Menu.h"
#include "gameplay/MarketRecords.h"

namespace verdalune::display::ui {

class MarketSlot;

/// Another player's stall, loaded anew each time. A purchase is made on the server first and then shown.
class OtherPlayerMarketMenu : public Menu
{
public:
    bool init();

    /// Asks the server for that player's slots.
    void setParams(std::int64_t playerId);
    /// Makes any answer that is still on its way void.
    void closeMenu() override;

private:
    void showSlots(const std::vector<records::OwnMarketSlot>& slots);
    void startBuyFlow(const MarketSlot& tile);
    void finishBuyFlow();

    std::vector<MarketSlot*> tiles_;
    std::int64_t playerId_ = 0;
    int requestNumber_ = 0; ///< Counts the closings.
    bool isBuying_ = false;
};

} // namespace verdalune::display::ui
