/*
 * Runs the market: the player's own stall, the stalls of others and the newspaper of offers.
 * Answers pass through layered readers: the shared part of an offer first, then the slot's own
 * times, and for the player's stall also the expiry. Requests about own slots hold a shared handle
 * to the server's slot id and read it only when the body is built. That way a slot can be used in
 * later requests while the purchase that gives it an id is still in the queue.
 */
#include "net/requests/Common.h"

namespace verdalune::net {

namespace {

// The wire codes for "state", kept apart from MarketSlotState because the two do not match one to
// one: cooling down has no code of its own.
enum ServerSlotState
{
    EMPTY = 1,
    ON_SALE = 2,
    SOLD = 3,
};

/// What a stall's slot and a newspaper's entry have in common. An empty slot may carry null for any part of its offer.
OwnMarketSlot readOffer(const Json& offer)
{
    // The slot keeps its default state unless the server says that it is on sale or sold.
    OwnMarketSlot slot;
    slot.productId = readProductId(offer["productId"]);
    slot.level = offer["level"].intOr(0);
    slot.count = offer["count"].intOr(0);
    slot.price = offer["price"].intOr(0);

    const int state = offer["state"].asInt();
    if (state == ON_SALE || state == SOLD) {
        slot.state = state == ON_SALE ? MarketSlotState::ON_SALE : MarketSlotState::FINISHED;
        // The null defaults above are fine for an empty slot only. A real offer needs a known
        // product and at least 1 for count, level and price, so a null that became 0 is caught
        // here.
        if (slot.productId.empty() || slot.count < 1 || slot.level < 1 || slot.price < 1)
            nolv_assert("server sent invalid market slot");
    }
    return slot;
}

OwnMarketSlot readStallSlot(const Json& entry)
{
    OwnMarketSlot slot = readOffer(entry);
    slot.slotId = entry["slotId"].asInt64();
    // Null times become 0, a moment long past, so they never hold a slot in its cool-down.
    slot.expireTime = entry["expireTime"].intOr(0);
    slot.readyForPutTime = entry["readyForPutTime"].intOr(0);
    // The server sends a cooling slot as empty, and only the time tells them apart. With a ready
    // time of 1000 the slot is cooling at 999 and free at 1000.
    if (entry["state"].asInt() == EMPTY && now() < slot.readyForPutTime)
        slot.state = MarketSlotState::COOLING_DOWN;
    return slot;
}

/// The game's own buyer takes an offer that has expired, so its owner can collect the coins.
OwnMarketSlot readOwnSlot(const Json& entry)
{
    OwnMarketSlot slot = readStallSlot(entry);
    // The expiry second itself counts as expired: an offer that ends at 500 is finished when the
    // clock shows 500.
    if (slot.state == MarketSlotState::ON_SALE && now() >= slot.expireTime)
        slot.state = MarketSlotState::FINISHED;
    return slot;
}

GlobalMarketEntry readNewspaperEntry(const Json& entry)
{
    // The seller and the offer lie side by side in one flat object, so readAvatar and readOffer
    // both get the whole entry.
    return {.playerId = entry["playerId"].asInt64(),
            .nickname = readNickname(entry["nickName"]),
            .avatar = readAvatar(entry),
            .level = entry["playerLevel"].asInt(),
            .slot = readOffer(entry)};
}

} // namespace

void ServerBridge::buyMarketProduct(std::int64_t slotId, Action onSuccess, Action onFailure)
{
    // The caller learns that the purchase failed, but not the reason.
    requests_->tell("buy_product_in_market", JsonObject().add("MarketSlotId", slotId), std::move(onSuccess),
                    onAnyFailure(std::move(onFailure)));
}

void ServerBridge::getGlobalMarket(bool refresh, bool useVideoAd, Callback<GlobalMarket> onLoaded)
{
    const JsonObject body = JsonObject().add("refresh", refresh).add("UseVideoAds", useVideoAd);
    requests_->ask("get_market_newspaper", body, [onLoaded = std::move(onLoaded)](const Json& data) {
        onLoaded({data["expireTime"].asInt(), data["marketNewspaperViews"].map(readNewspaperEntry)});
    });
}

void ServerBridge::getOtherPlayerMarket(std::int64_t playerId, ListCallback<OwnMarketSlot> onLoaded)
{
    // Uses the plain stall reader, so an expired offer of another player stays on sale here and is
    // not shown as finished.
    requests_->ask("get_other_player_market", JsonObject().add("TargetPlayerId", playerId),
                   listOf(readStallSlot, std::move(onLoaded)));
}

void ServerBridge::getOwnMarket(ListCallback<OwnMarketSlot> onLoaded)
{
    requests_->queue("get_player_market", nullptr, [this, onLoaded = std::move(onLoaded)](const Json& data) {
        const std::vector<OwnMarketSlot> slots = data.map(readOwnSlot);
        // The old slot ids go before the callback runs; the other way round, ids that the callback
        // asks for would be forgotten again.
        ids_->forgetMarketSlots();
        onLoaded(slots);
    });
}

void ServerBridge::putProductToMarket(std::int64_t slotId, const std::string& productId, int count, int price,
                                      int level, bool fromSecondaryStorage)
{
    // The handle is fetched now but read when the body is built, by which time buyMarketSlot's
    // answer may have filled it in.
    requests_->queue("set_product_in_market", [=, serverSlotId = ids_->marketSlotId(slotId)] {
        JsonObject body = JsonObject()
                              .add("MarketSlotId", *serverSlotId)
                              .add("ProductId", catalogue().getProductServerId(productId))
                              .add("FromPrimaryStorageCount", fromSecondaryStorage ? 0 : count)
                              .add("fromSecondaryStorageCount", fromSecondaryStorage ? count : 0);
        // Only the secondary storage keeps levels, so only then is one sent. Both counts are
        // always present: 5 pieces from the secondary storage go out as 0 and 5, plus the level.
        if (fromSecondaryStorage)
            body.add("Level", level);
        return body.add("Price", price);
    });
}

void ServerBridge::claimMarketCoin(std::int64_t slotId, bool botUsed, Callback<int> onSalesOfTheDay)
{
    const auto body = [botUsed, serverSlotId = ids_->marketSlotId(slotId)] {
        JsonObject claim = JsonObject().add("SlotId", *serverSlotId);
        // The member is left out altogether when no bot was used, not sent as false.
        return botUsed ? claim.add("botUsed", true) : claim;
    };
    requests_->queue("market_claim_slot", body, [onSalesOfTheDay = std::move(onSalesOfTheDay)](const Json& data) {
        onSalesOfTheDay(data["marketSalesInOneDay"].asInt());
    });
}

void ServerBridge::skipMarketSlotCooldownTime(std::int64_t slotId)
{
    requests_->queue("market_slot_skip_cooldown",
                     [serverSlotId = ids_->marketSlotId(slotId)] { return JsonObject().add("SlotId", *serverSlotId); });
}

void ServerBridge::buyMarketSlot(std::int64_t newSlotId)
{
    // The answer writes the new id through the shared handle, where the requests for this slot
    // pick it up.
    requests_->queue("market_buy_slot", nullptr, [serverSlotId = ids_->marketSlotId(newSlotId)](const Json& data) {
        *serverSlotId = data["slotId"].asInt64();
    });
}

} // namespace verdalune::net
