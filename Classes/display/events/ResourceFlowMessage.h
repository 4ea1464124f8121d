#pragma once

#include "engine/base/Geometry.h"
#include "gameplay/FarmRecords.h"

namespace verdalune::core::events::gameplay_messages {

/// Asks for what an action gained and cost to fly from a screen point to the HUD. `kit::ResourceFlow` raises it.
struct VisaulizeResourceFlowMessage
{
    std::vector<gameplay::CommonDataTypes::playerProductsChangeRecord::ChangedProductRecord> productChanges;
    gameplay::CommonDataTypes::PlayerCoreResourcesRecord coreChanges;
    /// The part of the changes that clan perks added.
    gameplay::CommonDataTypes::PerkResourceModifactionRecord perkBonuses;
    engine::Vec2 origin;
};

} // namespace verdalune::core::events::gameplay_messages
