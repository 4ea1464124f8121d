#pragma once

#include "display/ui/kit/Nodes.h"
#include "gameplay/FarmRecords.h"
#include "gameplay/MechanicCheckResult.h"

namespace verdalune::display::ui::kit {

/// Shows what the operations inside its scope gained and cost, as icons that fly from a screen point to the HUD.
///
///     const kit::ResourceFlow flow{kit::centreOf(*button)};
///     Gameplay::getInstance().skipMineTime(planId);
class ResourceFlow
{
public:
    enum class Perks
    {
        NOT_SHOWN,
        SHOWN, ///< takes the bonuses that clan perks have added and shows them apart
    };

    explicit ResourceFlow(Vec2 origin, Perks perks = Perks::NOT_SHOWN);
    ~ResourceFlow();
    ResourceFlow(const ResourceFlow&) = delete;
    ResourceFlow& operator=(const ResourceFlow&) = delete;

private:
    Vec2 origin_;
    Perks perks_;
    records::PlayerCoreResourcesRecord before_;
};

/// True for a valid action. When rainbow is all that it lacks, the player is asked to buy some.
bool allowedOrOfferRainbow(gameplay::MECHANIC_CHECK_RESULT result);

std::string productIconPath(const std::string& productId);
Sprite* productSprite(Node& parent, const std::string& productId, Vec2 position = {});

} // namespace verdalune::display::ui::kit
