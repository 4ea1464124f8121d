#pragma once

#include "display/Shorthands.h"

#include <map>

namespace verdalune::core::events::gameplay_events {
struct BuildingClickedEvent;
struct FactoryProdcutReadyEvent;
} // namespace verdalune::core::events::gameplay_events

namespace verdalune::display {

class FarmNodes;
class GroundBuilding;

/// What waits to be collected: a badge over a factory for each ready product, and a box over the mine for each finished
/// plan. A tap on the building takes the oldest.
class ReadyGoods
{
public:
    explicit ReadyGoods(FarmNodes& farm) : farm_(farm) {}

    /// Replaces all badges and boxes by those that the world state calls for.
    void rebuild();
    void onFactoryProductReady(const events::FactoryProdcutReadyEvent& ready);
    /// Leaves as many boxes as there are finished plans.
    void refreshMineBoxes();
    void moveBadgesTo(const GroundBuilding& factory);
    void removeBadges(unsigned factoryId);

    /// True when the tap collected something.
    bool onBuildingClicked(const events::BuildingClickedEvent& click);

private:
    struct factoryReadyProduct
    {
        int readyTime = 0;
        Node* badge = nullptr;
    };

    Node* addBadge(unsigned factoryId, const std::string& productKey, int readyTime);
    bool collectProduct(const GroundBuilding& factory, const events::BuildingClickedEvent& click);
    bool collectOre(GroundBuilding& mine);

    FarmNodes& farm_;
    std::map<unsigned, std::vector<factoryReadyProduct>> factoryBadges_;
    std::vector<Node*> mineBoxes_;
};

} // namespace verdalune::display
