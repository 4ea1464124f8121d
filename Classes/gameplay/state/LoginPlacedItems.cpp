/*
 * Rebuilds the placed buildings and the crops, orders, fruit and animals that belong to them.
 * `readPlacedItems` empties the lists, then reads plots, slot buildings and decorations, giving
 * each the instance id that the server bridge assigned to its server id. Production records point
 * to their building by that id. Special buildings come last because the farm numbers them itself,
 * above the ids already taken.
 */
#include "gameplay/state/FarmAnswer.h"
#include "gameplay/state/Helpers.h"
#include "gameplay/state/LoginAnswer.h"
#include "net/ServerBridge.h"

namespace verdalune::gameplay::state {

using namespace CommonDataTypes;
using net::ITEM_TYPE;
using net::ServerBridge;
using utils::Json;

namespace {

/// The server bridge has numbered the placed items of this very answer. The id stays taken even if its item is skipped.
unsigned readInstanceId(const Json& serverId, ITEM_TYPE kind, WorldStateData& farm)
{
    // The bridge gives 0 for an item it does not know, and the entry is then given up. The kind is
    // passed along with the server id to find the right item.
    const unsigned id = ServerBridge::getInstance().getBuildingInstanceId(serverId.asInt(), kind);
    if (id == 0)
        serverId.fail("unknown placed item");
    farm.lastInstanceId = std::max(farm.lastInstanceId, id);
    return id;
}

// Stands for a building whose construction is over: start time 0 and claimed. `readSlotBuilding`
// overwrites both, since its buildings may still be under construction.
Building finishedBuilding(unsigned id, std::string itemId, net::ItemPosition position)
{
    return {id, std::move(itemId), 0, position.x, position.y, position.flipped, true};
}

void readPlot(const Json& entry, WorldStateData& farm)
{
    const unsigned id = readInstanceId(entry.at(plot::kServerId), ITEM_TYPE::GARDEN, farm);
    // The plot is added before its crop is read, so an unusable crop costs only the crop and the
    // empty plot remains.
    farm.buildings.push_back(finishedBuilding(id, kGardenItem, readPosition(entry.at(plot::kPosition))));
    if (!namesProduct(entry.at(plot::kProduct)))
        return;

    if (!entry.at(plot::kOutcomeXp).hasValue())
        nolv_assert("a farm's xp is null while it's productId is not null or zero");
    // A crop without a start time is recorded as revived, with a start of 0.
    farm.processingResources.push_back({.typeId = readProduct(entry.at(plot::kProduct)),
                                        .buildingInstanceId = id,
                                        .startTime = entry.at(plot::kStartTime).intOr(0),
                                        .revived = !entry.at(plot::kStartTime).hasValue(),
                                        .outcomeXp = entry.at(plot::kOutcomeXp).intOr(0)});
}

/// What a production slot is making, and since when.
struct Work
{
    std::string productId;
    int startTime = 0;
    int outcomeXp = 0;

