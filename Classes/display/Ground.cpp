/*
 * Passes one touch at a time, and the events of menus and world, to the parts that draw and change
 * the farm. The parts are built on the target layer, subscribed and filled, and a later load event
 * fills them again by the same path. A touch first finds the building under it, may then become a
 * hold and a drag through the editor, and ends as a tap on a building, a tap on the ground or the
 * end of an edit. The layer has to be set before init, and init has to run before anything that
 * reaches the parts.
 */
#include "display/Ground.h"

#include "core/events/ActionEvents.h"
#include "core/events/FarmStateEvents.h"
#include "core/events/GroundEvents.h"
#include "core/events/ViewMessages.h"
#include "display/ExtentionDisplayManager.h"
#include "display/events/BuildingEvents.h"
#include "display/events/DragEvents.h"
#include "display/ground/BuildingEditor.h"
#include "display/ground/BuildingPlacer.h"
#include "display/ground/DragActions.h"
#include "display/ground/FarmNodes.h"
#include "display/ground/Notifications.h"
#include "display/ground/ReadyGoods.h"
#include "display/ground/Scenery.h"
#include "display/ground/Services.h"
#include "engine/scene/Layer.h"

namespace verdalune::display {

using namespace ground_services;
using namespace events;

namespace {

/// A finger that travels less has stayed in place.
constexpr float kStillTravel = 5;
// The search for the nearest animal starts from this distance, so an animal as far away as this or
// farther is not announced.
constexpr float kFarthestTouchedAnimal = 1000;

} // namespace

// The members are built in this order and destroyed in reverse, so the farm, which all the others
// are given, outlives them. For the same reason goods stands before editor.
struct Ground::Parts
{
    Parts(Layer& layer, Node* billboard) : farm(layer), notifications(farm, billboard) {}

