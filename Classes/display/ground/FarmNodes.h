#pragma once

#include "display/Animal.h"
#include "display/ground/Grid.h"

#include <map>

namespace verdalune::display {

/// The nodes of the buildings and animals of the player's farm. It finds them by id, by touch and by cell, and keeps
/// their looks in step with the world state as time passes.
class FarmNodes
{
public:
    /// A coop's id and a slot in it.
    using AnimalPlace = std::pair<unsigned, int>;

    explicit FarmNodes(Node& layer);

    Node& layer() const { return layer_; }

    /// Drops every node and draws the farm anew from the world state.
    void rebuild();
    /// Takes on a node that stands in the layer as the building with that id.
    void add(GroundBuilding& building, unsigned id);
    void remove(unsigned id);
    /// Takes on a node that stands in a coop.
    void addAnimal(GroundBuilding& graphics, unsigned coopId, int slot);
    void onAnimalRemoved(unsigned coopId, int slot) { animals_.erase({coopId, slot}); }

    // Each gives null when there is none.
    GroundBuilding* find(unsigned id) const;
    GroundBuilding* firstOfItem(std::string_view itemKey) const;
    GroundBuilding* getTouchedBuilding(const Touch& touch) const;
    /// A building, other than the ignored one, with a cell in the area.
    GroundBuilding* buildingIn(const Rect& area, const GroundBuilding* ignored = nullptr) const;

    void favourTouchesOn(std::string itemKey) { favouredItem_ = std::move(itemKey); }

    /// Whether a footprint meets another building or locked land, or leaves the farm.
    bool isPositionFilled(const Rect& footprint, const GroundBuilding* ignored = nullptr) const;
    const std::map<AnimalPlace, Animal>& animals() const { return animals_; }

    /// Gives a field, tree or factory the look of its state, now and whenever time changes that.
    void setBuildingStateChangeCallbacks(unsigned id);
    /// Gives an animal its state, and does so again now and then for as long as it works.
    void setAnimalStateChangeCallbacks(unsigned coopId, int slot);
    /// Sets a factory or the mine working or idle.
    void onBuildingStateChagned(unsigned id);

private:
    void drawBuilding(unsigned id);
    void refreshDueLooks();

    Node& layer_;
    std::map<unsigned, GroundBuilding*> buildingNodes_;
    std::map<AnimalPlace, Animal> animals_;
    /// By the game's clock rather than by frames, which stand still in the background.
    std::map<unsigned, std::int64_t> nextLookTimes_;
    std::string favouredItem_;
    engine::Timers timers_;
};

} // namespace verdalune::display