    // Added in 64 bits, so a late start with a long duration cannot overflow.
    std::int64_t endTime() const { return endOf(startTime, factoryProductOf(productId).processTime); }
    // Work is done only after its last second: started at 100 with a duration of 60, it is still
    // running at 160 and done at 161.
    bool isDone() const { return endTime() < now(); }
    /// Records of finished work carry its end in place of its start.
    int recordedTime() const { return isDone() ? static_cast<int>(endTime()) : startTime; }
};

// Gives nothing for an idle slot.
std::optional<Work> readWork(const Json& slot)
{
    if (!namesProduct(slot.at(production_slot::kProduct)))
        return std::nullopt;
    return Work{readProduct(slot.at(production_slot::kProduct)), slot.at(production_slot::kStartTime).intOr(0),
                slot.at(production_slot::kOutcomeXp).intOr(0)};
}

// Idle and unusable slots are left out, and the rest keep the order of the answer.
std::vector<Work> readAllWork(const Json& slots)
{
    std::vector<Work> all;
    forEachEntry(slots, [&](const Json& slot) {
        if (const auto work = readWork(slot))
            all.push_back(*work);
    });
    return all;
}

void readOrders(const Json& slots, const Building& factory, WorldStateData& farm)
{
    std::vector<Work> queue = readAllWork(slots);
    // A skip moves a start far back, so finished work is put in the order of its ends.
    std::ranges::stable_sort(queue, {}, [](const Work& work) {
        // False sorts before true, so finished work comes first, by its end, then unfinished work
        // by its start. At 450, work that ended at 400, work that ended at 300 and work running
        // since 350 come out as 300, 400, 350.
        return std::pair{!work.isDone(), work.recordedTime()};
    });
    // The first unfinished order takes PROCESSING and leaves QUEUED for those after it. Finished
    // orders do not touch the variable, so this depends on the sort above.
    OrderState unfinished = OrderState::PROCESSING;
    for (const Work& work : queue) {
        const OrderState state = work.isDone() ? OrderState::READY : std::exchange(unfinished, OrderState::QUEUED);
        farm.factoryProducts.push_back(
            {work.productId, factory.instanceId, work.recordedTime(), work.outcomeXp, state});
    }
}

void readFruit(const Json& slots, const Building& tree, WorldStateData& farm)
{
    const std::vector<Work> all = readAllWork(slots);
    if (all.empty())
        return;
    // A tree gets one fruit record, from its first busy slot. Its start goes in as sent, whether
    // or not the fruit is ripe, unlike the times of orders and animals.
    const Work& fruit = all.front();
    farm.processingResources.push_back({fruit.productId, tree.instanceId, fruit.startTime, false, fruit.outcomeXp});
}

WsAnimal readAnimal(const Json& slot, const Building& coop)
{
    WsAnimal animal{.typeId = catalogue().getCoopAnimalId(coop.typeId),
                    .coopId = coop.instanceId,
                    .slot = ServerBridge::getInstance().getAnimalSlotNum(slot.at(production_slot::kId).asInt64())};
    // The type comes from the coop and the slot number from the bridge; without both the animal
    // cannot be placed, so it is skipped.
    if (animal.typeId.empty() || animal.slot == 0)
        slot.fail("unknown animal");
    // An animal without work keeps the defaults of its record.
    if (const auto work = readWork(slot)) {
        animal.targetProduct = work->productId;
        animal.state = work->isDone() ? ANIMAL_STATE::READY : ANIMAL_STATE::WORKING;
        animal.startTime = work->recordedTime();
        animal.outcomeXp = work->outcomeXp;
    }
    return animal;
}

void readSlotBuilding(const Json& entry, WorldStateData& farm)
{
    const Json item = entry["item"];
    const unsigned id = readInstanceId(item.at(slot_building::kServerId), ITEM_TYPE::SLOT_BUILDING, farm);
    Building building =
        finishedBuilding(id, readItem(item.at(slot_building::kItem)), readPosition(item.at(slot_building::kPosition)));
    // A build start is sent only while the building is unclaimed, so its absence means claimed.
    building.claimed = !item.at(slot_building::kBuildStart).hasValue();
    building.buildStartTime = item.at(slot_building::kBuildStart).intOr(0);
    farm.factorySlotCounts[id] = item.at(slot_building::kSlotCount).asInt();
    // Added before the slots are read, so that a bad slot does not cost the building.
    farm.buildings.push_back(building);

    const Json slots = entry["slots"];
    // The catalogue's type decides how the slots are read; for any other type they are ignored.
    const data::GD_ITEM_TYPE kind = itemOf(building.typeId).type;
    if (kind == data::GD_ITEM_TYPE::FACTORY)
        readOrders(slots, building, farm);
    else if (kind == data::GD_ITEM_TYPE::TREE)
        readFruit(slots, building, farm);
    else if (kind == data::GD_ITEM_TYPE::ANIMAL)
        appendEntries(farm.animals, slots, [&](const Json& slot) { return readAnimal(slot, building); });
}

Building readDecoration(const Json& entry, WorldStateData& farm)
{
    const unsigned id = readInstanceId(entry.at(decoration::kServerId), ITEM_TYPE::DECORATION, farm);
    return finishedBuilding(id, readItem(entry.at(decoration::kItem)), readPosition(entry.at(decoration::kPosition)));
}

} // namespace

void readPlacedItems(const Json& data, WorldStateData& farm)
{
    // Starts at 0 so that the highest id found depends on this answer alone.
    farm.lastInstanceId = 0;
    farm.buildings.clear();
    farm.processingResources.clear();
    farm.factoryProducts.clear();
    farm.animals.clear();

    const Json inventory = data["inventory"];
    forEachEntry(inventory["farms"], [&](const Json& entry) { readPlot(entry, farm); });
    forEachEntry(inventory["factories"], [&](const Json& entry) { readSlotBuilding(entry, farm); });
    appendEntries(farm.buildings, inventory["decorations"],
                  [&](const Json& entry) { return readDecoration(entry, farm); });

    // The highest id read is in use, so the counter moves past it before new ids are drawn: after
    // ids up to 12 it stands at 13.
    ++farm.lastInstanceId;
    for (const PlacedItem& special : readSpecialBuildings(data))
        farm.buildings.push_back(finishedBuilding(farm.newInstanceId(), special.itemId, special.position));
}

} // namespace verdalune::gameplay::state
