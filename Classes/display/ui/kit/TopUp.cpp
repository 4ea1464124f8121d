/*
 * Works out how many bundles cover a shortage, and sells them for rainbow after a yes. covering()
 * only calculates; the check and the purchase are separate calls, so allowedOrOfferRainbow()
 * belongs before buy().
 */
#include "display/ui/kit/TopUp.h"

#include "display/events/PopupMessages.h"
#include "display/ui/kit/Resources.h"
#include "display/ui/kit/Text.h"
#include "gameplay/Gameplay.h"
#include "gameplay/MechanicCheck.h"
#include "gameplay/RuleContext.h"

namespace verdalune::display::ui::kit {

using records::CORE_RESOURCE_TYPE;

TopUp TopUp::covering(CORE_RESOURCE_TYPE resource, int missing)
{
    const data::CoreResourceRainbowPrice* bundle = gameplay::rules::bundleOf(resource);
    if (!bundle || bundle->quantity <= 0)
        return {resource};
    // Rounds up to whole bundles: 25 missing at 10 a bundle gives 34 / 10 = 3 bundles, so a count
    // of 30.
    const int bundles = (missing + bundle->quantity - 1) / bundle->quantity;
    return {resource, bundles * bundle->quantity, bundles * bundle->rainbow};
}

bool TopUp::allowedOrOfferRainbow() const
{
    return kit::allowedOrOfferRainbow(
        gameplay::MechanicCheck::getInstance().checkBuyCoreResourceWithRainbow(resource, count));
}

void TopUp::buy() const
{
    gameplay::Gameplay::getInstance().buyCoreResourceWithRainbow(resource, count);
}

void offerMissingCoins(int price, std::function<void(const TopUp&)> accepted, std::function<void()> declined)
{
    const int missing = price - static_cast<int>(gameplay::WorldState::getInstance().getCoin());
    const TopUp coins = TopUp::covering(CORE_RESOURCE_TYPE::COIN, missing);
    // Whether the purchase is allowed is checked on the yes, not when the dialog opens. declined
    // is copied here, because it is moved into the message as the answer to a no.
    const auto yes = [coins, accepted = std::move(accepted), declined] {
        if (coins.allowedOrOfferRainbow())
            accepted(coins);
        else if (declined)
            declined();
    };
    dispatchEvent(messages::ShowYesNoDialogMessage{
        rawText("buy_coin_for_shop_item_message", missing, coins.rainbow, coins.count), yes, std::move(declined)});
}

} // namespace verdalune::display::ui::kit
