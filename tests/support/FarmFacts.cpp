/*
 * Takes a snapshot of the farm as sorted lines of text, so that two snapshots can be compared
 * without knowing the types behind them. The constructor reads the world state and the catalogue
 * once, and noteBuilding() adds what belongs to each building. Later changes to the world do not
 * reach a snapshot. beyond() looks in one direction only, so a full comparison asks both
 * snapshots.
 */
#include "support/FarmFacts.h"

#include "data/GameData.h"
#include "gameplay/WorldState.h"

#include <algorithm>
#include <sstream>

namespace support {

using namespace verdalune;
using namespace gameplay::CommonDataTypes;

namespace {

gameplay::WorldState& world()
{
    return gameplay::WorldState::getInstance();
}

data::GameData& catalogue()
{
    return data::GameData::getInstance();
}

} // namespace

// Each part is followed by a blank, the last one too: note("stock", "crop_wheat", 12) stores
// "stock crop_wheat 12 ". The definition can stay in this source file because the method is
// private and used only here.
template <class... Parts>
void FarmFacts::note(const Parts&... parts)
{
    std::ostringstream line;
    ((line << parts << ' '), ...);
    facts_.insert(line.str());
}

FarmFacts::FarmFacts(std::int64_t now)
{
    const PlayerCoreResourcesRecord held = world().getCurrentCoreResourcesState();
    note("resources", held.xp, held.coin, held.rainbow, held.gold, held.iron, held.stone, held.reputation);
    note("stores", world().getSiloLevel(), world().getStorageLevel(), world().getReceivedProducsCapacity());
    const Avatar avatar = world().getPlayerAvatar();
    note("profile", world().getPlayerName(), world().getSpecialty(), avatar.backgroundId, avatar.colorId,
         avatar.foregroundId);
    note("land", world().getNumberOfUnlockedExtentions());
    // Having no clan is noted as 0, so that joining or leaving one shows up as a changed fact.
    note("clan", world().hasClan() ? world().getClanId() : 0);
    note("golden eggs", held.goldenEgg);
    for (const Resource& stock : world().getResources())
        note("stock", stock.typeId, stock.count);
    for (const std::string& product : world().getUnlockedProducts())
        note("product level", product, world().getProductLevel(product));
    for (const ReceivedProduct& stock : world().getReceivedProducts())
        note("received", stock.typeId, stock.level, stock.count);
    for (const data::MinePlan& plan : catalogue().getMinePlans())
        note("mine", plan.id, static_cast<int>(world().getMinePlanState(plan.id)));
    // Of a quest's items only the number is noted, so different items in the same number make the
    // same fact.
    for (const QuestSlot& slot : world().getCurrentQuests())
        note("quest", slot.slot, slot.quest.xpReward, slot.quest.coinReward, slot.quest.items.size());
    for (const OwnMarketSlot& slot : world().getOwnMakretSlots())
        note("offer", slot.productId, slot.count, slot.price);
    for (const unsigned id : world().getAllBuildingIds())
        noteBuilding(world().getBuildingData(id), now);
}

void FarmFacts::forget(const std::string& words)
{
    // The words match anywhere in a fact, even inside a longer number: "land 1" also drops "land
    // 12 ", while "land 1 " with its closing blank does not.
    std::erase_if(facts_, [&](const std::string& fact) { return fact.find(words) != std::string::npos; });
}

std::vector<std::string> FarmFacts::beyond(const FarmFacts& other) const
{
    std::vector<std::string> extra;
    // set_difference needs both ranges sorted, which a multiset guarantees. Duplicates count: a
    // fact held twice here and once in the other comes out once.
    std::ranges::set_difference(facts_, other.facts_, std::back_inserter(extra));
    return extra;
}

void FarmFacts::noteBuilding(const Building& building, std::int64_t now)
{
    const unsigned id = building.instanceId;
    // The position opens every fact about the building, as in "3,4 plot 1 ", and so tells apart
    // buildings of the same type. The instance id only serves to look things up and never enters a
    // fact.
    const std::string place = std::to_string(building.posX) + "," + std::to_string(building.posY);
    note(place, building.typeId, building.flip, building.claimed);
    // The state of a plot, like that of an animal below, is worked out for the given time, so
    // snapshots meant to be equal need a matching `now`.
    if (building.typeId == kGardenItem)
        note(place, "plot", static_cast<int>(world().getGardenState(id, now)));
    for (const ProcessingResource& growing : world().getProcessingResources()) {
        if (growing.buildingInstanceId == id)
            note(place, "grows", growing.typeId, growing.outcomeXp);
    }
    for (const WsAnimal& animal : world().getAllAnimals()) {
        if (animal.coopId == id)
            note(place, animal.slot, animal.targetProduct,
                 static_cast<int>(world().getAnimalSate(id, animal.slot, now)));
    }
    // Slots and orders are noted for factories alone, so every other building ends here.
    if (catalogue().getItem(building.typeId)->type != data::GD_ITEM_TYPE::FACTORY)
        return;
    note(place, "slots", world().getFactroySlotCount(id));
    // An order is noted by product and state, without its place in the queue.
    for (const FactoryProduct& order : world().getFactoryResources(id))
        note(place, "order", order.typeId, static_cast<int>(order.state));
}

} // namespace support
