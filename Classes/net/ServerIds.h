#pragma once

#include "net/ServerTypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace verdalune::utils {
class Json;
}

namespace verdalune::net {

/// One production slot of a tree, coop or factory, as the server knows it.
struct ServerSideSlot
{
    unsigned building = 0;
    std::int64_t id = 0;
    int product = 0;            ///< The server's number of the product; 0 while the slot is empty.
    std::int64_t readyTime = 0; ///< A slot from the login holds its start time here, which is never later.
    int animal = 0;             ///< In a coop, the number of the animal that lives in the slot, from 1.
};

/// The dictionaries between the game's own numbering of buildings, slots and quests and the ids of the server. They
/// are filled by the login and by the answers to purchases, and last one session. An unknown id gives 0 or null.
class ServerIds
{
public:
    /// Numbers the gardens, then the slot buildings, then the decorations from 1. Skips an entry that it cannot read
    /// and throws `JsonError` for a list that is none.
    static ServerIds fromLogin(const utils::Json& data);

    void addBuilding(int serverId, ITEM_TYPE kind, unsigned instanceId);
    unsigned instanceId(int serverId, ITEM_TYPE kind) const;
    int serverId(unsigned instanceId) const;

    void addSlot(const ServerSideSlot& slot) { slots_.push_back(slot); }
    void removeSlot(std::int64_t slotId);
    ServerSideSlot* treeSlot(unsigned tree);
    ServerSideSlot* animalSlot(unsigned coop, int animal);
    const ServerSideSlot* lastAnimalSlot(unsigned coop) const;
    int animalNumber(std::int64_t slotId) const;

    void setQuestId(int slot, int questId) { questIds_[slot] = questId; }
    int questId(int slot) const;

    /// The server's id of an own market slot. It is shared, because a request may be queued before the purchase of
    /// its slot has been answered; until then it holds the id that the client made up.
    std::shared_ptr<std::int64_t> marketSlotId(std::int64_t clientId);
    /// Called when the slots have been loaded anew and so carry the server's ids.
    void forgetMarketSlots() { marketSlotIds_.clear(); }

private:
    void addSlotBuilding(const utils::Json& entry, unsigned instanceId);

    std::map<std::pair<int, ITEM_TYPE>, unsigned> instanceIds_;
    std::map<unsigned, int> serverIds_;
    std::vector<ServerSideSlot> slots_;
    std::map<int, int> questIds_;
    std::map<std::int64_t, std::shared_ptr<std::int64_t>> marketSlotIds_;
};

} // namespace verdalune::net
