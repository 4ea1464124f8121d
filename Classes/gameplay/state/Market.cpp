/*
 * Keeps the player's own market slots, the slots of other players' markets and the global market
 * in data_, and works out the prices tied to them. Setters swap in new content first and dispatch
 * their event afterwards, so listeners read the new state. Global and visited markets are
 * requested through ServerBridge and stored when its callback runs, so a request has no result yet
 * when the method returns.
 */
#include "gameplay/WorldState.h"

#include "core/events/SocialStateEvents.h"
#include "gameplay/SkipPrice.h"
#include "gameplay/state/Helpers.h"
#include "net/ServerBridge.h"

#include <cmath>

namespace verdalune::gameplay {

using namespace state;

const OwnMarketSlot& WorldState::getMarketSlot(std::int64_t slotId) const
{
    const OwnMarketSlot* slot = findBy(data_.ownMarketSlots, &OwnMarketSlot::slotId, slotId);
    if (!slot)
        nolv_assert("invalid slot id");
    return orEmpty(slot);
}

// The pointer leads into data_.ownMarketSlots. It must not be kept across setOwnMarket or
// addNewSlotToOwnMarket, which can move or destroy the slots.
OwnMarketSlot* WorldState::getMarketSlotForModifaction(std::int64_t slotId)
{
    OwnMarketSlot* slot = findBy(data_.ownMarketSlots, &OwnMarketSlot::slotId, slotId);
    if (!slot)
        nolv_assert("invalid slot id");
    return slot;
}

void WorldState::setOwnMarket(std::vector<OwnMarketSlot> slots)
{
    data_.ownMarketSlots = std::move(slots);
    dispatchEvent(OWN_MARKET_CHANGED{});
}

void WorldState::addNewSlotToOwnMarket(std::int64_t* slotId)
{
    if (!slotId)
        return nolv_assert("null pointer sent to function");
    std::int64_t largest = 0;
    // The new id is one above the largest held: ids 3 and 7 give 8, and an empty market gives 1.
    for (const OwnMarketSlot& slot : data_.ownMarketSlots)
        largest = std::max(largest, slot.slotId);
    *slotId = largest + 1;
    data_.ownMarketSlots.push_back({.slotId = *slotId});
}

void WorldState::refreshGlobalMarket()
{
    if (!online())
        return;
    net::ServerBridge::getInstance().getGlobalMarket(false, false, std::bind_front(&WorldState::setGlobalMarket, this));
}

void WorldState::setGlobalMarket(GlobalMarket market)
{
    data_.globalMarket = std::move(market);
    dispatchEvent(GLOBAL_MARKET_CHANGED{});
}

void WorldState::loadOtherPlayerMarket(std::int64_t playerId, std::function<void(std::vector<OwnMarketSlot>)> onLoaded)
{
    net::ServerBridge::getInstance().getOtherPlayerMarket(
        playerId, [this, onLoaded = std::move(onLoaded)](const auto& slots) {
            for (const OwnMarketSlot& slot : slots) {
                // Erasing by id first makes a repeated load replace the older copy instead of
                // adding a duplicate. Slots with other ids from earlier loads stay.
                eraseBy(data_.visitedMarketSlots, &OwnMarketSlot::slotId, slot.slotId);
                data_.visitedMarketSlots.push_back(slot);
            }
            onLoaded(slots);
        });
}

OwnMarketSlot WorldState::getOtherPlayeMarketSlot(std::int64_t slotId) const
{
    if (const OwnMarketSlot* slot = findBy(data_.visitedMarketSlots, &OwnMarketSlot::slotId, slotId))
        return *slot;
    nolv_assert(
        "other player market slot is not loaded. load it first with WorldState::loadOtherPlayerMarket function");
    return {};
}

int WorldState::getProductMaxSellPriceInMarket(const std::string& productId, int level, int count) const
{
    constexpr float kPercentPerLevel = 10;
    const auto mean = static_cast<float>(catalogue().getProductMeanPrice(productId));
    const float coefficient = catalogue().getMarketData().slotPriceCoefficient;
    const float bonus = static_cast<float>(level) * kPercentPerLevel * mean / 100;
    // Level 1 gets neither bonus nor rounding per unit. With a mean of 10 and a coefficient of
    // 1.5, level 3 gives (3 + 10) * 1.5 = 19.5, floored to 19, so two units cost 38.
    const float unitPrice = level == 1 ? mean * coefficient : std::floor((bonus + mean) * coefficient);
    return static_cast<int>(unitPrice * static_cast<float>(count));
}

int WorldState::getNextMarketSlotPrice() const
{
    const data::GdMarketData& market = catalogue().getMarketData();
    // Slots beyond the default ones index the cost list: with 3 default slots and 5 owned, the
    // next one costs slotInflatedCosts[2].
    const int bought = static_cast<int>(data_.ownMarketSlots.size()) - market.defaultSlots;
    if (hasIndex(market.slotInflatedCosts, bought))
        return market.slotInflatedCosts[bought];
    nolv_assert("invalid market state");
    return 0;
}

int WorldState::getMarketSlotCoolDownSkipRainbow(std::int64_t slotId) const
{
    const OwnMarketSlot& slot = getMarketSlot(slotId);
    // readyForPutTime is already an end time, so no duration is added.
    const std::int64_t remaining = slot.readyForPutTime - now();
    if (slot.getState() != MarketSlotState::COOLING_DOWN)
        nolv_assert("invalid slot state");
    const data::GdMarketData& market = catalogue().getMarketData();
    return skipPrice(remaining, market.coolDownTime, market.skipCost);
}

int WorldState::getGlobalMarketRefreshTimeRainbowConst() const
{
    const data::GdMarketData& market = catalogue().getMarketData();
    return skipPrice(data_.globalMarket.refreshTime - now(), market.cachingTime, market.forceRefreshCost);
}

} // namespace verdalune::gameplay
