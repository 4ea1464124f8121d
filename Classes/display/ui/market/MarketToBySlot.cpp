/*
 * Lays out one offer as a row of seller, product tile and price button, and refills it from a
 * market entry. `init` builds the parts once; `setParams` may then be called again for another
 * offer. A tap on the price sends a message with the seller's id, and the purchase itself is left
 * to that seller's market.
 */
#include "display/ui/market/MarketToBySlot.h"

#include "core/events/GroundEvents.h"
#include "display/ui/Align.h"
#include "display/ui/kit/Touches.h"
#include "display/ui/market/MarketSlot.h"
#include "display/ui/market/MarketWindow.h"
#include "display/ui/social/PlayerAvatar.h"

namespace verdalune::display::ui {
namespace {

constexpr float kSlotGap = 10;
constexpr float kPriceButtonGap = 15;
constexpr float kPriceButtonY = -12;
constexpr float kPriceLabelY = -2;
constexpr float kPriceButtonWidth = 136;
// Leaves 52 of the button's 136 units for the coin and the edges.
constexpr float kPriceRoom = 84;

} // namespace

bool MarketToBySlot::init()
{
    avatar_ = add<PlayerAvatar>(PlayerAvatar::TYPE::MARKET_SELLER_ROW);
    slot_ = add<MarketSlot>();
    Align::beforeHor(avatar_, slot_, kSlotGap);

    Node* priceButton = kit::group(*this);
    priceButton->setName("offer_price_button");
    priceLabel_ = market_window::addOrangeFace(*priceButton, kPriceButtonWidth, 30);
    priceLabel_->setPositionY(kPriceLabelY);
    kit::sprite(*priceButton, "ui/coin_icon_hud.png", {60, 15});
    // The tile is placed from the avatar and the button from the tile, so this chain must keep its
    // order.
    Align::beforeHor(slot_, priceButton, kPriceButtonGap);
    priceButton->setPositionY(kPriceButtonY);
    // The seller is read at the tap, so a refilled row opens the market of its present seller.
    kit::onTap(*priceButton, [this] { dispatchEvent(messages::OpenOtherPlayerMarketMenuMessage{sellerId_}); },
               {.scale = 0.95f});
    return true;
}

void MarketToBySlot::setParams(const records::GlobalMarketEntry& entry)
{
    const records::OwnMarketSlot& offer = entry.slot;
    sellerId_ = entry.playerId;
    // The tile is there to be looked at: the row gives it no tap, and the button works by seller,
    // not by slot id.
    slot_->setSlotId(0);
    slot_->goToShowProductState(offer.productId, offer.level, offer.count, offer.price);
    priceLabel_->setText(std::to_string(offer.price));
    kit::fitWidth(*priceLabel_, kPriceRoom);

    avatar_->setAvatar(entry.avatar);
    avatar_->setPlayerName(entry.nickname);
    avatar_->setLevel(entry.level);
}

Node& MarketToBySlot::avatar() const
{
    return *avatar_;
}

} // namespace verdalune::display::ui
