/*
 * Small tests on what the player holds, and the helpers that turn the last of them into a check's
 * result. They read the world afresh on each call and keep nothing.
 */
#pragma once

// The conditions that many checks share.

#include "gameplay/MechanicCheck.h"
#include "gameplay/RuleContext.h"

namespace verdalune::gameplay::rules {

using Result = MECHANIC_CHECK_RESULT;

inline bool covers(unsigned held, int price)
{
    // Widened first, because comparing unsigned with int directly would turn a price of -1 into
    // 4294967295.
    return std::int64_t{held} >= price;
}

inline bool hasCoin(int price)
{
    return covers(world().getCoin(), price);
}

inline bool hasRainbow(int price)
{
    return covers(world().getRainbow(), price);
}

inline bool hasLevel(int level)
{
    return world().getLevel() >= level;
}

/// Received products count too.
inline bool hasProduct(const std::string& productId, int count)
{
    return world().getResourceCount(productId, PRODUCT_COUNTING_METHOD::WITH_RECEIVED) >= count;
}

/// The last condition of a check.
inline Result validIf(bool condition, Result refusal)
{
    return condition ? Result::VALID : refusal;
}

inline Result payableInRainbow(int price)
{
    return validIf(hasRainbow(price), Result::RAINBOW_NEEDED);
}

// No cost means a refusal, not a free purchase. That test must stay first, since the ones after it
// dereference the cost.
inline Result payable(const std::optional<Cost>& cost)
{
    return validIf(cost && hasCoin(cost->coin) && covers(world().getGold(), cost->gold) &&
                       covers(world().getIron(), cost->iron) && covers(world().getReputation(), cost->reputation) &&
                       covers(world().getStone(), cost->stone),
                   Result::INSUFFICIENT_RESOURCES);
}

} // namespace verdalune::gameplay::rules
