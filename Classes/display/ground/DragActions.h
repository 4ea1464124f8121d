#pragma once

#include "display/Shorthands.h"
#include "gameplay/FarmRecords.h"

namespace verdalune::display {

class FarmNodes;
class GroundBuilding;

/// Carries out the drags that start in the field, tree and animal menus: each movement acts on what is under the
/// finger. A drag over fields must begin with the field whose menu is open, and then does the same to every other.
class DragActions : private EventListener
{
public:
    explicit DragActions(FarmNodes& farm);

    /// The player tapped a field, which opens its menu.
    void beginWithField(unsigned id);

private:
    enum class FieldDragMode
    {
        NONE,
        PLANTING,
        HARVESTING,
        CLEARING,
    };

    /// Whether a building is a field in that state on which this drag may do that.
    bool isFieldFor(FieldDragMode mode, const GroundBuilding* building,
                    gameplay::CommonDataTypes::GardenState state) const;

    void onSelectedCropMoved(const Touch& touch);
    void offerSeed(GroundBuilding& field);
    void onTreePlantMenuProductIconMoved(const Touch& touch);
    void onHarvestHandMoved(const Touch& touch);
    void harvestField(const GroundBuilding& field, const Touch& touch);
    void clearField(GroundBuilding& field);
    void harvestTree(const GroundBuilding& tree, const Touch& touch);
    void onReviveWandMoved(const Touch& touch);
    void onAnimalFeedTouchMoved(const Touch& touch, const std::string& productKey);
    void animalHarvestTouchMoved(const Touch& touch);

    FarmNodes& farm_;
    std::string selectedCropKey_;
    std::string selectedFruitKey_;
    unsigned menuGardenId_ = gameplay::CommonDataTypes::kNoBuilding;
    FieldDragMode fieldDragMode_ = FieldDragMode::NONE;
    bool seedIsOffered_ = false; ///< Until the finger leaves the field.
};

} // namespace verdalune::display
