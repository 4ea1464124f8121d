/*
 * Maps between the ids the server uses and the instance ids the client gives to placed items, and
 * keeps the slots of buildings, the quest ids and the market slot ids. `fromLogin` builds a fresh
 * table from a login answer, numbering the items as it reads them; `addBuilding` extends it
 * afterwards. Lookups answer 0 or null for what they do not know, so instance ids start at 1.
 */
#include "net/ServerIds.h"

#include "data/GameData.h"
#include "utils/Json.h"

#include <algorithm>

namespace verdalune::net {

namespace {

using utils::Json;

// Uses `find` because `operator[]` would insert the missing key and cannot be called on a const
// map.
template <class Map>
typename Map::mapped_type valueOrZero(const Map& map, const typename Map::key_type& key)
{
    const auto found = map.find(key);
    return found == map.end() ? 0 : found->second;
}

// The pointer leads into the container itself. For `slots_`, a vector, adding or removing slots
// can invalidate it, so it must not be kept across such calls.
template <class Slots, class Predicate>
auto* findSlot(Slots& slots, Predicate matches)
{
    const auto found = std::find_if(slots.begin(), slots.end(), matches);
    return found == slots.end() ? nullptr : &*found;
}

// An item number that the catalogue does not know counts as no coop.
bool isCoop(int serverItemNumber)
{
    const data::GameData& catalogue = data::GameData::getInstance();
    const std::string itemId = catalogue.getItemClientId(serverItemNumber);
    const data::GdItem* item = itemId.empty() ? nullptr : catalogue.getItem(itemId);
    return item && item->type == data::GD_ITEM_TYPE::ANIMAL;
}

} // namespace

ServerIds ServerIds::fromLogin(const Json& data)
{
    ServerIds ids;
    unsigned nextInstanceId = 1;
    // One counter runs through all three lists: two farms and three factories take 1 to 5, and
    // decorations start at 6. Reordering the calls below would renumber the items.
    const auto number = [&](const char* list, ITEM_TYPE kind) {
        for (const Json& entry : data["inventory"][list].elementsOrEmpty()) {
            try {
                if (kind == ITEM_TYPE::SLOT_BUILDING)
                    ids.addSlotBuilding(entry, nextInstanceId);
                else
                    ids.addBuilding(entry.at(0).asInt(), kind, nextInstanceId);
                // Reached only if the entry was added, so an unreadable one leaves no gap: of
                // three entries with a bad second, the others get 1 and 2.
                ++nextInstanceId;
            } catch (const utils::JsonError&) {
                // Without an instance id the entry stays off the farm, and the rest can be played.
            }
        }
    };
    number("farms", ITEM_TYPE::GARDEN);
    number("factories", ITEM_TYPE::SLOT_BUILDING);
    number("decorations", ITEM_TYPE::DECORATION);

    int slot = 0;
    // The slot number advances even for a quest without a usable id, which is stored as 0, so the
    // later quests keep their positions.
    for (const Json& quest : data["currentQuests"].elementsOrEmpty())
        ids.setQuestId(slot++, quest["id"].isInt() ? quest["id"].asInt() : 0);
    return ids;
}

void ServerIds::addSlotBuilding(const Json& entry, unsigned instanceId)
{
    const int id = entry["item"].at(0).asInt();
    const bool coop = isCoop(entry["item"].at(1).asInt());
    // Collected apart and stored last: if a slot throws midway, nothing of this building remains,
    // and its instance id can go to the next entry.
    std::vector<ServerSideSlot> slots;
    for (const Json& slot : entry["slots"].elementsOrEmpty()) {
        // Animals are numbered by position from 1, so a coop's third slot holds animal 3. In other
        // buildings the number is 0.
        const int animal = coop ? static_cast<int>(slots.size()) + 1 : 0;
        slots.push_back({instanceId, slot.at(0).asInt64(), slot.at(1).intOr(0), slot.at(2).int64Or(0), animal});
    }
    addBuilding(id, ITEM_TYPE::SLOT_BUILDING, instanceId);
    slots_.insert(slots_.end(), slots.begin(), slots.end());
}

// Keeps both directions in step. The kind is part of the key because a server id is looked up
// together with it; the instance id alone identifies an item.
void ServerIds::addBuilding(int serverId, ITEM_TYPE kind, unsigned instanceId)
{
    instanceIds_[{serverId, kind}] = instanceId;
    serverIds_[instanceId] = serverId;
}

unsigned ServerIds::instanceId(int serverId, ITEM_TYPE kind) const
{
    return valueOrZero(instanceIds_, {serverId, kind});
}

int ServerIds::serverId(unsigned instanceId) const
{
    return valueOrZero(serverIds_, instanceId);
}

void ServerIds::removeSlot(std::int64_t slotId)
{
    std::erase_if(slots_, [slotId](const ServerSideSlot& slot) { return slot.id == slotId; });
}

// Takes the building's first slot and does not check that it is a tree.
ServerSideSlot* ServerIds::treeSlot(unsigned tree)
{
    return findSlot(slots_, [tree](const ServerSideSlot& slot) { return slot.building == tree; });
}

ServerSideSlot* ServerIds::animalSlot(unsigned coop, int animal)
{
    return findSlot(slots_, [=](const ServerSideSlot& slot) { return slot.building == coop && slot.animal == animal; });
}

const ServerSideSlot* ServerIds::lastAnimalSlot(unsigned coop) const
{
    const ServerSideSlot* last = nullptr;
    for (const ServerSideSlot& slot : slots_) {
        // Compares numbers, not positions: animals 1, 3 and 2 give 3. Slots numbered 0 never pass,
        // so a building without animals gives null.
        if (slot.building == coop && slot.animal > (last ? last->animal : 0))
            last = &slot;
    }
    return last;
}

int ServerIds::animalNumber(std::int64_t slotId) const
{
    const auto* found = findSlot(slots_, [slotId](const ServerSideSlot& slot) { return slot.id == slotId; });
    return found ? found->animal : 0;
}

int ServerIds::questId(int slot) const
{
    return valueOrZero(questIds_, slot);
}

// The shared value starts as the client's own id, and later calls with that id return the same
// pointer. Once 42 is written through the pointer for 5, everyone holding it reads 42.
std::shared_ptr<std::int64_t> ServerIds::marketSlotId(std::int64_t clientId)
{
    return marketSlotIds_.try_emplace(clientId, std::make_shared<std::int64_t>(clientId)).first->second;
}

} // namespace verdalune::net
