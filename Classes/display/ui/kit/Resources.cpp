/*
 * Measures what a scope does to the player's resources and dispatches it for display, and offers
 * small helpers for rainbow checks and product icons. `ResourceFlow` snapshots the core resources
 * and empties the change records on entry, then its destructor reads them again.
 */
#include "display/ui/kit/Resources.h"

#include "data/GameData.h"
#include "display/events/PopupMessages.h"
#include "display/events/ResourceFlowMessage.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui::kit {

using gameplay::MECHANIC_CHECK_RESULT;
using gameplay::WorldState;

ResourceFlow::ResourceFlow(Vec2 origin, Perks perks)
    : origin_(origin), perks_(perks), before_(WorldState::getInstance().getCurrentCoreResourcesState())
{
    // Discards changes recorded earlier, so that the destructor reports only this scope's. A flow
    // nested in another would likewise empty the record that the outer one reads.
    WorldState::getInstance().getProductsChangeRecordAndResetIt();
    if (perks == Perks::SHOWN)
        WorldState::getInstance().getPerkResourceModifactionRecordAndResetIt();
}

ResourceFlow::~ResourceFlow()
{
    WorldState& world = WorldState::getInstance();
    // Core resources are sent as now minus before: an amount falling from 120 to 95 gives -25. The
    // perk record is taken only if the constructor also emptied it.
    dispatchEvent(messages::VisaulizeResourceFlowMessage{
        world.getProductsChangeRecordAndResetIt().changes, world.getCurrentCoreResourcesState() - before_,
        perks_ == Perks::SHOWN ? world.getPerkResourceModifactionRecordAndResetIt()
                               : records::PerkResourceModifactionRecord{},
        origin_});
}

bool allowedOrOfferRainbow(MECHANIC_CHECK_RESULT result)
{
    // The offer doesn't allow the action: the result is still false, and the caller must stop.
    if (result == MECHANIC_CHECK_RESULT::RAINBOW_NEEDED)
        dispatchEvent(messages::ASK_PLAYER_TO_BUY_RAINBOW{});
    return result == MECHANIC_CHECK_RESULT::VALID;
}

std::string productIconPath(const std::string& productId)
{
    return "files/sprites/product_icons/" + data::GameData::getInstance().getProductIcon(productId);
}

Sprite* productSprite(Node& parent, const std::string& productId, Vec2 position)
{
    return sprite(parent, productIconPath(productId), position);
}

} // namespace verdalune::display::ui::kit
