#pragma once

#include "display/Shorthands.h"
#include "gameplay/FarmRecords.h"

namespace verdalune::display {

class GroundBuilding;

/// Brings the node of one animal to life: hungry and ready animals stand, a working one wanders about its pen. The
/// node leaves the coop when this object ends.
class Animal : private EventListener
{
public:
    using ANIMAL_STATE = gameplay::CommonDataTypes::ANIMAL_STATE;

    /// Takes a node that is in a coop already.
    Animal(GroundBuilding& graphics, unsigned coopId, int slot);
    ~Animal() override;
    Animal(const Animal&) = delete;
    Animal& operator=(const Animal&) = delete;

    /// Adds the node of an animal of the coop's kind, somewhere in the pen.
    static GroundBuilding& addGraphicsTo(GroundBuilding& coop);

    void setState(ANIMAL_STATE state);
    bool isTouched(const Touch& touch) const;
    GroundBuilding& getGraphics() const { return *graphics_; }

private:
    void work();
    void walk();
    void halt();
    void sortByDepth();
    /// Stands still for a while, so that the menu stays over it.
    void OnAnimalProgressMenuOpened();

    Ref<GroundBuilding> graphics_;
};

} // namespace verdalune::display