    FarmNodes farm;
    Notifications notifications;
    ReadyGoods goods{farm};
    BuildingEditor editor{farm, goods};
    BuildingPlacer placer{farm};
    DragActions drags{farm};
};

Ground::Ground() = default;
// Defined here because the unique_ptr can only destroy Parts where that type is complete.
Ground::~Ground() = default;

void Ground::init()
{
    billboard_ = drawScenery(*targetLayer_);
    ExtentionDisplayManager::getInstance().init(*targetLayer_);
    // The parts must exist before the listeners below, which capture references to them.
    parts_ = std::make_unique<Parts>(*targetLayer_, billboard_);
    listenToMenus();
    listenToWorld();
    // A cancelled touch only ends the hold and is not taken for a tap. Touches are not swallowed,
    // so other listeners can still get them.
    targetLayer_->addTouchListener({
        .began = [this](const Touch& touch) { return onTouchBegan(touch); },
        .moved = [this](const Touch& touch) { onTouchMoved(touch); },
        .ended = [this](const Touch& touch) { onTouchEnded(touch); },
        .cancelled = [this](const Touch&) { releaseTouch(); },
        .swallows = false,
    });
    onGameLoaded();
}

// The callbacks refer to the Parts object itself, so it must stay in place for as long as they are
// subscribed.
void Ground::listenToMenus()
{
    Parts& parts = *parts_;
    addListener<BuildingSelectedToPlaceEvent>(
        [&parts](const auto& selected) { parts.placer.onBuildingSelectedToPlace(selected.itemKey); });
    addListener<BUILDING_FLIP_CLICKED>([&parts] { parts.editor.onFlipButtonClicked(); });
    addListener<BUILDING_SELL_CLICKED>([&parts] { parts.editor.onSellButtonClicked(); });
    addListener<SHOP_MENU_BUTTON_CLICKED>([&parts] { parts.editor.finishBuildingEdit(); });
    // An edit that went on would keep the visited farm's camera locked.
    addListener<messages::SwitchGroundToOtherPlayer>([&parts] { parts.editor.finishBuildingEdit(); });
    // A new question, such as the back key's, takes the dialog and leaves the earlier one unanswered.
    addListener<messages::ShowYesNoDialogMessage>([&parts] {
        parts.editor.withdrawSale();
        parts.placer.withdrawOffer();
    });
    addListener<BuildingClickedEvent>([&parts](const auto& click) { return parts.goods.onBuildingClicked(click); },
                                      /*consume=*/true);
}

void Ground::listenToWorld()
{
    FarmNodes& farm = parts_->farm;
    ReadyGoods& goods = parts_->goods;
    addListener<FactoryProdcutReadyEvent>([&goods](const auto& ready) { goods.onFactoryProductReady(ready); });
    addListener<MinePlanReadyEvent>([&goods] { goods.refreshMineBoxes(); });
    addListener<BuildingStateChangedEvent>([&farm](const auto& e) { farm.onBuildingStateChagned(e.buildingId); });
    addListener<AnimalRemovedEvent>([&farm](const auto& e) { farm.onAnimalRemoved(e.coopId, e.slot); });
    // Skipped time brings the next change of state nearer, so the callbacks that wait for it are
    // set again. The same goes for trees, construction and animals below.
    addListener<CropGrowTimeSkippedEvent>([&farm](const auto& e) { farm.setBuildingStateChangeCallbacks(e.fieldId); });
    addListener<FruitGrowTimeSkippedEvent>([&farm](const auto& e) { farm.setBuildingStateChangeCallbacks(e.treeId); });
    addListener<BuildTimeSkippedEvent>([&farm](const auto& e) { farm.setBuildingStateChangeCallbacks(e.buildingId); });
    addListener<AnimalTimeSkippedEvent>(
        [&farm](const auto& e) { farm.setAnimalStateChangeCallbacks(e.coopId, e.animalSlot); });
    addListener<GAME_LOADED>([this] { onGameLoaded(); });
}

void Ground::onGameLoaded()
{
    // The rebuild replaces the buildings, so the touch, the editor and the placer let go of theirs
    // first.
    touchedBuilding_ = nullptr;
    parts_->editor.abandon();
    parts_->placer.abandon();
    parts_->farm.rebuild();
    parts_->goods.rebuild(); // After the buildings, whose drawing brings the factories up to date.
    parts_->notifications.rebuild();
}

GroundBuilding* Ground::getBuildingGraphics(unsigned id) const
{
    GroundBuilding* building = parts_->farm.find(id);
    if (!building)
        nolv_assert("Non exist instance id passed to Ground::getBuildingGraphics");
    return building;
}

GroundBuilding* Ground::getTouchedBuilding(const Touch& touch) const
{
    return parts_->farm.getTouchedBuilding(touch);
}

void Ground::favourTouchesOn(const std::string& itemKey)
{
    parts_->farm.favourTouchesOn(itemKey);
}

bool Ground::onTouchBegan(const Touch& touch)
{
    // A second finger is refused until releaseTouch clears the flag, so touchedBuilding_ and
    // grabOffset_ belong to one touch only.
    if (!targetLayer_->isVisible() || touchInProgress_ || touch.isWheel())
        return false;
    touchInProgress_ = true;
    touchedBuilding_ = getTouchedBuilding(touch);
    // A touch on empty ground is still followed, since its end may finish an edit or count as a
    // tap on the ground.
    if (!touchedBuilding_)
        return true;

    GroundBuilding& building = *touchedBuilding_;
    // Keeps the building from jumping to the finger. If it stands at (100, 50) and is grabbed at
    // (130, 70), the offset is (30, 20), and a finger at (180, 90) later asks for the place (150,
    // 70).
    grabOffset_ = targetLayer_->toLocal(touch.location()) - building.position();
    if (building.isA(GD_ITEM_TYPE::ANIMAL))
        announceTouchedAnimal(building, touch);
    if (!parts_->editor.isEditing())
        parts_->editor.beginHold(building, touch, editModeEnabled_);
    return true;
}

// Only working animals of this coop compete. Distance is measured in world coordinates from the
// middle of each animal's picture to the finger, and on a tie the first one found stays.
void Ground::announceTouchedAnimal(const GroundBuilding& coop, const Touch& touch)
{
    std::optional<AnimalClickedEvent> nearest;
    float nearestDistance = kFarthestTouchedAnimal;
    for (const auto& [place, animal] : parts_->farm.animals()) {
        const auto [coopId, slot] = place;
        if (coopId != coop.instanceId || world().getAnimalSate(coopId, slot, now()) != ANIMAL_STATE::WORKING)
            continue;
        const Vec2 centre = coop.getInnerChild()->toWorld(animal.getGraphics().boundingBox().centre());
        if (const float distance = centre.distanceTo(touch.location()); distance < nearestDistance) {
            nearestDistance = distance;
            nearest = AnimalClickedEvent{coopId, slot, centre, targetLayer_};
        }
    }
    if (nearest)
        dispatchEvent(*nearest);
}

void Ground::onTouchMoved(const Touch& touch)
{
    BuildingEditor& editor = parts_->editor;
    if (touch.travel() > kStillTravel)
        editor.hideHoldArrow();
    if (editor.isEditing() && touchedBuilding_) {
        scrollAtScreenBorder(touch);
        // The finger is converted after the scroll, so the place is right for the layer as it then
        // stands.
        editor.dragTo(targetLayer_->toLocal(touch.location()) - grabOffset_);
    }
}

void Ground::releaseTouch()
{
    parts_->editor.endHold();
    touchInProgress_ = false;
}

void Ground::onTouchEnded(const Touch& touch)
{
    releaseTouch();
    // Read once, before any event goes out, so that listeners which start or end an edit don't
    // change how this touch is judged.
    const bool isEditing = parts_->editor.isEditing();
    const bool isTap = touch.travel() < kTapTravel;
    // The building may have left the farm since the finger came down, so it is checked again
    // before use.
    if (isStillShown(touchedBuilding_) && !isEditing && isTap)
        return onBuildingTapped(*touchedBuilding_);
    // No tap is required here: a drag that began on empty ground ends the edit as well.
    if (!touchedBuilding_ && isEditing)
        return parts_->editor.finishBuildingEdit();

    // Drags arrive here too, even those that began on a building, so this event does not mean a
    // tap. The call below it does need one, outside an edit.
    dispatchEvent(GROUND_CLICKED{});
    if (!isEditing && isTap)
        onGroundTapped(touch);
}

void Ground::onBuildingTapped(GroundBuilding& building)
{
    const unsigned id = building.instanceId;
    const Vec2 centre = building.worldCentre();
    // The descriptor's hotspot is relative to the building's origin, so the position is added
    // before the conversion to world coordinates.
    const Vec2 hotspot = targetLayer_->toWorld(building.position() + building.getCurrentDesc()->hotspot);
    dispatchEvent(BuildingClickedEvent{id, centre, hotspot, targetLayer_});
    building.runSelectAnimation();
    if (building.isItem(kGardenItem))
        parts_->drags.beginWithField(id);

    if (world().getBuildingState(id) == BUILDING_STATE::UNCLAIMED) {
        // Made before the claim and destroyed at the end of the block, so the claim falls within
        // its lifetime.
        const kit::ResourceFlow flow{centre};
        operations().claimBuiltBuilding(id);
        parts_->farm.setBuildingStateChangeCallbacks(id);
        flashBurst(centre);
    }
}

// The two checks are independent, and one tap can pass both. Land needs a finger that travelled
// less than 5, while the billboard accepts any tap that onTouchEnded let through.
void Ground::onGroundTapped(const Touch& touch)
{
    if (touch.travel() < kStillTravel) {
        const Cell cell = nearestCell(targetLayer_->toLocal(touch.location()));
        ExtentionDisplayManager::getInstance().tileClicked(cell.x, cell.y);
    }
    if (billboard_ && billboard_->cascadeBox().contains(touch.location()))
        dispatchEvent(BILLBOARD_CLICKED{});
}

} // namespace verdalune::display
