/*
 * Decides whether the player may offer, claim, buy or skip something in the market. The checks on
 * the player's own slots go through checkOwnSlotIs, which tests the market's level first and then
 * the slot's state and owner. Whatever is paid in rainbow is priced last, when nothing else stands
 * in the way.
 */
#include "gameplay/Gameplay.h"
#include "gameplay/checks/Conditions.h"

namespace verdalune::gameplay {

using namespace rules;
using enum MECHANIC_CHECK_RESULT;

namespace {

bool isMarketUnlocked()
{
    return hasLevel(catalogue().getMarketData().minLevel);
}

bool isOwnSlot(std::int64_t slotId)
{
    return data::findBy(world().getOwnMakretSlots(), &OwnMarketSlot::slotId, slotId);
}

// A wrong state and a slot that is not the player's share one refusal. A caller that must tell
// them apart has to ask isOwnSlot itself, as checkPutProductToMarket does.
Result checkOwnSlotIs(std::int64_t slotId, MarketSlotState state)
{
    if (!isMarketUnlocked())
        return MARKET_IS_NOT_UNLOCKED;
    const bool isInState = world().getMarketSlot(slotId).getState() == state;
    return validIf(isInState && isOwnSlot(slotId), INVALID_MARKET_SLOT_STATE);
}

// One entry has to hold the whole count at the given level: two entries of 1 do not cover a count
// of 2.
bool hasReceived(const std::string& productId, int level, int count)
{
    return std::ranges::any_of(world().getReceivedProducts(), [&](const ReceivedProduct& entry) {
        return entry.typeId == productId && entry.level == level && covers(entry.count, count);
    });
}

} // namespace

Result MechanicCheck::checkPutProductToMarket(std::int64_t slotId, const std::string& productId, int count, int price,
                                              int level, bool fromSecondary) const
{
    // The ternary sets a different rule for each source. Received products are offered one at a
    // time at any level; the player's own may be offered in any count, but the level passed must
    // be kOwnProductLevel.
    if (fromSecondary ? count != 1 : level != Gameplay::kOwnProductLevel)
        nolv_assert("invalid call");
    const Result slot = checkOwnSlotIs(slotId, MarketSlotState::EMPTY);
    // While the market is locked the result is MARKET_IS_NOT_UNLOCKED, so this assertion does not
    // concern that case.
    if (slot == INVALID_MARKET_SLOT_STATE && !isOwnSlot(slotId))
        nolv_assert("invalid market slot id");
    if (slot != VALID)
        return slot;
    // For the player's own products the level passed is only a marker, so the real one is read
    // from the world to find the price limit.
    const int offeredLevel = fromSecondary ? level : world().getProductLevel(productId);
    // The limit itself is allowed: if it is 50, a price of 50 passes and 51 is refused.
    if (world().getProductMaxSellPriceInMarket(productId, offeredLevel, count) < price)
        return INVALID_PRICE;
    // Received products are left out of the second count, because they can be offered only through
    // the first branch, where the level must match too.
    const bool inStock = fromSecondary
                             ? hasReceived(productId, level, count)
                             : world().getResourceCount(productId, PRODUCT_COUNTING_METHOD::PRIMARY_ONLY) >= count;
    return validIf(inStock, INSUFFICIENT_RESOURCES);
}

Result MechanicCheck::checkClaimMarketCoin(std::int64_t slotId) const
{
    return checkOwnSlotIs(slotId, MarketSlotState::FINISHED);
}

Result MechanicCheck::checkBuyMarketSlot() const
{
    if (!isMarketUnlocked())
        return MARKET_IS_NOT_UNLOCKED;
    if (std::ssize(world().getOwnMakretSlots()) >= catalogue().getMarketData().maxSlots)
        return SLOT_COUNT_IS_MAX;
    return payableInRainbow(world().getNextMarketSlotPrice());
}

Result MechanicCheck::checkSkipMarketSlotCooldownTime(std::int64_t slotId) const
{
    // The slot must be cooling down before the price of ending that wait is asked for.
    if (const Result slot = checkOwnSlotIs(slotId, MarketSlotState::COOLING_DOWN); slot != VALID)
        return slot;
    return payableInRainbow(world().getMarketSlotCoolDownSkipRainbow(slotId));
}

Result MechanicCheck::checkBuyMarketProduct(std::int64_t slotId) const
{
    const OwnMarketSlot offer = world().getOtherPlayeMarketSlot(slotId);
    if (!isMarketUnlocked())
        return MARKET_IS_NOT_UNLOCKED;
    if (!hasCoin(offer.price))
        return COIN_NEEDED;
    // The whole offer has to fit: 3 free places take an offer of 3 but not one of 4.
    return validIf(world().getReceivedProducsFreeSpace() >= offer.count, SECONDARY_STORAGE_FULL);
}

Result MechanicCheck::checkForceRefreshMarket() const
{
    // The wait may end while the player looks at the offer to skip it; there is then nothing to pay.
    if (world().getGlobalMarket().refreshTime <= now())
        return VALID;
    return payableInRainbow(world().getGlobalMarketRefreshTimeRainbowConst());
}

} // namespace verdalune::gameplay
