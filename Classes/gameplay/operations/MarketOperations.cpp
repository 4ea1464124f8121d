/*
 * Runs the player's own market slots, from offer through sale to cooldown, and purchases from
 * other players' offers. Operations on an own slot take a copy with ownSlot(), change the world's
 * balances and write the slot back with store(), so no pointer into the world is held in between.
 * Local changes come first and the server is told afterwards, except when buying or refreshing,
 * where the answer brings the new offers or releases the goods.
 */
#include "gameplay/operations/OperationFrame.h"

namespace verdalune::gameplay {

using namespace rules;

namespace {

/// A copy of the slot, which stays good while listeners run. An unknown id asserts.
std::optional<OwnMarketSlot> ownSlot(std::int64_t slotId)
{
    const OwnMarketSlot* slot = world().getMarketSlotForModifaction(slotId);
    return slot ? std::optional(*slot) : std::nullopt;
}

// Looks the slot up again by its id instead of keeping a pointer, and replaces the whole record.
// Fields the caller left out therefore fall back to their defaults.
void store(const OwnMarketSlot& changed)
{
    if (OwnMarketSlot* slot = world().getMarketSlotForModifaction(changed.slotId))
        *slot = changed;
}

} // namespace

bool Gameplay::putProductToMarket(std::int64_t slotId, const std::string& productId, int count, int price, int level,
                                  bool fromReceived)
{
    expectValid(checks().checkPutProductToMarket(slotId, productId, count, price, level, fromReceived));
    std::optional<OwnMarketSlot> slot = ownSlot(slotId);
    if (!slot)
        return true;
    // The goods leave the store, or the received products if fromReceived is set, before the slot
    // goes on sale, so they are not counted in both places.
    world().removeProductForMarket(productId, count, fromReceived, level);
    slot->state = MarketSlotState::ON_SALE;
    slot->productId = productId;
    slot->level = level;
    slot->count = count;
    slot->price = price;
    store(*slot);
    if (online())
        server().putProductToMarket(slotId, productId, count, price, level, fromReceived);
    return true;
}

bool Gameplay::buyMarketSlot(std::int64_t* slotId)
{
    const MECHANIC_CHECK_RESULT result = checks().checkBuyMarketSlot();
    expectValid(result);
    if (result == MECHANIC_CHECK_RESULT::SLOT_COUNT_IS_MAX)
        return true;
    // Priced before the slot is added, since the new slot would move the price on to the next one.
    world().spendRainbow(world().getNextMarketSlotPrice());
    // A local id is needed in any case for the server request, while the caller may pass null if
    // it has no use for it.
    std::int64_t newId = 0;
    world().addNewSlotToOwnMarket(&newId);
    if (slotId)
        *slotId = newId;
    track("rainbow_sink_market_slot");
    if (online())
        server().buyMarketSlot(newId);
    return true;
}

bool Gameplay::skipMarketSlotCooldownTime(std::int64_t slotId)
{
    expectValid(checks().checkSkipMarketSlotCooldownTime(slotId));
    const std::optional<OwnMarketSlot> slot = ownSlot(slotId);
    if (!slot || endsAnyway(slot->readyForPutTime))
        return true;
    world().spendRainbow(world().getMarketSlotCoolDownSkipRainbow(slotId));
    // Only the state and the id are given, so the old product, price and times are wiped along
    // with the cooldown.
    store({.state = MarketSlotState::EMPTY, .slotId = slotId});
    track("rainbow_sink_skip_market_slot_cool_down");
    if (online())
        server().skipMarketSlotCooldownTime(slotId);
    return true;
}

bool Gameplay::claimMarketCoin(std::int64_t slotId)
{
    expectValid(checks().checkClaimMarketCoin(slotId));
    const std::optional<OwnMarketSlot> slot = ownSlot(slotId);
    if (!slot)
        return true;
    // An offer that no player took in time is bought by the server's bot.
    const bool botUsed = slot->expireTime != 0 && now() >= slot->expireTime;
    world().addCoin(slot->price);
    // The coin was paid from the copy, so the offer can be wiped now. Only the time at which the
    // slot may be used again is carried over, which skipMarketSlotCooldownTime() compares with the
    // clock.
    store({.state = MarketSlotState::COOLING_DOWN, .slotId = slotId, .readyForPutTime = slot->readyForPutTime});
    track("coin_source_market");
    dispatchEvent(PLAYER_PRODUCT_SOLD_IN_MARKET_AND_COIN_COLLECTED_BY_PLAYER{});
    if (online()) {
        // The day's sales are counted by the server, so the achievement takes its number from the
        // answer and adds nothing locally.
        server().claimMarketCoin(slotId, botUsed, [](int salesOfTheDay) {
            world().setAchievementParamValue(data::ACHIEVEMENT_TYPE::market_sales_in_one_day, salesOfTheDay);
        });
    }
    return true;
}

bool Gameplay::buyMarketProduct(std::int64_t slotId, Action onSuccess, Action onFailure)
{
    expectValid(checks().checkBuyMarketProduct(slotId));
    const OwnMarketSlot offer = world().getOtherPlayeMarketSlot(slotId);
    // A slot with another id means that the offer was not found, so nothing is bought.
    if (offer.slotId != slotId)
        return true;
    track("coin_sink_buy_products_from_market");
    // Coin and goods change hands only when this runs on the server's success. The offer is held
    // by value, so price and amount stay as they were at the request even if the market is
    // refreshed meanwhile.
    const auto receive = [offer, onSuccess = std::move(onSuccess)] {
        world().spendCoin(offer.price);
        world().addProductToReceivedProducts(offer.productId, offer.level, offer.count);
        callIfSet(onSuccess);
        dispatchEvent(DAILY_MISSION_ACCOMPLISHED{data::daily_missions::kBuyFromMarket});
    };
    if (online())
        server().buyMarketProduct(slotId, receive, [onFailure = std::move(onFailure)] { callIfSet(onFailure); });
    return true;
}

bool Gameplay::forceRefreshMarket(bool useVideoAd)
{
    expectValid(waivedByAdvert(checks().checkForceRefreshMarket(), useVideoAd));
    if (endsAnyway(world().getGlobalMarket().refreshTime))
        return true;
    if (!useVideoAd)
        world().spendRainbow(world().getGlobalMarketRefreshTimeRainbowConst());
    track("rainbow_sink_skip_market_refresh_time");
    // The current offers stay in place until the answer arrives and replaces them as a whole.
    if (online())
        server().getGlobalMarket(true, useVideoAd, [](const GlobalMarket& market) { world().setGlobalMarket(market); });
    return true;
}

} // namespace verdalune::gameplay
