// The mine, the stores, what rainbow buys, and the profile.

#include "core/events/FarmStateEvents.h"
#include "net/requests/Common.h"

namespace verdalune::net {

namespace {

// Codes of the "giftType" member in the mine's answer.
enum class MineGift
{
    GOLD = 1,
    IRON = 2,
    STONE = 3,
};

// The price list has an enumeration of its own, so the values are matched by name, not cast. A
// resource without a case here is looked up as coins.
data::TO_BUY_CORE_RESOURCE_TYPE priceListType(CORE_RESOURCE_TYPE resource)
{
    switch (resource) {
    case CORE_RESOURCE_TYPE::GOLD: return data::TO_BUY_CORE_RESOURCE_TYPE::GOLD;
    case CORE_RESOURCE_TYPE::IRON: return data::TO_BUY_CORE_RESOURCE_TYPE::IRON;
    case CORE_RESOURCE_TYPE::STONE: return data::TO_BUY_CORE_RESOURCE_TYPE::STONE;
    case CORE_RESOURCE_TYPE::REPUTATION: return data::TO_BUY_CORE_RESOURCE_TYPE::REPUTATION;
    default: return data::TO_BUY_CORE_RESOURCE_TYPE::COIN;
    }
}

// "time" is how many times the bundle is bought, not a moment on the clock.
JsonObject purchaseBody(int resourceId, int bundles)
{
    return JsonObject().add("ResourceId", resourceId).add("time", bundles);
}

} // namespace

void ServerBridge::startMinePlan(int planId)
{
    requests_->queue("set_mine_input", JsonObject().add("InputNo", planId));
}

void ServerBridge::skipMineTime(int planId)
{
    requests_->queue("skip_mine_time", JsonObject().add("InputNo", planId));
}

void ServerBridge::claimMineOutput(int planId, Action onCredited)
{
    requests_->queue("claim_mine_input", JsonObject().add("InputNo", planId),
                     [planId, onCredited = std::move(onCredited)](const Json& data) {
                         // A null type becomes 0, which matches no gift, so the event then carries
                         // zero for all three resources.
                         const auto type = static_cast<MineGift>(data["giftType"].intOr(0));
                         const int amount = data["giftValue"].intOr(0);
                         // At most one of the three amounts is filled: type 2 with value 5 reports
                         // 5 iron, 0 stone and 0 gold. The event is dispatched before onCredited
                         // is called, and the callback may be empty.
                         dispatchEvent(
                             gameplay_events::MineRewardRecieved{.planId = planId,
                                                                 .stone = type == MineGift::STONE ? amount : 0,
                                                                 .iron = type == MineGift::IRON ? amount : 0,
                                                                 .gold = type == MineGift::GOLD ? amount : 0});
                         if (onCredited)
                             onCredited();
                     });
}

void ServerBridge::upgradeStorage()
{
    // The upgrade has no parameters, so the operation name alone says what is wanted.
    requests_->queue("upgrade_stock", nullptr);
}

void ServerBridge::upgradeSilo()
{
    requests_->queue("upgrade_silo", nullptr);
}

void ServerBridge::buySecondaryStorageSlot()
{
    requests_->queue("buy_slot_for_secondary_stock", nullptr);
}

void ServerBridge::buyCoreResourceWithRainbow(CORE_RESOURCE_TYPE resource, int count)
{
    // The price record supplies both the id to buy and the size of one bundle.
    const data::CoreResourceRainbowPrice* price =
        catalogue().getCoreResourceRainbowPriceRecord(priceListType(resource));
    // Without a usable price no request is queued. The test for a quantity of 0 also protects the
    // remainder and the division below.
    if (!price || price->quantity <= 0)
        return nolv_assert("resource has no rainbow price");
    // The server is told bundles, not units: 30 units at 10 per bundle go out as 3. The count has
    // to be a multiple of the bundle, since the division would drop a remainder.
    if (count % price->quantity != 0)
        nolv_assert("invalid count");
    requests_->queue("buy_resource", purchaseBody(price->id, count / price->quantity));
}

void ServerBridge::buyCoinPackageWithRainbow(int packageId)
{
    // A package id is already the id of the price entry, so no lookup is needed, and one call buys
    // one package.
    requests_->queue("buy_resource", purchaseBody(packageId, 1));
}

void ServerBridge::setSpecialty(const std::string& productId)
{
    // The server knows products by number, so the catalogue's id is translated first.
    requests_->queue("set_special_product", JsonObject().add("ProductId", catalogue().getProductServerId(productId)));
}

void ServerBridge::buyAvatarPart(int partId)
{
    requests_->queue("buy_avatar_part", JsonObject().add("AvatarPartId", partId));
}

void ServerBridge::setAvatarPart(int partId)
{
    requests_->queue("set_avatar_part", JsonObject().add("AvatarPartId", partId));
}

} // namespace verdalune::net
