/*
 * Holds the farm's buildings and answers where they stand, what the next one costs and what state
 * each is in. The state is not stored with the building: getBuildingState derives it from the
 * clock, the claimed flag and the work under way. Since time alone can change it,
 * checkForbuildingStateChangeEvent has to be called repeatedly. It compares each watched building
 * with the state last seen and sends an event for a difference. Unlocked extensions of the farm
 * are kept here too.
 */
#include "gameplay/WorldState.h"

#include "core/events/FarmStateEvents.h"
#include "gameplay/SkipPrice.h"
#include "gameplay/state/Helpers.h"

namespace verdalune::gameplay {

using namespace state;

using data::GD_ITEM_TYPE;

namespace {

engine::Rect footprintOf(const Building& building)
{
    // The size is a copy, so the swap leaves the catalogue alone. A flipped building of 2 by 3
    // covers 3 by 2.
    engine::Size size = itemOf(building.typeId).descriptor.gridSize;
    if (building.flip)
        std::swap(size.width, size.height);
    return {building.posX, building.posY, size.width, size.height};
}

int countOfKind(const std::vector<Building>& buildings, GD_ITEM_TYPE kind)
{
    return countIf(buildings, [&](const Building& building) { return itemOf(building.typeId).type == kind; });
}

int countOfItem(const std::vector<Building>& buildings, const std::string& itemId)
{
    return countIf(buildings, [&](const Building& building) { return building.typeId == itemId; });
}

// Picks the buildings whose state can move on without the player: a factory's construction or
// products finish, and so does the mine's work. Only these are watched for state events, so
// another such kind must be added here.
bool changesStateByItself(const Building& building)
{
    return itemOf(building.typeId).type == GD_ITEM_TYPE::FACTORY || building.typeId == kMineItem;
}

} // namespace

unsigned WorldState::getNewBuildingInstanceID()
{
    return data_.newInstanceId();
}

void WorldState::addBuilding(Building building)
{
    data_.buildings.push_back(std::move(building));
}

void WorldState::editBuilding(unsigned id, const Building& edited)
{
    Building* building = findBy(data_.buildings, &Building::instanceId, id);
    if (!building)
        return nolv_assert("invalid instace id passed to editBuilding");
    // Everything the caller may change is copied field by field. The type is left out: a different
    // one is reported and the building keeps its own.
    building->flip = edited.flip;
    building->posX = edited.posX;
    building->posY = edited.posY;
    building->buildStartTime = edited.buildStartTime;
    building->claimed = edited.claimed;
    if (edited.typeId != building->typeId)
        nolv_assert("Can't Change typeid in editBuilding");
}

void WorldState::removeBuilding(unsigned id)
{
    eraseBy(data_.buildings, &Building::instanceId, id);
    // Work, products and slot counts are kept apart from the building and tied to it only by id,
    // so each has to be cleared here. The event comes last, when nothing of them is left to find.
    removeProcessingResources(id);
    eraseBy(data_.factoryProducts, &FactoryProduct::buildingInstanceId, id);
    data_.factorySlotCounts.erase(id);
    dispatchEvent(BuildingRemovedEvent{id});
}

Building WorldState::getBuildingData(unsigned id) const
{
    if (const Building* building = findBy(data_.buildings, &Building::instanceId, id))
        return *building;
    nolv_assert("invalid building id");
    // If the assert lets the call go on, an unknown id yields the first building, or a
    // default-made one on an empty farm. Callers therefore cannot tell from the result that the id
    // was wrong.
    return data_.buildings.empty() ? Building{} : data_.buildings.front();
}

std::vector<unsigned> WorldState::getAllBuildingIds() const
{
    std::vector<unsigned> ids;
    for (const Building& building : data_.buildings)
        ids.push_back(building.instanceId);
    return ids;
}

bool WorldState::isPositionFree(const engine::Rect& area, unsigned ignoredId) const
{
    // A building that is being moved passes its own id as ignoredId. Otherwise its present place
    // would block any new one that overlaps it.
    return !findIf(data_.buildings, [&](const Building& building) {
        return building.instanceId != ignoredId && utils::commonutils::intersectsRect(footprintOf(building), area);
    });
}

int WorldState::getNumberOfFactories() const
{
    // Coops count as factories here, while getBuildingState gives the construction states to the
    // FACTORY type alone.
    return countOfKind(data_.buildings, GD_ITEM_TYPE::FACTORY) + countOfKind(data_.buildings, GD_ITEM_TYPE::ANIMAL);
}

int WorldState::getNumberOfGardens() const
{
    return countOfItem(data_.buildings, kGardenItem);
}

int WorldState::getNumberOfDecorations() const
{
    return countOfKind(data_.buildings, GD_ITEM_TYPE::PROP);
}

int WorldState::getNumberOfTrees() const
{
    return countOfKind(data_.buildings, GD_ITEM_TYPE::TREE);
}

int WorldState::getItemPrice(const std::string& itemId) const
{
    // A rainbow price takes precedence over the coin price, and the result does not say which it
    // is. With requiredRainbow at 5 the answer is 5; at 0 it is the coin price.
    const int rainbow = itemOf(itemId).requiredRainbow;
    return rainbow > 0 ? rainbow : getItemCoinPrice(itemId);
}

int WorldState::getItemCoinPrice(const std::string& itemId) const
{
    // The price depends on how many of the same item already stand, so it must be read before the
    // new building is added.
    return priceOfNext(itemOf(itemId).prices, countOfItem(data_.buildings, itemId));
}

int WorldState::getBuildTimeRainbowSkip(unsigned id) const
{
    const Building building = getBuildingData(id);
    const data::GdItem& item = itemOf(building.typeId);
    return skipPrice(endOf(building.buildStartTime, item.buildTime) - now(), item.buildTime, item.rainbowSkip);
}

void WorldState::skipBuildTime(unsigned id)
{
    for (Building& building : data_.buildings) {
        // No state is changed directly. With its start moved back, a factory not yet claimed comes
        // out of getBuildingState as UNCLAIMED once the end is no longer in the future.
        if (building.instanceId == id)
            building.buildStartTime = startOfFinishedWait(itemOf(building.typeId).buildTime);
    }
}

BUILDING_STATE WorldState::getBuildingState(unsigned id) const
{
    const Building building = getBuildingData(id);
    const data::GdItem& item = itemOf(building.typeId);
    const bool isFactory = item.type == GD_ITEM_TYPE::FACTORY;
    // The end itself counts as finished: if it falls at 500, the factory is under construction at
    // 499 and no longer at 500. Only factories pass through this state and the next; other kinds
    // are either working or idle.
    if (isFactory && now() < endOf(building.buildStartTime, item.buildTime))
        return BUILDING_STATE::UNDER_CONSTRUCTION;
    if (isFactory && !building.claimed)
        return BUILDING_STATE::UNCLAIMED;

    // Work is recorded in three places: resources being processed, found by building id, the
    // products of a factory, and the mine, whose check takes no id.
    const bool working = findBy(data_.processingResources, &ProcessingResource::buildingInstanceId, id) ||
                         (isFactory && isFactoryBusy(id)) || (building.typeId == kMineItem && isMineBusy());
    return working ? BUILDING_STATE::WORKING : BUILDING_STATE::IDLE;
}

void WorldState::checkForbuildingStateChangeEvent() const
{
    // A listener may add or remove buildings, so the walk is over a copy of the ids.
    std::vector<unsigned> watched;
    for (const Building& building : data_.buildings) {
        if (changesStateByItself(building))
            watched.push_back(building.instanceId);
    }
    for (const unsigned id : watched) {
        // A listener to an earlier event in this walk may have removed the building, and
        // getBuildingState would then assert.
        if (!findBy(data_.buildings, &Building::instanceId, id))
            continue;
        const BUILDING_STATE current = getBuildingState(id);
        // A building seen for the first time is entered with its current state, so the comparison
        // below finds no difference and sends nothing. For a known one try_emplace leaves the old
        // state in place.
        BUILDING_STATE& lastSeen = lastSeenStates_.try_emplace(id, current).first->second;
        // The new state is stored before the event goes out, so a listener that causes another
        // check does not get the same change twice. A move from UNDER_CONSTRUCTION to UNCLAIMED
        // thus sends one event.
        if (std::exchange(lastSeen, current) != current)
            dispatchEvent(BuildingStateChangedEvent{id});
    }
}

void WorldState::unlockExtention(int id)
{
    if (isExtentionUnlocked(id))
        nolv_assert("extention already unlocked");
    // The id is added before the event, so a listener that asks isExtentionUnlocked gets true.
    data_.unlockedExtensions.push_back(id);
    dispatchEvent(ExtentionUnlockedEvent{id});
}

bool WorldState::isExtentionUnlocked(int id) const
{
    return contains(data_.unlockedExtensions, id);
}

int WorldState::getNumberOfUnlockedExtentions() const
{
    return static_cast<int>(data_.unlockedExtensions.size());
}

} // namespace verdalune::gameplay
