#pragma once

#include "display/ground/Grid.h"

#include <array>

namespace verdalune::display {

class FarmNodes;
class ReadyGoods;
namespace ui {
class EditArrow;
}

/// Edit mode: a building that is held for a moment can be dragged, mirrored and sold. It blinks meanwhile, arrows mark
/// its footprint, and it is red where it may not stand. Nothing is stored before the edit is finished.
class BuildingEditor
{
public:
    BuildingEditor(FarmNodes& farm, ReadyGoods& goods);

    bool isEditing() const { return editingBuilding_ != nullptr; }

    /// Fills the arrow over a building. If it may be edited, the edit begins when the finger has stayed long enough.
    void beginHold(GroundBuilding& building, const Touch& touch, bool mayEdit);
    void hideHoldArrow();
    void endHold();

    // These do nothing outside edit mode.

    void dragTo(Vec2 mapPoint);
    void onFlipButtonClicked();
    /// Leaves edit mode and asks whether to sell the building or, from a coop that has any, one animal.
    void onSellButtonClicked();
    /// Stores the new place, or puts the building back if it may not stand there.
    void finishBuildingEdit();
    /// Leaves edit mode and stores nothing.
    void abandon();

    /// Puts back the building whose sale is in question, if any.
    void withdrawSale();

private:
    void checkTouchHold(const WeakRef<GroundBuilding>& held, const Touch& finger);
    void beginEdit(GroundBuilding& building);
    void showAtChosenPlace();
    void setBuilingArrowsPosition(const Rect& footprint, int buildingZ);
    GroundBuilding& leaveEditMode();
    void sell(GroundBuilding& building);

    FarmNodes& farm_;
    ReadyGoods& goods_;
    ui::EditArrow* editArrow_;
    std::array<Node*, 4> borderArrows_{};
    GroundBuilding* editingBuilding_ = nullptr;
    WeakRef<GroundBuilding> forSale_;
    Cell editCell_;
    bool editFlipped_ = false;
    engine::Timers timers_;
};

} // namespace verdalune::display
