#pragma once

#include "display/ground/Grid.h"
#include "gameplay/MechanicCheckResult.h"

namespace verdalune::display {

class FarmNodes;

namespace ui::kit {
struct TopUp;
}

/// Buys what the player drags out of the shop. A preview follows the finger over the grid, red where it may not stand,
/// and becomes the building or the animal when it is released on a good spot and can be paid for.
class BuildingPlacer
{
public:
    explicit BuildingPlacer(FarmNodes& farm) : farm_(farm) {}

    /// Starts to follow the shop's drag. The key is an item's or an animal's.
    void onBuildingSelectedToPlace(const std::string& key);
    /// Drops the placement that is under way, if any.
    void abandon();
    /// Drops the placement that waits for the answer about its missing coins, if any.
    void withdrawOffer();

private:
    struct Placement
    {
        std::string key;
        WeakRef<GroundBuilding> preview;
        Cell cell;
        unsigned coopId = 0; ///< Of an animal.
        bool valid = false;

        bool isAnimal() const;
        gameplay::MECHANIC_CHECK_RESULT check() const;
        void drop() const;
    };

    void onBuildingPlacementTouchMoved(const Touch& touch);
    void onBuildingPlacementTouchEnded(const Touch& touch);
    void explainRefusal(const Placement& placement, gameplay::MECHANIC_CHECK_RESULT refusal, Vec2 finger) const;
    void offerCoins(const Placement& placement);
    void buyWithCoins(const Placement& placement, const ui::kit::TopUp& coins);
    void buy(const Placement& placement);
    void placeItem(const Placement& placement);
    void buyAnimal(const Placement& placement);

    FarmNodes& farm_;
    Placement current_;
    Placement unpaid_;
    EventListener drag_; ///< Subscribed from a selection to its release.
};

} // namespace verdalune::display
