/*
 * Shows a visited farm from a snapshot of its state and handles the taps on it. Loading clears the
 * old farm and then adds gardens, producers and other buildings in turn, noting the market and the
 * withered plots on the way. A tap is tested against just those. Reviving a plot goes through the
 * operations, whose callback redraws the field if it is still there. The layer has to be set and
 * the map drawn before a farm is loaded.
 */
#include "display/OtherPlayerGround.h"

#include "core/events/ActionEvents.h"
#include "core/events/GroundEvents.h"
#include "display/events/ResourceFlowMessage.h"
#include "display/ground/Looks.h"
#include "display/ground/Scenery.h"
#include "display/ground/Services.h"
#include "engine/scene/Layer.h"

namespace verdalune::display {

using namespace ground_services;

namespace {

using Construction = gameplay::OtherPlayerFarmState::Construction;
using Slot = gameplay::OtherPlayerFarmState::FACTORY_SLOT_STATE;

// With a start at 100, a growTime of 60 and a decayTime of 120, the crop grows before 160, is ripe
// from 160 up to and including 280, and is withered after that. A revived garden stays ripe
// however late it is.
GardenState stateOf(const gameplay::OtherPlayerFarmState::Farm& garden, const data::GdCrop& crop)
{
    // Widened before the addition, so the sum is formed in 64 bits.
    const std::int64_t ripeTime = std::int64_t{garden.startTime} + crop.growTime;
    if (now() < ripeTime)
        return GardenState::GROWING;
    return garden.revived || now() <= ripeTime + crop.decayTime ? GardenState::RIPE : GardenState::WITHERED;
}

// Lets trees and animals share one reading of a slot; whatever is neither empty nor working counts
// as ready.
template <class State>
State stateOf(Slot slot, State empty, State working, State ready)
{
    return slot == Slot::EMPTY ? empty : slot == Slot::WORKING ? working : ready;
}

} // namespace

void OtherPlayerGround::init()
{
    drawScenery(*targetLayer_);
    land_.draw(*targetLayer_);
    // Accepting the touch is what brings its end to onTouchEnded. It is not swallowed, so other
    // listeners can get it too.
    targetLayer_->addTouchListener({
        .began = [this](const Touch&) { return targetLayer_->isVisible(); },
        .ended = [this](const Touch& touch) { onTouchEnded(touch); },
        .swallows = false,
    });
}

void OtherPlayerGround::loadState(const FarmState& farm)
{
    playerId_ = farm.playerId;
    land_.showAsUnlocked([&](int id) { return std::ranges::count(farm.unlockedExtensions, id) != 0; });
    // The animals go before the buildings that carry their graphics.
    animals_.clear();
    for (GroundBuilding* building : std::exchange(buildings_, {}))
        building->removeFromParent();
    witheredPlots_.clear();
    // A plain pointer, which would otherwise go on pointing at a building that was just removed,
    // if the new farm has no market.
    market_ = nullptr;

    for (const FarmState::Farm& garden : farm.farms)
        addGarden(garden);
    // A higher zOrder comes first, so where plots overlap, the search in onTouchEnded meets the
    // front one first. Only gardens add plots, so the list is complete here.
    std::ranges::stable_sort(witheredPlots_, std::greater{}, [](const auto& plot) { return plot.node->zOrder(); });
    for (const FarmState::Factory& producer : farm.factories)
        addProducer(producer);
    for (const FarmState::normalBuilding& record : farm.normalBuildings) {
        GroundBuilding& building = addBuilding(record.itemId, {record.x, record.y}, record.flipped);
        if (building.isItem(kMineItem) && farm.mineActive)
            building.setAnimation("working");
        if (building.isItem(kMarketItem))
            market_ = &building;
    }
}

GroundBuilding& OtherPlayerGround::addBuilding(const std::string& itemId, Cell cell, bool flipped)
{
    return *buildings_.emplace_back(&addBuildingNode(*targetLayer_, *catalogue().getItem(itemId), cell, flipped));
}

void OtherPlayerGround::addGarden(const FarmState::Farm& garden)
{
    GroundBuilding& field = addBuilding(kGardenItem, {garden.x, garden.y}, garden.flipped);
    const data::GdCrop* crop = garden.productId.empty() ? nullptr : catalogue().getCrop(garden.productId);
    // With no crop planted, or none found in the catalogue, the field stays as it was drawn and is
    // not offered for revival.
    if (!crop)
        return;
    const GardenState state = stateOf(garden, *crop);
    showCrop(field, *crop, garden.startTime, state);
    if (state == GardenState::WITHERED)
        witheredPlots_.push_back({&field, crop, garden.serverId});
}

void OtherPlayerGround::addProducer(const FarmState::Factory& producer)
{
    GroundBuilding& building = addBuilding(producer.itemId, {producer.x, producer.y}, producer.flipped);
    // Construction is looked at before the type, so an unfinished building shows neither
    // production, fruit nor animals, whatever its slots say.
    if (producer.construction != Construction::BUILT) {
        const bool isRunning = producer.construction == Construction::RUNNING;
        showFactory(building, isRunning ? BUILDING_STATE::UNDER_CONSTRUCTION : BUILDING_STATE::UNCLAIMED);
    } else if (building.isA(GD_ITEM_TYPE::FACTORY)) {
        // One working slot is enough to show the whole factory at work.
        const bool isWorking = std::ranges::count(producer.slots, Slot::WORKING) != 0;
        showFactory(building, isWorking ? BUILDING_STATE::WORKING : BUILDING_STATE::IDLE);
    } else if (building.isA(GD_ITEM_TYPE::TREE) && !producer.slots.empty()) {
        // Only the first slot decides how a tree looks, which is why an empty list has to be ruled
        // out above.
        showTree(building, stateOf(producer.slots.front(), TreeState::BARE, TreeState::GROWING, TreeState::RIPE));
    } else if (building.isA(GD_ITEM_TYPE::ANIMAL)) {
        for (Slot slot : producer.slots)
            addAnimal(building, slot);
    }
}

void OtherPlayerGround::addAnimal(GroundBuilding& shelter, Slot slot)
{
    // No animal of the player's own has slot 0, so no menu is ever about this one.
    animals_.emplace_back(Animal::addGraphicsTo(shelter), 0, 0)
        .setState(stateOf(slot, ANIMAL_STATE::STARVING, ANIMAL_STATE::WORKING, ANIMAL_STATE::READY));
}

void OtherPlayerGround::onTouchEnded(const Touch& touch)
{
    if (touch.travel() >= kTapTravel)
        return;
    if (market_ && market_->isTouched(touch))
        dispatchEvent(messages::OpenOtherPlayerMarketMenuMessage{playerId_});
    for (const ExpiredFarm& plot : witheredPlots_) {
        if (plot.node->isTouched(touch))
            return revive(plot);
    }
}

void OtherPlayerGround::revive(const ExpiredFarm& plot) const
{
    // Taken before the operation, so that the difference shows what the revival changed: 10 before
    // and 15 after shows a flow of 5.
    const PlayerCoreResourcesRecord before = world().getCurrentCoreResourcesState();
    // The callback holds its own copy of the plot, because loading another farm clears the list
    // that the reference points into.
    operations().reviveOtherPlayerFarm(playerId_, static_cast<int>(plot.gardenId), [plot, before](bool hasCrop) {
        if (hasCrop)
            dispatchEvent(events::OTHER_PLAYER_FARM_REVIVED{});
        // Only the drawing depends on the field. The event above goes out even if the field is no
        // longer shown.
        if (!isStillShown(plot.node))
            return;
        GroundBuilding& field = *plot.node;
        // Without a crop the plot turns into an empty field instead of staying withered.
        showCrop(field, *plot.crop, 0, hasCrop ? GardenState::RIPE : GardenState::EMPTY);
        dispatchEvent(messages::VisaulizeResourceFlowMessage{{},
                                                             world().getCurrentCoreResourcesState() - before,
                                                             {},
                                                             field.parent()->toWorld(field.boundingBox().centre())});
    });
}

} // namespace verdalune::display
