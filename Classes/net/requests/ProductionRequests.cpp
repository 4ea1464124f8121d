// Trees, coops and factories. To the server all three are buildings with production slots; a request names a factory
// by its own id, but a tree or an animal by the id of its slot.

#include "net/requests/Common.h"

namespace verdalune::net {

namespace {

// Takes the place of an id in the body when the slot is not known.
constexpr int kNoSlot = -1;

/// A slot's id as requests carry it. A missing slot is reported with the given words.
int wireId(const ServerSideSlot* slot, const char* problem)
{
    // Slot ids are kept wider than int but go out as int, so they have to fit.
    if (slot)
        return static_cast<int>(slot->id);
    nolv_assert(problem);
    return kNoSlot;
}

int treeSlotId(ServerIds& ids, unsigned tree)
{
    return wireId(ids.treeSlot(tree), "invalid tree state");
}

int animalSlotId(ServerIds& ids, unsigned coop, int animal)
{
    return wireId(ids.animalSlot(coop, animal), "Animal slots out of sync");
}

// A finished product that nobody has collected still counts as busy, since only collecting sets
// both fields back to 0.
bool isBusy(const ServerSideSlot* slot)
{
    return slot && (slot->product != 0 || slot->readyTime != 0);
}

void fill(ServerSideSlot* slot, int product, std::int64_t readyTime)
{
    // A missing slot is passed over in silence here, because wireId reports it when the same body
    // is built.
    if (slot) {
        slot->product = product;
        slot->readyTime = readyTime;
    }
}

void finishNow(ServerSideSlot* slot)
{
    // The product stays in place: skipping makes it ready but does not collect it.
    if (slot)
        slot->readyTime = now();
}

/// The body that starts a product.
JsonObject orderBody(const char* key, int id, const std::string& productId, std::int64_t time,
                     const ConsumedProductsRecord& consumed)
{
    // The key depends on the building: "slotId" for trees and animals, "playerFactoryId" for
    // factories.
    const int product = catalogue().getProductServerId(productId);
    return addProductConsumeRecordToJsonDoc(
        consumed, JsonObject().add(key, id).add("productId", product).add("clientTime", time));
}

/// The body that collects a product or finishes it at once.
JsonObject timedBody(const char* key, int id, std::int64_t time)
{
    return JsonObject().add(key, id).add("clientTime", time);
}

} // namespace

void ServerBridge::plantFruit(const std::string& fruitId, unsigned tree, const ConsumedProductsRecord& consumed)
{
    // The time is taken at the call, but the slot is checked and changed while the body is built.
    // The slot records thus change in the order in which bodies are built, not in the order of the
    // player's taps.
    requests_->queue("set_factory_slot", [=, this, time = now()] {
        // This has to come before the fill below, which would make any slot look busy.
        if (isBusy(ids_->treeSlot(tree)))
            nolv_assert("invalid tree state");
        const data::GdFruit* fruit = catalogue().getFruit(fruitId);
        // Ripe at planting time plus growth: planted at 1000 with 600 seconds to grow, it is ready
        // at 1600. A fruit missing from the catalogue counts as growing for 0 seconds.
        fill(ids_->treeSlot(tree), catalogue().getProductServerId(fruitId), time + (fruit ? fruit->growTime : 0));
        return orderBody("slotId", treeSlotId(*ids_, tree), fruitId, time, consumed);
    });
}

void ServerBridge::harvestFruit(unsigned tree)
{
    requests_->queue("claim_slot", [this, tree, time = now()] {
        // The check uses the clock at the moment the body is built, while the request reports the
        // earlier time of the tap. An empty slot has ready time 0 and passes.
        if (const ServerSideSlot* slot = ids_->treeSlot(tree); slot && slot->readyTime > now())
            nolv_assert("invalid tree state");
        fill(ids_->treeSlot(tree), 0, 0);
        return timedBody("slotId", treeSlotId(*ids_, tree), time);
    });
}

void ServerBridge::skipFruitGrowTime(unsigned tree)
{
    const auto body = [this, tree, time = now()] { return timedBody("slotId", treeSlotId(*ids_, tree), time); };
    // The slot becomes ready only once the server has answered, so a skip that fails does not mark
    // the fruit as ripe.
    requests_->queue("skip_slot_production_time", body, [this, tree](const Json&) { finishNow(ids_->treeSlot(tree)); });
}

void ServerBridge::addAnimalToCoop(unsigned coop, int animal)
{
    const auto body = [this, coop] { return JsonObject().add("playerFactoryId", ids_->serverId(coop)); };
    // The new slot's id comes from the server, so the record linking it to this animal can only be
    // made from the answer. Until then the animal has no slot for other bodies to name.
    requests_->queue("buy_factory_slot", body, [this, coop, animal](const Json& data) {
        const Json slot = data["playerFactorySlotView"];
        ids_->addSlot({coop, slot["id"].asInt64(), slot["productId"].intOr(0), 0, animal});
    });
}

void ServerBridge::feedAnimal(unsigned coop, int animal, const std::string& productId,
                              const ConsumedProductsRecord& consumed)
{
    // As with trees, the time belongs to the call and the slot lookup to the building of the body.
    requests_->queue("set_factory_slot", [=, this, time = now()] {
        if (isBusy(ids_->animalSlot(coop, animal)))
            nolv_assert("invalid animal state");
        return orderBody("slotId", animalSlotId(*ids_, coop, animal), productId, time, consumed);
    });
}

void ServerBridge::harvestAnimal(unsigned coop, int animal)
{
    requests_->queue("claim_slot", [=, this, time = now()] {
        // Product and ready time go back to 0 together, since isBusy treats either one as a sign
        // of work.
        fill(ids_->animalSlot(coop, animal), 0, 0);
        return timedBody("slotId", animalSlotId(*ids_, coop, animal), time);
    });
}

void ServerBridge::skipAnimalTime(unsigned coop, int animal)
{
    // The id is looked up for the body, and the slot again for the answer, so no pointer to a
    // record is held in between.
    const auto body = [=, this, time = now()] { return timedBody("slotId", animalSlotId(*ids_, coop, animal), time); };
    requests_->queue("skip_slot_production_time", body,
                     [this, coop, animal](const Json&) { finishNow(ids_->animalSlot(coop, animal)); });
}

void ServerBridge::sellAnimal(unsigned coop)
{
    // The player does not choose the animal: the coop's last slot is the one sold. Building this
    // body also removes the slot, so it must happen once per sale; a second run would take another
    // animal.
    requests_->queue("sale_animal", [this, coop] {
        const ServerSideSlot* slot = ids_->lastAnimalSlot(coop);
        // The id is read before the record is removed, as the pointer must not be used afterwards.
        const int animalId = wireId(slot, "invalid animal coop state");
        if (slot)
            ids_->removeSlot(slot->id);
        return JsonObject().add("animalId", animalId);
    });
}

void ServerBridge::addProcessedProdcutToQueue(const std::string& productId, unsigned factory,
                                              const ConsumedProductsRecord& consumed)
{
    // Factories need no slot record here, so nothing is checked or filled before the order goes
    // out.
    requests_->queue("set_factory_slot", [=, this, time = now()] {
        return orderBody("playerFactoryId", ids_->serverId(factory), productId, time, consumed);
    });
}

void ServerBridge::pickFactoryReadyProduct(unsigned factory)
{
    // Collecting and skipping spell the key "PlayerFactoryId", while ordering and buying a slot
    // use "playerFactoryId". Keep the two apart when editing.
    requests_->queue("claim_slot", [this, factory, time = now()] {
        return timedBody("PlayerFactoryId", ids_->serverId(factory), time);
    });
}

void ServerBridge::skipFactoryProductProcessTime(unsigned factory)
{
    requests_->queue("skip_slot_production_time", [this, factory, time = now()] {
        return timedBody("PlayerFactoryId", ids_->serverId(factory), time);
    });
}

void ServerBridge::addSlotToFactory(unsigned factory)
{
    // The answer is not read: later factory requests use the factory's id, so the new slot's id is
    // not needed.
    requests_->queue("buy_factory_slot",
                     [this, factory] { return JsonObject().add("playerFactoryId", ids_->serverId(factory)); });
}

} // namespace verdalune::net
