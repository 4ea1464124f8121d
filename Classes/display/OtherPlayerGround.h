#pragma once

#include "display/Animal.h"
#include "display/ground/LockedLand.h"
#include "gameplay/OtherPlayerFarmState.h"

#include <list>

namespace verdalune::data {
struct GdCrop;
}

namespace verdalune::display {

/// Another player's farm during a visit, on the same map as the own. It is only for looking at, but for two taps: the
/// market opens that player's market, and a withered plot is revived for its owner.
class OtherPlayerGround
{
public:
    void setTargetLayer(Layer* layer) { targetLayer_ = layer; }
    Layer* getTargetLayer() const { return targetLayer_; }

    /// Draws the map, once.
    void init();
    /// Replaces the farm that is shown. It keeps no reference to the state.
    void loadState(const gameplay::OtherPlayerFarmState& farm);

private:
    using FarmState = gameplay::OtherPlayerFarmState;

    struct ExpiredFarm
    {
        WeakRef<GroundBuilding> node;
        const data::GdCrop* crop = nullptr;
        std::int64_t gardenId = 0;
    };

    GroundBuilding& addBuilding(const std::string& itemId, Cell cell, bool flipped);
    void addGarden(const FarmState::Farm& garden);
    void addProducer(const FarmState::Factory& producer);
    void addAnimal(GroundBuilding& shelter, FarmState::FACTORY_SLOT_STATE slot);
    void onTouchEnded(const Touch& touch);
    void revive(const ExpiredFarm& plot) const;

    Layer* targetLayer_ = nullptr;
    LockedLand land_;
    std::int64_t playerId_ = 0;
    std::vector<GroundBuilding*> buildings_;
    std::list<Animal> animals_;
    GroundBuilding* market_ = nullptr;
    std::vector<ExpiredFarm> witheredPlots_; ///< The foremost first.
};

} // namespace verdalune::display
