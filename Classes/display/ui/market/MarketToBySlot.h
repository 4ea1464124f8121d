#pragma once

#include "display/Shorthands.h"
#include "gameplay/MarketRecords.h"

namespace verdalune::display::ui {

class MarketSlot;
class PlayerAvatar;

/// One offer of the global market: the seller about the origin, and to the left the product and its price, which is a
/// button to the seller's market.
class MarketToBySlot : public Node
{
public:
    bool init();

    void setParams(const records::GlobalMarketEntry& entry);
    std::int64_t getPlayerId() const { return sellerId_; }
    /// The row leaves taps on the seller to its menu.
    Node& avatar() const;

private:
    MarketSlot* slot_ = nullptr;
    PlayerAvatar* avatar_ = nullptr;
    Label* priceLabel_ = nullptr;
    std::int64_t sellerId_ = 0;
};

} // namespace verdalune::display::ui
