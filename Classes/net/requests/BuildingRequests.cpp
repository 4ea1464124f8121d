/*
 * Queues the server requests for buying, moving, selling, claiming and hurrying buildings, and for
 * extending the field. A building has its instance id at once, but its server id is known only
 * after the purchase has been answered and recorded. Requests that need the server id therefore
 * hand the queue a function that builds the body later, while the others hand over a finished
 * body. The purchase must be queued before any request that names the new building by its server
 * id.
 */
#include "net/requests/Common.h"

#include <algorithm>
#include <map>

namespace verdalune::net {

namespace {

/// The server's coarse type of a placed item. Each request counts in its own way; 0 means that it does not apply.
struct TypeCodes
{
    int placing = 0; ///< For buying, moving and selling.
    int claiming = 0;
    int skipping = 0;
    std::optional<ITEM_TYPE> kind = std::nullopt;
};

// Gives the codes in the order placing, claiming, skipping. A factory yields 2, 2 and 1, while a
// tree yields 2 and then zeros, because it is neither claimed nor skipped through these requests.
TypeCodes typeCodesOf(const std::string& itemId)
{
    if (itemId == kGardenItem)
        return {1, 1, 0, ITEM_TYPE::GARDEN};
    const data::GdItem* item = catalogue().getItem(itemId);
    // An item that the catalogue does not know is handled like a special one and ends with zeros
    // and no kind.
    switch (item ? item->type : data::GD_ITEM_TYPE::SPECIAL) {
    case data::GD_ITEM_TYPE::FACTORY: return {2, 2, 1, ITEM_TYPE::SLOT_BUILDING};
    case data::GD_ITEM_TYPE::TREE:
    case data::GD_ITEM_TYPE::ANIMAL: return {2, 0, 0, ITEM_TYPE::SLOT_BUILDING};
    case data::GD_ITEM_TYPE::PROP: return {3, 3, 2, ITEM_TYPE::DECORATION};
    case data::GD_ITEM_TYPE::SPECIAL: break;
    }
    return {};
}

/// One of a placed building's type codes. Where none applies, that is reported in the caller's name.
int typeCode(unsigned instanceId, int TypeCodes::*request, const char* caller = __builtin_FUNCTION())
{
    // The member pointer picks the column. The default argument for the caller is evaluated where
    // the function is called, so the report names the request and not this helper.
    const int code = typeCodesOf(world().getBuildingData(instanceId).typeId).*request;
    if (code == 0)
        nolv_assert("invalid building type", __FILE__, caller);
    return code;
}

/// Every farm has these four, so the server knows them by a code instead of an id.
std::optional<int> specialBuildingCode(const std::string& itemId)
{
    const std::map<std::string, int> codes{{kSiloItem, 1}, {kStorageItem, 2}, {kClanOfficeItem, 3}, {kTownHallItem, 4}};
    const auto found = codes.find(itemId);
    return found == codes.end() ? std::nullopt : std::optional(found->second);
}

void recordNewSlots(ServerIds& ids, unsigned building, const Json& slotIds)
{
    if (!slotIds.hasValue())
        return nolv_assert("server sent null slotsId array for factory");
    // The remaining fields keep their defaults, so each new slot starts empty, with product 0.
    for (const std::int64_t slotId : slotIds.map(&Json::asInt64))
        ids.addSlot({building, slotId});
}

} // namespace

void ServerBridge::addBuilding(const std::string& itemId, unsigned instanceId, int x, int y, bool flipped)
{
    const TypeCodes codes = typeCodesOf(itemId);
    const JsonObject body = JsonObject()
                                .add("BuildingId", catalogue().getItemServerId(itemId))
                                .add("Position", ItemPosition{x, y, flipped}.pack())
                                .add("BuildingType", codes.placing);
    requests_->queue("buy_building", body, [this, instanceId, kind = codes.kind](const Json& data) {
        // Without a kind the server id could not be recorded, since an id is unique only within
        // its kind.
        if (!kind)
            return nolv_assert("invalid building type", __FILE__, "addBuilding");
        addClinetServerInstanceIdRecord(data["id"].asInt(), *kind, instanceId);
        if (kind == ITEM_TYPE::SLOT_BUILDING)
            recordNewSlots(*ids_, instanceId, data["slotsId"]);
    });
}

void ServerBridge::moveBuilding(unsigned instanceId, int x, int y, bool flipped)
{
    const std::string itemId = world().getBuildingData(instanceId).typeId;
    const int position = ItemPosition{x, y, flipped}.pack();
    // The fixed code replaces the server id, so this body can be finished at once. Moving the
    // silo, for example, sends type 1.
    if (const std::optional<int> code = specialBuildingCode(itemId))
        return requests_->queue("special_building_position", JsonObject().add("position", position).add("type", *code));

    if (itemId == kMarketItem)
        nolv_assert("bug in branching code");
    const int type = typeCode(instanceId, &TypeCodes::placing);
    // The look-up of the server id waits until the body is built; done now, it would give 0 for a
    // building whose purchase has not been answered.
    requests_->queue("modify_position", [=, this] {
        return JsonObject()
            .add("buildingId", ids_->serverId(instanceId))
            .add("position", position)
            .add("buildingType", type);
    });
}

void ServerBridge::sellBuilding(unsigned instanceId)
{
    // Read now and captured by value, because the building may have left the world by the time the
    // body is built.
    const int type = typeCode(instanceId, &TypeCodes::placing);
    requests_->queue("sale_item", [=, this] {
        return JsonObject().add("playerItemId", ids_->serverId(instanceId)).add("type", type);
    });
}

void ServerBridge::claimBuiltBuilding(unsigned instanceId)
{
    const int type = typeCode(instanceId, &TypeCodes::claiming);
    requests_->queue("claim_building", [=, this] {
        return JsonObject().add("PlayerItemId", ids_->serverId(instanceId)).add("BuildingType", type);
    });
}

void ServerBridge::skipBuildingBuildTime(unsigned instanceId)
{
    const int type = typeCode(instanceId, &TypeCodes::skipping);
    requests_->queue("skip_build_time", [=, this] {
        return JsonObject().add("PlayerItemId", ids_->serverId(instanceId)).add("SkipableItemType", type);
    });
}

void ServerBridge::buyFieldExtention(int extension)
{
    // Extension 1 gives 1, extension 3 gives 4, and 64 gives the highest bit. The clamp keeps the
    // shift within 0 to 63, and the 64-bit one is needed because shifting a plain `int` that far
    // is undefined.
    const std::uint64_t bit = std::uint64_t{1} << (std::clamp(extension, 1, 64) - 1);
    requests_->queue("buy_field_extention", JsonObject().add("Field", bit));
}

} // namespace verdalune::net
