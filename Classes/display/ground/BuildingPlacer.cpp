/*
 * Turns a drag out of the shop into a purchase. A selection creates a preview node and subscribes
 * to the drag; each movement snaps the preview to a cell and notes in current_ whether it may
 * stand there; the release takes the placement out of current_ and buys it, asks about missing
 * coins or drops it. While that question is open the placement waits in unpaid_, so a new drag can
 * use current_. After a purchase the preview itself is handed to FarmNodes as the building or
 * animal.
 */
#include "display/ground/BuildingPlacer.h"

#include "core/events/GroundEvents.h"
#include "display/events/DragEvents.h"
#include "display/ground/FarmNodes.h"
#include "display/ground/Services.h"
#include "display/ui/kit/TopUp.h"

namespace verdalune::display {

using namespace ground_services;

namespace {

constexpr Vec2 kAboveFinger{0, 40};
constexpr int kFactoryPreviewOpacity = 100;
constexpr Vec2 kDropHeight{0, 300};

// Only the item branch goes through addBuildingNode. The animal branch sets no item, so later code
// may read preview->item only when the placement is not an animal.
GroundBuilding& addPreview(Node& layer, const std::string& key)
{
    if (catalogue().isAnimal(key)) {
        GroundBuilding& animal = *layer.add<GroundBuilding>();
        animal.setCurrentDesc(catalogue().getAnimal(key)->descriptor);
        animal.setAnimation("starving");
        return animal;
    }
    GroundBuilding& building = addBuildingNode(layer, *catalogue().getItem(key), {}, false);
    if (building.isA(GD_ITEM_TYPE::FACTORY))
        building.setOpacity(kFactoryPreviewOpacity);
    return building;
}

/// Lets a new construction site fall onto a fading picture of the factory that it will become.
void dropIn(GroundBuilding& site)
{
    GroundBuilding& ghost = *site.parent()->addChild(create<GroundBuilding>(), site.zOrder() - 1);
    ghost.setCurrentDesc(site.item->descriptor);
    ghost.setPosition(site.position());
    // Position and opacity must be copied before the site is made transparent and lifted below.
    ghost.setOpacity(site.opacity());
    // The fall takes 1 second. The ghost starts to fade at 0.9, just before the landing, and is
    // gone at 1.1.
    ghost.runAction(act::sequence({act::delay(0.9f), act::fadeOut(0.2f), act::removeSelf()}));

    site.setOpacity(0);
    site.moveBy(kDropHeight);
    site.runAction(act::fadeIn(0.2f));
    site.runAction(act::moveBy(1, -kDropHeight, ease::bounceOut), GroundBuilding::kHopTag);
}

} // namespace

bool BuildingPlacer::Placement::isAnimal() const
{
    return catalogue().isAnimal(key);
}

Check BuildingPlacer::Placement::check() const
{
    return isAnimal() ? checks().checkAddAnimalToCoop(coopId) : checks().checkAddbuilding(key, cell.x, cell.y, false);
}

void BuildingPlacer::Placement::drop() const
{
    // An empty placement, or one whose node is already gone, has no preview. That lets abandon()
    // and withdrawOffer() run when nothing is under way.
    if (preview)
        preview->removeFromParent();
}

void BuildingPlacer::onBuildingSelectedToPlace(const std::string& key)
{
    abandon();
    current_.key = key;
    current_.preview = &addPreview(farm_.layer(), key);
    current_.preview->setZOrder(kPreviewZ);
    drag_.addListener<events::BuildingPlacementTouchMovedEvent>(
        [this](const auto& moved) { onBuildingPlacementTouchMoved(*moved.touch); });
    drag_.addListener<events::BuildingPlacementTouchEndedEvent>([this](const auto& ended) {
        // A cancelled drag still goes through the normal end, which unsubscribes and tells the
        // shop, but as invalid it buys nothing.
        if (ended.cancelled)
            current_.valid = false;
        onBuildingPlacementTouchEnded(*ended.touch);
    });
}

void BuildingPlacer::abandon()
{
    drag_.removeAllListeners();
    std::exchange(current_, {}).drop();
}

void BuildingPlacer::onBuildingPlacementTouchMoved(const Touch& touch)
{
    GroundBuilding* preview = current_.preview;
    if (!preview)
        return nolv_assert("toPlaceBuilding is not a valid ref");
    const Cell cell = nearestCell(farm_.layer().toLocal(touch.location()) + kAboveFinger);
    scrollAtScreenBorder(touch);

    current_.cell = cell;
    if (current_.isAnimal()) {
        const GroundBuilding* coop = farm_.buildingIn({cell.x, cell.y, 1, 1});
        // The coop must be the kind that the catalogue names for this animal. The id below is
        // noted for whatever building is there, and counts only if valid is true.
        current_.valid = coop && coop->isItem(catalogue().getAnimal(current_.key)->coopId);
        current_.coopId = coop ? coop->instanceId : kNoBuilding;
    } else {
        // The preview is not among the farm's buildings until it is bought, so it cannot block
        // itself here.
        current_.valid = !farm_.isPositionFilled(footprintOf(*preview->item, cell, false));
    }
    preview->setPosition(pixelOf(cell));
    preview->setPositionValid(current_.valid);
}

void BuildingPlacer::onBuildingPlacementTouchEnded(const Touch& touch)
{
    drag_.removeAllListeners();
    // From here on only the local copy counts, so abandon() no longer reaches this placement. Its
    // valid flag starts as false, so a release without any movement before it drops the preview.
    const Placement placement = std::exchange(current_, {});
    dispatchEvent(messages::ScrollShopMenuForItem{placement.key, false});
    if (!placement.preview)
        return nolv_assert("toPlaceBuilding is not a valid ref");
    if (!placement.valid)
        return placement.drop();
    if (!placement.isAnimal())
        standAt(*placement.preview, placement.cell, false);

    // The drag tested only the place; this asks the game's rules. Lack of coins is the one refusal
    // that leaves the preview standing, until the question is answered or withdrawn.
    const Check result = placement.check();
    if (result == Check::VALID)
        return buy(placement);
    if (result == Check::COIN_NEEDED)
        return offerCoins(placement);
    placement.drop();
    explainRefusal(placement, result, touch.location());
}

void BuildingPlacer::explainRefusal(const Placement& placement, Check refusal, Vec2 finger) const
{
    if (refusal == Check::ANIMAL_COOP_FULL) {
        const std::string& coopName = farm_.find(placement.coopId)->item->displayName;
        kit::flash(kit::rawText("animal_coop_full", coopName.c_str()), finger);
    } else if (placement.isAnimal()) {
        logOnScreen(kLogInfo, gameplay::mechanicCheckResultToString(refusal));
    } else if (refusal == Check::RAINBOW_NEEDED) {
        logOnScreen(kLogWarning, "you have to buy rainbow");
    } else {
        nolv_assert("tried to place building when you can't buy it.");
    }
    kit::allowedOrOfferRainbow(refusal);
}

void BuildingPlacer::offerCoins(const Placement& placement)
{
    const int price =
        placement.isAnimal() ? world().getAnimalPrice(placement.key) : world().getItemCoinPrice(placement.key);
    kit::offerMissingCoins(
        price,
        [this](const kit::TopUp& coins) {
            // Clearing unpaid_ first means that an offer is used once. If the preview has vanished
            // in the meantime, no coins are bought.
            if (const Placement accepted = std::exchange(unpaid_, {}); isStillShown(accepted.preview))
                buyWithCoins(accepted, coins);
        },
        [this] { withdrawOffer(); });
    unpaid_ = placement; // Only now, as every question withdraws the one before it.
}

void BuildingPlacer::withdrawOffer()
{
    std::exchange(unpaid_, {}).drop();
}

void BuildingPlacer::buyWithCoins(const Placement& placement, const kit::TopUp& coins)
{
    coins.buy();
    // The lack of coins may have hidden another refusal.
    if (kit::allowedOrOfferRainbow(placement.check()))
        buy(placement);
    else
        placement.drop();
}

void BuildingPlacer::buy(const Placement& placement)
{
    const kit::ResourceFlow flow{placement.preview->worldCentre()};
    if (placement.isAnimal())
        buyAnimal(placement);
    else
        placeItem(placement);
}

void BuildingPlacer::placeItem(const Placement& placement)
{
    unsigned id = 0;
    if (!operations().addbuilding(placement.key, placement.cell.x, placement.cell.y, false, &id))
        return placement.drop();
    GroundBuilding& building = *placement.preview;
    // The id from addbuilding must be registered before the drop, as add() also gives the node the
    // look of its state, which dropIn() then animates.
    farm_.add(building, id);
    if (building.isA(GD_ITEM_TYPE::FACTORY))
        dropIn(building);
}

void BuildingPlacer::buyAnimal(const Placement& placement)
{
    int slot = 0;
    operations().addAnimalToCoop(placement.coopId, &slot);
    GroundBuilding& animal = *placement.preview;
    Node& pen = *farm_.find(placement.coopId)->getInnerChild();
    // The world position has to be read while the animal still hangs in the map layer; converted
    // for the pen, it keeps the animal where it was released.
    animal.setPosition(pen.toLocal(animal.worldPosition()));
    animal.moveToParent(pen);
    farm_.addAnimal(animal, placement.coopId, slot);
}

} // namespace verdalune::display
