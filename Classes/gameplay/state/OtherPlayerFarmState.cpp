/*
 * Turns the server's answer to a farm visit into plain lists of plots, factories and other
 * buildings, plus the visited player's profile. The constructor parses the answer once and hands
 * each inventory list to its own reader function. Factory slots and construction sites are
 * compared with the clock during this reading and stored as fixed states, so they do not advance
 * afterwards, whereas plots keep their start time.
 */
#include "gameplay/OtherPlayerFarmState.h"

#include "gameplay/state/FarmAnswer.h"
#include "gameplay/state/Helpers.h"

namespace verdalune::gameplay {

using namespace state;
using utils::Json;

namespace {

using Visited = OtherPlayerFarmState;

Visited::Farm readPlot(const Json& entry)
{
    const net::ItemPosition position = readPosition(entry.at(plot::kPosition));
    Visited::Farm farm{position.x, position.y, position.flipped, entry.at(plot::kServerId).asInt64()};
    // An empty plot still gets its position and server id, but keeps the default product and start
    // time.
    if (namesProduct(entry.at(plot::kProduct))) {
        farm.productId = readProduct(entry.at(plot::kProduct));
        farm.startTime = entry.at(plot::kStartTime).intOr(0);
        // A planted crop without a start time is taken as a revived one; its start time then falls
        // back to 0.
        farm.revived = !entry.at(plot::kStartTime).hasValue();
    }
    return farm;
}

int productionTime(const std::string& productId)
{
    // Factory and animal products share one record type and its processTime, while fruits have a
    // growTime. Other types count as taking no time.
    switch (catalogue().getProductType(productId)) {
    case data::GdProductType::FACTORY_PRODUCT:
    case data::GdProductType::ANIMAL: return factoryProductOf(productId).processTime;
    case data::GdProductType::FRUIT: return fruitOf(productId).growTime;
    default: return 0;
    }
}

Visited::FACTORY_SLOT_STATE readSlotState(const Json& slot)
{
    if (!namesProduct(slot.at(production_slot::kProduct)))
        return Visited::FACTORY_SLOT_STATE::EMPTY;
    const int duration = productionTime(readProduct(slot.at(production_slot::kProduct)));
    // A wait that ends exactly now still counts as running: started at 1000 with a duration of 60,
    // the slot is WORKING at 1060 and READY at 1061.
    const bool done = endOf(slot.at(production_slot::kStartTime).intOr(0), duration) < now();
    return done ? Visited::FACTORY_SLOT_STATE::READY : Visited::FACTORY_SLOT_STATE::WORKING;
}

Visited::Factory readSlotBuilding(const Json& entry)
{
    const Json item = entry["item"];
    const net::ItemPosition position = readPosition(item.at(slot_building::kPosition));
    Visited::Factory factory{readItem(item.at(slot_building::kItem)), position.x, position.y, position.flipped};
    // A build start marks a building that is unfinished or not yet claimed. Its production slots
    // are not read, so factory.slots stays empty in that case.
    if (const Json buildStart = item.at(slot_building::kBuildStart); buildStart.hasValue()) {
        const bool done = endOf(buildStart.asInt(), itemOf(factory.itemId).buildTime) < now();
        factory.construction = done ? Visited::Construction::UNCLAIMED : Visited::Construction::RUNNING;
    } else {
        appendEntries(factory.slots, entry["slots"], readSlotState);
    }
    return factory;
}

Visited::normalBuilding standingAt(const PlacedItem& item)
{
    return {item.itemId, item.position.x, item.position.y, item.position.flipped};
}

Visited::normalBuilding readDecoration(const Json& entry)
{
    return standingAt({readItem(entry.at(decoration::kItem)), readPosition(entry.at(decoration::kPosition))});
}

} // namespace

OtherPlayerFarmState::OtherPlayerFarmState(const std::string& answer, std::int64_t visitedPlayerId)
    : playerId(visitedPlayerId)
{
    const Json data = Json::parse(answer, "visit_farm")["data"];
    const Json inventory = data["inventory"];
    appendEntries(farms, inventory["farms"], readPlot);
    appendEntries(factories, inventory["factories"], readSlotBuilding);
    appendEntries(normalBuildings, inventory["decorations"], readDecoration);
    // Special buildings are read from the answer's root data, not from the inventory, and join the
    // decorations in the same list.
    for (const PlacedItem& special : readSpecialBuildings(data))
        normalBuildings.push_back(standingAt(special));
    unlockedExtensions = readExtensions(data);

    nickname = present(data["nickName"]).stringOr({});
    // Line breaks are dropped so that the name stays on a single line.
    std::erase_if(nickname, [](char c) { return c == '\n' || c == '\r'; });
    xp = readTotalXp(data);
    avatar = readAvatar(data);
    liked = data["isLiked"].isTrue();
    mineActive = data["mineIsActive"].isTrue();
    // A missing clan id and a clan id of 0 both mean no clan; clanId and clanName are then left at
    // their defaults.
    hasClan = data["clanId"].intOr(0) != 0;
    if (hasClan) {
        clanId = data["clanId"].asInt();
        clanName = data["clanName"].asString();
    }
}

} // namespace verdalune::gameplay
