#pragma once

#include <string>

namespace verdalune::core::events::gameplay_events {

/// The player has chosen what to put into an own market slot.
struct productSelectedForMarket
{
    std::string productKey;
    int count = 0;
    int price = 0; ///< For the whole count.
    int level = 0;
    bool fromSecondaryStorage = false; ///< From the received products.
};

} // namespace verdalune::core::events::gameplay_events
