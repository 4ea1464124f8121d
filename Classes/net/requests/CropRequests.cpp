/*
 * Turns work on the fields into server requests. Plantings paid from the stores and harvests first
 * gather in pending lists while a finger drags over the farms, and the end of the touch sends each
 * list as one request. A bought seed, a withered crop or a skipped growth goes into the queue by
 * itself. Farm ids are looked up inside the body builders, while most times are noted when the
 * player acts.
 */
#include "net/requests/Common.h"

#include <map>
#include <utility>

namespace verdalune::net {

namespace {

// The values go onto the wire as they are, so they must not be renumbered.
enum class SeedSource
{
    SILO = 1,
    RECEIVED_PRODUCTS = 2,
    BOUGHT = 3,
};

// The entry is read by position, so the order of farm, source, level and time matters.
JsonArray plantingEntry(int serverFarmId, SeedSource source, int seedLevel, std::int64_t time)
{
    return JsonArray().add(serverFarmId).add(static_cast<int>(source)).add(seedLevel).add(time);
}

JsonArray plantingEntry(int serverFarmId, const ConsumedProductsRecord& seed, std::int64_t time)
{
    // Seed from the primary stock decides the source and has no level. Otherwise the first
    // secondary line gives the level: seed of level 3 yields source 2, level 3. An empty record
    // yields source 2, level 0.
    if (!seed.primaryStock.empty())
        return plantingEntry(serverFarmId, SeedSource::SILO, 0, time);
    const int level = seed.secondaryStock.empty() ? 0 : seed.secondaryStock.front().level;
    return plantingEntry(serverFarmId, SeedSource::RECEIVED_PRODUCTS, level, time);
}

std::pair<int, std::int64_t> readPlantingTime(const Json& plot)
{
    return {plot["playerFarmId"].asInt(), plot["setTime"].asInt()};
}

} // namespace

void ServerBridge::plantCrop(const std::string& productId, unsigned farm, const ConsumedProductsRecord& consumed,
                             Callback<std::int64_t> onPlantingTime)
{
    // A request names one crop only, so what a cancelled drag of another crop left behind has to go first.
    if (!pendingPlantings_.empty() && pendingPlantings_.front().productId != productId)
        onCropPlantTouchEnded();
    // The time is noted now, because the batch leaves only when the touch ends or another crop is
    // begun.
    pendingPlantings_.push_back({farm, productId, now(), consumed, std::move(onPlantingTime)});
}

void ServerBridge::onCropPlantTouchEnded()
{
    // A touch may end without a planting. The body below also reads the first element, so an empty
    // batch must not get past here.
    if (pendingPlantings_.empty())
        return;
    // Emptying the list at once lets the next drag start a batch of its own. The copy serves both
    // the body and the answer.
    const std::vector<PlantArrayElement> batch = std::exchange(pendingPlantings_, {});
    const auto body = [this, batch] {
        JsonArray entries;
        for (const PlantArrayElement& planting : batch)
            entries.add(plantingEntry(ids_->serverId(planting.farm), planting.consumed, planting.time));
        // The first planting can speak for the whole batch, since plantCrop sends off the old
        // batch before it adds a different product.
        return JsonObject()
            .add("Infoes", entries)
            .add("productId", catalogue().getProductServerId(batch.front().productId))
            .add("details", clockReport());
    };
    requests_->queue("plant", body, [this, batch](const Json& data) {
        // Times are matched to callbacks by server farm id, so the answer may list the farms in
        // any order. If a farm occurs twice in the batch, the later callback replaces the earlier
        // one.
        std::map<int, Callback<std::int64_t>> callbacks;
        for (const PlantArrayElement& planting : batch)
            callbacks[ids_->serverId(planting.farm)] = planting.onPlantingTime;
        for (const auto& [serverFarmId, time] : data.map(readPlantingTime)) {
            // Looking up a farm that was not in the batch inserts an empty callback, which this
            // test skips.
            if (const auto& onPlantingTime = callbacks[serverFarmId])
                onPlantingTime(time);
        }
    });
}

void ServerBridge::plantCrop(const std::string& productId, unsigned farm, bool useVideoAd,
                             Callback<std::int64_t> onPlantingTime)
{
    const auto body = [=, this] {
        return JsonObject()
            .add("Infoes", JsonArray().add(plantingEntry(ids_->serverId(farm), SeedSource::BOUGHT, 0, now())))
            .add("productId", catalogue().getProductServerId(productId))
            .add("UseVideoAds", useVideoAd);
    };
    // One farm is planted, so the answer's single "setTime" is enough. The callback is called
    // without a test and has to be set.
    requests_->queue("plant", body, [onPlantingTime = std::move(onPlantingTime)](const Json& data) {
        onPlantingTime(data["setTime"].asInt());
    });
}

void ServerBridge::harvest(unsigned farm)
{
    // Only noted here; queueHarvests sends it later with this time.
    pendingHarvests_.push_back({farm, now()});
}

void ServerBridge::onCropHarvestTouchEnded()
{
    queueHarvests(Drag::ENDED);
}

void ServerBridge::queueHarvests(Drag drag)
{
    if (pendingHarvests_.empty())
        return;
    // The batch moves into the builder, which leaves the pending list empty for harvests that
    // follow.
    const auto body = [this, batch = std::exchange(pendingHarvests_, {})] {
        JsonArray entries;
        for (const HarvestArrayElement& harvest : batch)
            entries.add(JsonArray().add(ids_->serverId(harvest.farm)).add(harvest.time));
        return JsonObject().add("Infoes", entries).add("details", clockReport());
    };
    // Only the batch that closes a drag asks to reconcile; one sent in the middle of a drag does
    // not.
    requests_->queue({.operation = "harvest_healthy_farm", .buildBody = body, .reconciles = drag == Drag::ENDED});
}

void ServerBridge::pickWitheredCrop(unsigned farm, Callback<bool> onAnswer)
{
    const auto body = [this, farm] { return JsonObject().add("FarmsId", JsonArray().add(ids_->serverId(farm))); };
    requests_->queue("harvest_expired_farm", body, [this, farm, onAnswer = std::move(onAnswer)](const Json& data) {
        // The answer lists the farms that were revived, so a listed farm reports false: its crop
        // was not cleared away. With 12 in the list, farm 12 gets false, and with an empty list it
        // gets true.
        onAnswer(!listsId(data["revivedIds"], ids_->serverId(farm)));
    });
}

void ServerBridge::reviveWetheredCrop(unsigned farm, Callback<bool> onAnswer)
{
    const auto body = [this, farm] { return JsonObject().add("PlayerFarmId", JsonArray().add(ids_->serverId(farm))); };
    requests_->queue("restore_expired_products", body,
                     [onAnswer = std::move(onAnswer)](const Json& data) { onAnswer(data["canRevive"].isTrue()); });
}

void ServerBridge::skipCropGrowTime(unsigned farm)
{
    // The skip keeps the time of the call, even if the body is built later.
    requests_->queue("skip_crop_production_time", [this, farm, time = now()] {
        return JsonObject().add("playerFarmId", ids_->serverId(farm)).add("clientTime", time);
    });
}

} // namespace verdalune::net
