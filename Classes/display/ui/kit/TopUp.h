#pragma once

#include "gameplay/FarmRecords.h"

#include <functional>

namespace verdalune::display::ui::kit {

/// A purchase, with rainbow, of what the player lacks of a core resource. Resources are sold in whole bundles, so it
/// may bring a little more than is missing.
struct TopUp
{
    gameplay::CommonDataTypes::CORE_RESOURCE_TYPE resource{};
    int count = 0;
    int rainbow = 0;

    static TopUp covering(gameplay::CommonDataTypes::CORE_RESOURCE_TYPE resource, int missing);

    /// When it is too dear, the player is asked to buy rainbow.
    bool allowedOrOfferRainbow() const;
    void buy() const;
};

/// Asks whether to buy the coins that are missing for `price`. `accepted` gets a purchase that the player can afford,
/// and has to `buy()` it; `declined` runs on a no, and on a yes with too little rainbow.
void offerMissingCoins(int price, std::function<void(const TopUp&)> accepted, std::function<void()> declined = {});

} // namespace verdalune::display::ui::kit
