#pragma once

#include "gameplay/SocialRecords.h"

#include <cstdint>
#include <string>
#include <vector>

/// The records of the players' stalls and of the market newspaper.
namespace verdalune::gameplay::CommonDataTypes {

enum class MarketSlotState
{
    EMPTY,
    ON_SALE,
    FINISHED,
    COOLING_DOWN
};

/// One market slot, the player's own or another player's.
struct OwnMarketSlot
{
    mutable MarketSlotState state = MarketSlotState::EMPTY; ///< Read it through getState().
    std::int64_t slotId = 0;
    std::string productId;
    int level = 0;
    int count = 0;
    int price = 0; ///< Coin, for the whole count.
    int expireTime = 0;
    int readyForPutTime = 0;

    /// The state now: a slot whose cool-down is over becomes empty.
    MarketSlotState getState() const;
};

/// One offer of the market newspaper.
struct GlobalMarketEntry
{
    std::int64_t playerId = 0;
    std::string nickname;
    Avatar avatar;
    int level = 0;
    OwnMarketSlot slot;
};

struct GlobalMarket
{
    int refreshTime = 0;
    std::vector<GlobalMarketEntry> entries;
};

} // namespace verdalune::gameplay::CommonDataTypes
