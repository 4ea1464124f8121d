/*
 * Runs the editing of one building on the farm, from a long press to a move, a flip or a sale. A
 * finger held still starts the edit; dragging and flipping then change only editCell_ and
 * editFlipped_ and show the building there. finishBuildingEdit makes that place final if it is
 * valid, while abandoning the edit or refusing a sale puts the building back where its gridRect
 * says. A sale leaves edit mode first and waits in forSale_ for the player's answer.
 */
#include "display/ground/BuildingEditor.h"

#include "core/Config.h"
#include "core/events/GroundEvents.h"
#include "display/ground/FarmNodes.h"
#include "display/ground/ReadyGoods.h"
#include "display/ground/Services.h"
#include "display/ui/EditArrow.h"

namespace verdalune::display {

using namespace ground_services;

namespace {

constexpr const char* kHoldTimer = "hold";
constexpr Vec2 kHoldArrowLift{0, 40};
constexpr float kHoldArrowDelay = 0.1f;
constexpr int kDraggedOpacity = 125;

/// The arrow at one edge of a footprint.
struct BorderArrow
{
    Cell from; ///< The edge's ends; 1 is the footprint's far side on that axis.
    Cell to;
    bool isBehind;
    bool mirrored;
};

// Entry i describes the arrow borderArrows_[i], so there must be at least as many entries as
// arrows. Each arrow stands midway along its edge.
constexpr BorderArrow kBorderArrows[] = {
    {{1, 0}, {1, 1}, true, false},
    {{0, 0}, {0, 1}, false, false},
    {{0, 0}, {1, 0}, false, true},
    {{0, 1}, {1, 1}, true, true},
};

Vec2 cornerOf(const Rect& footprint, Cell side)
{
    return pixelOf({static_cast<int>(side.x ? footprint.maxX() : footprint.x),
                    static_cast<int>(side.y ? footprint.maxY() : footprint.y)});
}

void restore(GroundBuilding& building)
{
    // Puts back what gridRect and flipped hold, so after a valid move they must already hold the
    // new place.
    building.editEnd();
    showAt(building, cellOf(building.gridRect), building.flipped);
    building.setPositionValid(true);
}

/// What a sale would take from a coop that is not empty; otherwise null.
const data::GdAnimal* animalForSale(const GroundBuilding& building)
{
    if (!building.isA(GD_ITEM_TYPE::ANIMAL) || world().getCoopAnimals(building.instanceId).empty())
        return nullptr;
    return catalogue().getAnimal(catalogue().getCoopAnimalId(building.item->id));
}

} // namespace

BuildingEditor::BuildingEditor(FarmNodes& farm, ReadyGoods& goods)
    : farm_(farm), goods_(goods), editArrow_(farm.layer().addChild(create<ui::EditArrow>(), kEditArrowZ))
{
    editArrow_->setName("edit_arrow");
    for (std::size_t i = 0; i < borderArrows_.size(); ++i) {
        Node* arrow = kBorderArrows[i].isBehind
                          ? kit::sprite(farm.layer(), "ui/building_border_arrow.png", {}, kit::kBottomRight)
                          : kit::sprite(farm.layer(), "ui/building_border_arrow2.png", {}, kit::kTopLeft);
        arrow->setScaleX(kBorderArrows[i].mirrored ? -1 : 1);
        arrow->setVisible(false);
        borderArrows_[i] = arrow;
    }
}

void BuildingEditor::beginHold(GroundBuilding& building, const Touch& touch, bool mayEdit)
{
    editArrow_->setPosition(building.centre() + kHoldArrowLift);
    // A touch that ends its hold within this delay shows no arrow, as hideHoldArrow stops the
    // action.
    editArrow_->runAction(act::after(kHoldArrowDelay, [this] { editArrow_->go(); }));
    if (!mayEdit || building.isItem(kMineItem) || building.isItem(kMarketItem))
        return;
    // The building is held weakly because it may leave the farm before the timer fires; the finger
    // is kept alive so that its travel can be read then.
    timers_.after(kHoldTimer, static_cast<float>(core::Config::getInstance().tocuhHoldTime),
                  [this, held = WeakRef<GroundBuilding>(&building), finger = Ref<const Touch>(&touch)] {
                      checkTouchHold(held, *finger);
                  });
}

void BuildingEditor::hideHoldArrow()
{
    editArrow_->stopAllActions();
    editArrow_->setVisible(false);
}

void BuildingEditor::endHold()
{
    hideHoldArrow();
    timers_.cancel(kHoldTimer);
}

void BuildingEditor::checkTouchHold(const WeakRef<GroundBuilding>& held, const Touch& finger)
{
    if (isStillShown(held) && finger.travel() <= kTapTravel)
        beginEdit(*held);
}

void BuildingEditor::beginEdit(GroundBuilding& building)
{
    editingBuilding_ = &building;
    // Starting from the present place means that an edit ended without a drag or flip keeps the
    // building where it is.
    editCell_ = cellOf(building.gridRect);
    editFlipped_ = building.flipped;
    building.runSelectAnimation();
    building.editBegan();
    for (Node* arrow : borderArrows_) {
        arrow->setVisible(true);
        arrow->setOpacity(0);
        arrow->runAction(act::fadeIn(0.2f));
    }
    setBuilingArrowsPosition(building.gridRect, building.zOrder());
    // The camera locks itself on this event, so that dragging the building does not pan the map.
    dispatchEvent(events::EnteredBuildingEditEvent{building.instanceId});
    dispatchEvent(events::BuildingEditMoveEvent{pixelOf(editCell_)});
}

void BuildingEditor::dragTo(Vec2 mapPoint)
{
    if (!isEditing())
        return;
    editCell_ = nearestCell(mapPoint);
    editingBuilding_->setOpacity(kDraggedOpacity);
    showAtChosenPlace();
    dispatchEvent(events::BuildingEditMoveEvent{pixelOf(editCell_)});
}

void BuildingEditor::onFlipButtonClicked()
{
    if (!isEditing())
        return;
    editFlipped_ = !editFlipped_;
    showAtChosenPlace();
}

void BuildingEditor::showAtChosenPlace()
{
    GroundBuilding& building = *editingBuilding_;
    const Rect footprint = footprintOf(*building.item, editCell_, editFlipped_);
    // Shown first, since the arrows below take their order from the building's z after the move.
    showAt(building, editCell_, editFlipped_);
    building.setPositionValid(!farm_.isPositionFilled(footprint, &building));
    setBuilingArrowsPosition(footprint, building.zOrder());
}

void BuildingEditor::setBuilingArrowsPosition(const Rect& footprint, int buildingZ)
{
    for (std::size_t i = 0; i < borderArrows_.size(); ++i) {
        const BorderArrow& edge = kBorderArrows[i];
        borderArrows_[i]->setPosition((cornerOf(footprint, edge.from) + cornerOf(footprint, edge.to)) / 2);
        borderArrows_[i]->setZOrder(edge.isBehind ? buildingZ - 1 : buildingZ + 1);
    }
}

GroundBuilding& BuildingEditor::leaveEditMode()
{
    // Cleared before the event goes out, so a listener that calls back in finds no building in
    // edit. That event also unlocks the camera.
    GroundBuilding& building = *std::exchange(editingBuilding_, nullptr);
    for (Node* arrow : borderArrows_)
        arrow->setVisible(false);
    dispatchEvent(events::BUILDING_EDIT_DONE{});
    return building;
}

void BuildingEditor::finishBuildingEdit()
{
    if (!isEditing())
        return;
    GroundBuilding& building = leaveEditMode();
    if (building.getPositionValid()) {
        standAt(building, editCell_, editFlipped_);
        operations().moveBuilding(building.instanceId, editCell_.x, editCell_.y, editFlipped_);
        goods_.moveBadgesTo(building);
    }
    // Runs for both outcomes: a bad spot was never passed to operations, so the building simply
    // returns to its old place.
    restore(building);
    building.runSelectAnimation();
}

void BuildingEditor::abandon()
{
    endHold();
    if (isEditing())
        restore(leaveEditMode());
}

void BuildingEditor::onSellButtonClicked()
{
    if (!isEditing())
        return nolv_assert("editing building is null");
    const WeakRef<GroundBuilding> building = &leaveEditMode();
    const data::GdAnimal* animal = animalForSale(*building);
    dispatchEvent(messages::ShowYesNoDialogMessage{
        kit::rawText("sell_item_confirm", (animal ? animal->displayName : building->item->displayName).c_str(),
                     animal ? animal->sellPrice : building->item->sellPrice),
        [this] {
            // Taking forSale_ out first means that one question can sell only once, and a building
            // that has since gone is not sold.
            if (const auto sold = std::exchange(forSale_, nullptr); isStillShown(sold))
                sell(*sold);
        },
        [this] { withdrawSale(); }});
    forSale_ = building; // Only now, as every question withdraws the one before it.
}

void BuildingEditor::withdrawSale()
{
    if (const auto kept = std::exchange(forSale_, nullptr); isStillShown(kept))
        restore(*kept);
}

void BuildingEditor::sell(GroundBuilding& building)
{
    // Centre and id are read while the building still stands, since the last step below removes
    // it.
    const kit::ResourceFlow flow{building.worldCentre()};
    const unsigned id = building.instanceId;
    // Asked afresh at the time of the answer. A coop with animals loses an animal and stays; an
    // empty one is sold as a building.
    if (animalForSale(building)) {
        operations().sellAnimal(id);
        restore(building);
    } else {
        operations().sellBuilding(id);
        goods_.removeBadges(id);
        farm_.remove(id);
    }
}

} // namespace verdalune::display
