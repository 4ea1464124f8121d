/*
 * Maps building ids and coop slots to their nodes and gives these the look of the world state. For
 * a building, refreshLook() sets the look and returns the time when it ends;
 * setBuildingStateChangeCallbacks() stores that in nextLookTimes_, and a check on each frame runs
 * it again once the time has passed. Animals are polled through the timers of their own nodes
 * instead. Code that changes the world state has to call the matching setter afterwards, as
 * nothing here watches for such changes.
 */
#include "display/ground/FarmNodes.h"

#include "data/Search.h"
#include "display/ExtentionDisplayManager.h"
#include "display/ground/Looks.h"
#include "display/ground/Services.h"

namespace verdalune::display {

using namespace ground_services;

namespace {

constexpr Rect kFarmArea{-68, 149, 98, 61};
constexpr const char* kAnimalPoll = "state_poll";
constexpr float kAnimalPollInterval = 11;
/// A look changes this long after the time of the change has passed.
constexpr std::int64_t kLookDelay = 1;

/// When a look is over, if ever.
using LookEnd = std::optional<std::int64_t>;

const ProcessingResource* growingOn(const GroundBuilding& building)
{
    return data::findBy(world().getProcessingResources(), &ProcessingResource::buildingInstanceId, building.instanceId);
}

LookEnd refreshField(GroundBuilding& field)
{
    const ProcessingResource* growing = growingOn(field);
    const data::GdCrop* crop = growing ? catalogue().getCrop(growing->typeId) : nullptr;
    if (!crop) {
        field.setCurrentDesc(field.item->descriptor);
        return std::nullopt;
    }
    const LookEnd end = showCrop(field, *crop, growing->startTime, world().getGardenState(field.instanceId, now()));
    // A revived crop gets its look but no end time, so no further refresh is scheduled for it.
    return growing->revived ? std::nullopt : end;
}

LookEnd refreshTree(GroundBuilding& tree)
{
    const TreeState state = world().getTreeState(tree.instanceId, now());
    showTree(tree, state);
    const data::GdFruit* fruit = state == TreeState::GROWING ? catalogue().getTreeFruit(tree.item->id) : nullptr;
    // Only a growing tree has an end: started at 1000 with a growTime of 60, it ends at 1060. The
    // start is widened first so that the sum is made in 64 bits. A GROWING state relies on there
    // being a processing record for the tree.
    return fruit ? LookEnd(std::int64_t{growingOn(tree)->startTime} + fruit->growTime) : std::nullopt;
}

LookEnd refreshFactory(GroundBuilding& factory)
{
    const BUILDING_STATE state = world().getBuildingState(factory.instanceId);
    showFactory(factory, state);
    if (state != BUILDING_STATE::UNDER_CONSTRUCTION)
        return std::nullopt;
    return std::int64_t{world().getBuildingData(factory.instanceId).buildStartTime} + factory.item->buildTime;
}

LookEnd refreshLook(GroundBuilding& building)
{
    if (building.isItem(kGardenItem))
        return refreshField(building);
    if (building.isA(GD_ITEM_TYPE::TREE))
        return refreshTree(building);
    if (building.isA(GD_ITEM_TYPE::FACTORY))
        return refreshFactory(building);
    // Other buildings have no timed look. The mine's animation is set by onBuildingStateChagned()
    // instead.
    return std::nullopt;
}

} // namespace

FarmNodes::FarmNodes(Node& layer) : layer_(layer)
{
    timers_.eachFrame("looks", [this](float) { refreshDueLooks(); });
}

void FarmNodes::rebuild()
{
    // Animals refer to graphics inside the coop nodes, so they go before those nodes do.
    animals_.clear();
    // Each removal erases the first entry, so the loop takes begin() afresh instead of advancing
    // an iterator.
    while (!buildingNodes_.empty())
        remove(buildingNodes_.begin()->first);
    for (unsigned id : world().getAllBuildingIds())
        drawBuilding(id);
}

void FarmNodes::drawBuilding(unsigned id)
{
    const Building record = world().getBuildingData(id);
    GroundBuilding& building =
        addBuildingNode(layer_, *catalogue().getItem(record.typeId), {record.posX, record.posY}, record.flip);
    // Has to come before the steps below, which look the building up by its id.
    add(building, id);

    if (building.isItem(kSiloItem)) {
        building.setAnimation("working");
    } else if (building.isItem(kMineItem)) {
        onBuildingStateChagned(id);
    } else if (building.isA(GD_ITEM_TYPE::ANIMAL)) {
        for (const WsAnimal& animal : world().getCoopAnimals(id))
            addAnimal(Animal::addGraphicsTo(building), id, animal.slot);
    }
}

void FarmNodes::add(GroundBuilding& building, unsigned id)
{
    // The refresh at the end reads the world state through instanceId, so the id must be set by
    // then.
    building.instanceId = id;
    buildingNodes_[id] = &building;
    setBuildingStateChangeCallbacks(id);
}

void FarmNodes::remove(unsigned id)
{
    if (GroundBuilding* building = find(id))
        building->removeFromParent();
    buildingNodes_.erase(id);
    nextLookTimes_.erase(id);
}

void FarmNodes::addAnimal(GroundBuilding& graphics, unsigned coopId, int slot)
{
    // An existing entry for the same slot would be kept, so onAnimalRemoved() must be called
    // before a slot is used again.
    animals_.try_emplace({coopId, slot}, graphics, coopId, slot);
    setAnimalStateChangeCallbacks(coopId, slot);
}

GroundBuilding* FarmNodes::find(unsigned id) const
{
    const auto entry = buildingNodes_.find(id);
    return entry == buildingNodes_.end() ? nullptr : entry->second;
}

GroundBuilding* FarmNodes::firstOfItem(std::string_view itemKey) const
{
    for (const auto& [id, building] : buildingNodes_) {
        if (building->isItem(itemKey))
            return building;
    }
    return nullptr;
}

GroundBuilding* FarmNodes::getTouchedBuilding(const Touch& touch) const
{
    // Favoured buildings are tried on their own first, so a touched one wins even if another
    // building stands in front of it.
    std::map<unsigned, GroundBuilding*> favoured;
    for (const auto& entry : buildingNodes_) {
        if (entry.second->isItem(favouredItem_))
            favoured.insert(entry);
    }
    GroundBuilding* touched = foremostTouched(favoured, touch);
    return touched ? touched : foremostTouched(buildingNodes_, touch);
}

GroundBuilding* FarmNodes::buildingIn(const Rect& area, const GroundBuilding* ignored) const
{
    for (const auto& [id, building] : buildingNodes_) {
        if (building != ignored && building->gridRect.intersects(area))
            return building;
    }
    return nullptr;
}

bool FarmNodes::isPositionFilled(const Rect& footprint, const GroundBuilding* ignored) const
{
    const Cell cell = cellOf(footprint);
    // The union equals the farm's area only if the footprint lies wholly inside. The area spans x
    // from -68 to 30; a footprint at x 29 that is 2 wide reaches 31, which widens the union and
    // counts as filled.
    return buildingIn(footprint, ignored) || kFarmArea.united(footprint) != kFarmArea ||
           !ExtentionDisplayManager::getInstance().isRectFree(cell.x, cell.y, static_cast<int>(footprint.width),
                                                              static_cast<int>(footprint.height));
}

void FarmNodes::setBuildingStateChangeCallbacks(unsigned id)
{
    // Erased first, so a building that is gone or whose look has no end leaves no old time behind.
    nextLookTimes_.erase(id);
    GroundBuilding* building = find(id);
    if (const LookEnd end = building ? refreshLook(*building) : std::nullopt)
        nextLookTimes_[id] = *end;
}

void FarmNodes::refreshDueLooks()
{
    const std::int64_t time = now();
    // The ids are collected before any refresh, because a refresh erases and inserts entries in
    // the map being walked. A look that ends at 1060 is due from 1061.
    std::vector<unsigned> due;
    for (const auto& [id, lookEnd] : nextLookTimes_) {
        if (lookEnd + kLookDelay <= time)
            due.push_back(id);
    }
    for (unsigned id : due)
        setBuildingStateChangeCallbacks(id);
}

void FarmNodes::setAnimalStateChangeCallbacks(unsigned coopId, int slot)
{
    const auto entry = animals_.find({coopId, slot});
    if (entry == animals_.end())
        return;
    Animal& animal = entry->second;
    const ANIMAL_STATE state = world().getAnimalSate(coopId, slot, now());
    animal.setState(state);

    // The poll is the node's, so it ends when the animal is sold or the farm is drawn anew.
    engine::Timers& timers = animal.getGraphics().timers();
    // Each run sets the next one for as long as the animal works. The callback keeps only the coop
    // and slot and looks the animal up again, so it holds no reference to the entry.
    if (state == ANIMAL_STATE::WORKING)
        timers.after(kAnimalPoll, kAnimalPollInterval, [=, this] { setAnimalStateChangeCallbacks(coopId, slot); });
    else
        timers.cancel(kAnimalPoll);
}

void FarmNodes::onBuildingStateChagned(unsigned id)
{
    GroundBuilding* building = find(id);
    if (!building || !(building->isA(GD_ITEM_TYPE::FACTORY) || building->isItem(kMineItem)))
        return;
    const BUILDING_STATE state = world().getBuildingState(id);
    // In any other state, such as under construction, the current animation is left alone.
    if (state == BUILDING_STATE::WORKING || state == BUILDING_STATE::IDLE)
        building->setAnimation(state == BUILDING_STATE::WORKING ? "working" : "idle");
}

} // namespace verdalune::display
