/*
 * Turns the drag events of the field, tree and animal menus into farm operations. Selection events
 * store a crop or fruit key; each movement then finds what is under the finger, asks checks() or
 * the world state whether the action is possible, runs the operation and has FarmNodes refresh the
 * look. Drags over fields share menuGardenId_ and fieldDragMode_: beginWithField() sets them up,
 * and the first field acted on must be the menu's. Movements arrive repeatedly over the same
 * target, so it is the required state, gone once the action is done, that keeps an action from
 * being repeated.
 */
#include "display/ground/DragActions.h"

#include "core/Config.h"
#include "core/events/GroundEvents.h"
#include "display/events/DragEvents.h"
#include "display/ground/FarmNodes.h"
#include "display/ground/Services.h"
#include "engine/skeleton/SkeletonNode.h"
#include "gameplay/events/SkipMessage.h"

namespace verdalune::display {

using namespace ground_services;

namespace {

constexpr Vec2 kHarvestEffectOffset{-10, 22.5f};
constexpr float kHarvestEffectScale = 0.7f;

/// Shows a field's crop going into a sack or a box.
void showHarvestEffect(const GroundBuilding& field)
{
    // The crop is read from the world state, so this has to run before the harvest is carried out.
    const data::GdCrop* crop = catalogue().getCrop(world().getGardenCurrentCrop(field.instanceId));
    auto* effect =
        engine::SkeletonNode::fromFiles("misc/crop_harvest/skeleton.json", "misc/crop_harvest/skeleton.atlas.txt");
    if (!crop || !effect)
        return;
    effect->setScale(kHarvestEffectScale);
    effect->setPosition(field.position() + kHarvestEffectOffset);
    effect->setAnimation(1, crop->isSack ? "sack" : "box", engine::Playback::ONCE);
    effect->setCompletionListener([effect](const std::string&) { effect->removeFromParent(); });
    // The effect shares the field's parent, which makes the field's position valid for it too. It
    // removes itself when its single run is over.
    field.parent()->addChild(effect, field.zOrder());
}

// Accepts null, so the result of getTouchedBuilding() can be passed straight in.
bool isTreeIn(TreeState state, const GroundBuilding* building)
{
    return building && building->isA(GD_ITEM_TYPE::TREE) && world().getTreeState(building->instanceId, now()) == state;
}

bool coopMakes(const GroundBuilding& coop, const std::string& productKey)
{
    const data::GdAnimal* kind = catalogue().getAnimal(catalogue().getCoopAnimalId(coop.item->id));
    return kind && std::ranges::count(kind->products, productKey) != 0;
}

} // namespace

DragActions::DragActions(FarmNodes& farm) : farm_(farm)
{
    using namespace events;
    addListener<CropSelectedToPlantEvent>([this](const auto& selected) {
        // A new selection also forgets an earlier seed offer, so the question can be asked again
        // for the same field.
        selectedCropKey_ = selected.cropKey;
        seedIsOffered_ = false;
    });
    addListener<SelectedCropMovedEvent>([this](const auto& moved) { onSelectedCropMoved(*moved.touch); });
    addListener<TreeMenuProductIconSelectedToPlantEvent>(
        [this](const auto& selected) { selectedFruitKey_ = selected.fruitKey; });
    addListener<TreeMenuProductIconMovedEvent>(
        [this](const auto& moved) { onTreePlantMenuProductIconMoved(*moved.touch); });
    addListener<HarvestHandMovedEvent>([this](const auto& moved) { onHarvestHandMoved(*moved.touch); });
    addListener<ReviveWandMovedEvent>([this](const auto& moved) { onReviveWandMoved(*moved.touch); });
    addListener<AnimalFeedTouchMoved>(
        [this](const auto& moved) { onAnimalFeedTouchMoved(*moved.touch, moved.productKey); });
    addListener<AnimalHarvestTouchMoved>([this](const auto& moved) { animalHarvestTouchMoved(*moved.touch); });
}

void DragActions::beginWithField(unsigned id)
{
    menuGardenId_ = id;
    // Without this reset, the mode of the previous drag would let the new one act on fields other
    // than the one just tapped.
    fieldDragMode_ = FieldDragMode::NONE;
}

bool DragActions::isFieldFor(FieldDragMode mode, const GroundBuilding* building, GardenState state) const
{
    if (!building || !building->isItem(kGardenItem))
        return false;
    // Say the menu belongs to field 7. Field 9 is refused at first, since the mode is NONE and the
    // id differs. Once 7 has been planted the mode is PLANTING, and 9 is accepted for planting if
    // it is empty, but still not for harvesting. A caller that passes NONE can never carry on,
    // which limits it to the menu's field.
    const bool carriesOn = mode != FieldDragMode::NONE && mode == fieldDragMode_;
    return (carriesOn || building->instanceId == menuGardenId_) &&
           world().getGardenState(building->instanceId, now()) == state;
}

void DragActions::onSelectedCropMoved(const Touch& touch)
{
    GroundBuilding* field = farm_.getTouchedBuilding(touch);
    const bool isMenuField = field && field->instanceId == menuGardenId_;
    // Applies as well when the finger is over no building at all. Coming back to the menu's field
    // can then raise the offer again.
    if (!isMenuField)
        seedIsOffered_ = false;
    if (!isFieldFor(FieldDragMode::PLANTING, field, GardenState::EMPTY))
        return;
    dispatchEvent(messages::CLOSE_CROP_MENU{});

    const Check result = checks().checkPlantCrop(selectedCropKey_, field->instanceId, now(), false);
    if (result == Check::VALID) {
        const kit::ResourceFlow flow{field->worldCentre()};
        operations().plantCrop(selectedCropKey_, field->instanceId);
        // Must follow the operation, because it reads the new state from the world to choose the
        // look and the time of the next change.
        farm_.setBuildingStateChangeCallbacks(field->instanceId);
        fieldDragMode_ = FieldDragMode::PLANTING;
    } else if (result != Check::SEED_NEEDED) {
        nolv_assert("invalid mechanic invocation");
    } else if (isMenuField && !std::exchange(seedIsOffered_, true)) {
        // Keeps the drag from planting in further fields while the question is open.
        fieldDragMode_ = FieldDragMode::NONE;
        offerSeed(*field);
    }
}

void DragActions::offerSeed(GroundBuilding& field)
{
    // The answer comes later, when the field's node may be gone, so both callbacks hold it weakly
    // and check it. The crop key is copied for the same reason: another selection may overwrite
    // selectedCropKey_.
    const WeakRef<GroundBuilding> target = &field;
    dispatchEvent(messages::OPEN_SKIP_POPUP{
        .price = catalogue().getCrop(selectedCropKey_)->rainbowPrice,
        .text = kit::rawText("buy_seed_message"),
        .adPlacement = core::Config::getInstance().cropSeedAdZone,
        .onSkip =
            [target, crop = selectedCropKey_](bool paidByAdvert) {
                if (isStillShown(target))
                    operations().plantCrop(crop, target->instanceId, paidByAdvert, now(), true);
            },
        .onDone =
            [this, target] {
                if (isStillShown(target))
                    farm_.setBuildingStateChangeCallbacks(target->instanceId);
            },
        .checkResult = checks().checkPlantCrop(selectedCropKey_, field.instanceId, now(), true),
    });
}

void DragActions::onTreePlantMenuProductIconMoved(const Touch& touch)
{
    const GroundBuilding* tree = farm_.getTouchedBuilding(touch);
    const data::GdFruit* fruit = catalogue().getFruit(selectedFruitKey_);
    // The order matters: isTreeIn() rejects null before the tree is dereferenced. A fruit can go
    // only on the kind of tree that its treeId names.
    if (!fruit || !isTreeIn(TreeState::BARE, tree) || !tree->isItem(fruit->treeId))
        return;
    dispatchEvent(messages::CLOSE_TREE_MENU{});

    const Check result = checks().checkPlantFruit(fruit->id, tree->instanceId, now());
    if (result == Check::VALID) {
        const kit::ResourceFlow flow{tree->worldCentre()};
        operations().plantFruit(fruit->id, tree->instanceId, now());
        return farm_.setBuildingStateChangeCallbacks(tree->instanceId);
    }
    if (result == Check::INSUFFICIENT_RESOURCES)
        kit::flash(kit::rawText("insufficient_resources"), touch.location());
    else
        nolv_assert("invalid mechanic invocation");
    logOnScreen(kLogWarning, "You need resources");
}

void DragActions::onHarvestHandMoved(const Touch& touch)
{
    GroundBuilding* building = farm_.getTouchedBuilding(touch);
    // One hand serves three actions, but harvesting and clearing are separate modes. A drag that
    // began by harvesting therefore passes over withered fields that are not the menu's.
    if (isFieldFor(FieldDragMode::HARVESTING, building, GardenState::RIPE))
        harvestField(*building, touch);
    else if (isFieldFor(FieldDragMode::CLEARING, building, GardenState::WITHERED))
        clearField(*building);
    else if (isTreeIn(TreeState::RIPE, building))
        harvestTree(*building, touch);
}

void DragActions::harvestField(const GroundBuilding& field, const Touch& touch)
{
    // The caller has already established that the crop is ripe, so only a full silo is looked for.
    // The field then stays ripe and the mode is unchanged, so the message comes again with further
    // movements.
    if (checks().checkHarvestCrop(field.instanceId) == Check::SILO_FULL)
        return kit::flash(kit::rawText("silo_is_full"), touch.location());
    showHarvestEffect(field);
    const kit::ResourceFlow flow{field.worldCentre()};
    operations().harvestCrop(field.instanceId);
    farm_.setBuildingStateChangeCallbacks(field.instanceId);
    fieldDragMode_ = FieldDragMode::HARVESTING;
}

void DragActions::clearField(GroundBuilding& field)
{
    // The look is refreshed twice: right after the call and again when the callback reports. The
    // callback ignores its flag and goes by the world state, whatever the outcome.
    operations().pickWitheredCrop(field.instanceId, [this, cleared = WeakRef<GroundBuilding>(&field)](bool) {
        if (isStillShown(cleared))
            farm_.setBuildingStateChangeCallbacks(cleared->instanceId);
    });
    farm_.setBuildingStateChangeCallbacks(field.instanceId);
    fieldDragMode_ = FieldDragMode::CLEARING;
}

// Trees have no drag mode and need no starting tree: any ripe one under the finger is harvested.
void DragActions::harvestTree(const GroundBuilding& tree, const Touch& touch)
{
    if (checks().checkHarvestFruit(tree.instanceId) == Check::SILO_FULL)
        return kit::flash(kit::rawText("silo_is_full"), touch.location());
    const kit::ResourceFlow flow{tree.worldCentre()};
    operations().harvestFruit(tree.instanceId);
    farm_.setBuildingStateChangeCallbacks(tree.instanceId);
}

void DragActions::onReviveWandMoved(const Touch& touch)
{
    GroundBuilding* field = farm_.getTouchedBuilding(touch);
    // With NONE the wand works only on the field whose menu is open and never carries on to
    // others.
    if (!isFieldFor(FieldDragMode::NONE, field, GardenState::WITHERED))
        return;
    const Check result = checks().checkReviveWetheredCrop(field->instanceId);
    if (result == Check::INVALID_GARDEN_STATE)
        nolv_assert("invalid garden state");
    if (!kit::allowedOrOfferRainbow(result))
        return;

    // Created before the operation and copied into its callback, so that it can be shown from the
    // field when the result arrives, after this method has returned.
    const PendingFlow flow;
    operations().reviveWetheredCrop(field->instanceId, [this, flow, revived = WeakRef<GroundBuilding>(field)](bool) {
        if (!isStillShown(revived))
            return;
        flow.showFrom(*revived);
        farm_.setBuildingStateChangeCallbacks(revived->instanceId);
        flashBurst(revived->worldPosition());
    });
    farm_.setBuildingStateChangeCallbacks(field->instanceId);
}

void DragActions::onAnimalFeedTouchMoved(const Touch& touch, const std::string& productKey)
{
    // There is no early exit, so one movement feeds all the suitable animals under the finger. The
    // refresh below changes an Animal in place and neither adds nor removes entries, which keeps
    // this loop valid.
    for (const auto& [place, animal] : farm_.animals()) {
        const auto [coopId, slot] = place;
        if (!animal.isTouched(touch) || !coopMakes(*farm_.find(coopId), productKey))
            continue;
        const Check result = checks().checkFeedAnimal(coopId, slot, productKey, now());
        if (result == Check::VALID) {
            const kit::ResourceFlow flow{animal.getGraphics().worldCentre()};
            operations().feedAnimal(coopId, slot, productKey);
            farm_.setAnimalStateChangeCallbacks(coopId, slot);
        } else if (result == Check::INSUFFICIENT_RESOURCES) {
            // Other refusals stay silent, since further movements test the animals just fed again.
            logOnScreen(kLogWarning, "insufficient resources ");
        }
    }
}

void DragActions::animalHarvestTouchMoved(const Touch& touch)
{
    for (const auto& [place, animal] : farm_.animals()) {
        const auto [coopId, slot] = place;
        if (!animal.isTouched(touch))
            continue;
        // Unlike feeding, this needs no product key; the state of each touched animal decides.
        const Check result = checks().checkHarvestAnimal(coopId, slot, now());
        if (result == Check::VALID) {
            const kit::ResourceFlow flow{animal.getGraphics().worldCentre()};
            operations().harvestAnimal(coopId, slot);
            farm_.setAnimalStateChangeCallbacks(coopId, slot);
        } else if (result == Check::STORAGE_FULL) {
            logOnScreen(kLogWarning, "storage full, unable to collect ");
            kit::flash(kit::rawText("storage_is_full"), touch.location());
        }
    }
}

} // namespace verdalune::display
