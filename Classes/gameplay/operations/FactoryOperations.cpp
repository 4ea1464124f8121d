// The operations on coops and factories.

#include "core/events/FarmStateEvents.h"
#include "gameplay/operations/OperationFrame.h"

namespace verdalune::gameplay {

using namespace rules;

namespace {

// Slots count from 1 to kCoopSlots, and gaps left by removed animals are filled first: with slots
// 1 and 3 taken the result is 2. Empty when the coop is full.
std::optional<int> lowestFreeSlot(unsigned coopId)
{
    const std::vector<WsAnimal> animals = world().getCoopAnimals(coopId);
    for (int slot = 1; slot <= kCoopSlots; ++slot) {
        if (!data::findBy(animals, &WsAnimal::slot, slot))
            return slot;
    }
    return std::nullopt;
}

/// Null for an animal that is not making anything.
const data::GdFactoryProduct* productOfAnimal(unsigned coopId, int slot)
{
    return catalogue().getFactoryProduct(world().getAnimalTargetProduct(coopId, slot));
}

/// The factory's oldest order in that state.
std::optional<FactoryProduct> oldestOrder(unsigned factoryId, OrderState state)
{
    // Works on a copy of the orders, so dropping those in other states does not touch the factory.
    std::vector<FactoryProduct> orders = world().getFactoryResources(factoryId);
    std::erase_if(orders, [state](const FactoryProduct& order) { return order.state != state; });
    if (orders.empty())
        return std::nullopt;
    // Which order counts as oldest is decided by FactoryProduct's own comparison. The list must
    // not be empty here, because min_element would then return the end iterator.
    return *std::min_element(orders.begin(), orders.end());
}

// The price list is indexed by the number of slots bought beyond the initial ones. With 2 initial
// slots and 3 prices, a factory of 4 slots has bought 2, so the price at index 2 is left; at 5
// slots it has bought 3 and there is none.
bool hasPriceForAnotherSlot(unsigned factoryId)
{
    const int bought = world().getFactroySlotCount(factoryId) - catalogue().getFactoryInitalSlots();
    return bought >= 0 && bought < std::ssize(catalogue().getFactorySlotPrices());
}

} // namespace

// Buys the animal that belongs to the coop and puts it in the lowest free slot. The slot pointer
// may be null; it is written only when an animal is added, so callers should set it beforehand.
bool Gameplay::addAnimalToCoop(unsigned coopId, int* slot)
{
    expectValid(checks().checkAddAnimalToCoop(coopId));
    const std::optional<int> freeSlot = lowestFreeSlot(coopId);
    if (!freeSlot)
        nolv_assert("coop full in AddAnimalTocoop");
    const data::GdAnimal* animal = animalOfCoop(coopId);
    if (!freeSlot || !animal)
        return true;

    // requiredCoin only tells whether the animal costs coin. The amount comes from
    // getAnimalPrice(), so the two must not be swapped.
    if (animal->requiredCoin != 0)
        world().spendCoin(world().getAnimalPrice(animal->id));
    if (animal->requiredRainbow != 0)
        world().spendRainbow(animal->requiredRainbow);
    world().AddXp(animal->rewardXp);
    if (slot)
        *slot = *freeSlot;
    world().addAnimal({.typeId = animal->id, .coopId = coopId, .slot = *freeSlot});
    track("coin_sink_buy_items_animals");
    if (online())
        server().addAnimalToCoop(coopId, *freeSlot);
    return true;
}

bool Gameplay::feedAnimal(unsigned coopId, int slot, const std::string& productId)
{
    expectValid(checks().checkFeedAnimal(coopId, slot, productId, now()));
    const data::GdFactoryProduct* product = catalogue().getFactoryProduct(productId);
    const std::vector<WsAnimal> animals = world().getCoopAnimals(coopId);
    // Tested before any feed is taken, so an unknown product or an empty slot costs the player
    // nothing.
    if (!product || !data::findBy(animals, &WsAnimal::slot, slot))
        return true;
    // The feed is consumed first because its record gives the product experience stored with the
    // animal, which harvestAnimal() pays out later.
    const ConsumedProductsRecord feed = world().removeHigherLevelProducts(linesOf(product->requirements));
    world().setAnimalState(coopId, slot, ANIMAL_STATE::WORKING, productId, now(), outcomeXpOf(feed));
    if (online())
        server().feedAnimal(coopId, slot, productId, feed);
    notifications().setProductReadyNotification();
    return true;
}

bool Gameplay::harvestAnimal(unsigned coopId, int slot)
{
    expectValid(checks().checkHarvestAnimal(coopId, slot, now()));
    // The experience and the product must both be read before the state is set to STARVING below,
    // which resets the one to 0 and the other to an empty id.
    const int outcomeXp = world().getAnimalOutcomeXp(coopId, slot);
    const data::GdFactoryProduct* product = productOfAnimal(coopId, slot);
    if (!product)
        return true;
    // The animal is hungry again before the product is collected, so listeners to the events below
    // find it ready to be fed.
    world().setAnimalState(coopId, slot, ANIMAL_STATE::STARVING, "", now(), 0);
    collect(product->id, 1, product->rewardXp, outcomeXp);
    dispatchEvent(ProductGenerateEvent{product->id, coopId, 1});
    if (online())
        server().harvestAnimal(coopId, slot);
    notifications().setProductReadyNotification();
    return true;
}

bool Gameplay::sellAnimal(unsigned coopId)
{
    // The only refusal is an empty coop, which has nothing to sell.
    const data::GdAnimal* animal = expectValid(checks().checkSellAnimal(coopId)) ? animalOfCoop(coopId) : nullptr;
    if (!animal)
        return true;
    // Only the coop is named, so the world chooses which animal leaves. The sale price comes from
    // the catalogue entry and stays readable after the removal.
    world().removeAnimal(coopId);
    world().addCoin(animal->sellPrice);
    if (online())
        server().sellAnimal(coopId);
    notifications().setProductReadyNotification();
    return true;
}

bool Gameplay::skipAnimalTime(unsigned coopId, int slot)
{
    expectValid(checks().checkSkipAnimalTime(coopId, slot));
    // Only a working animal has a wait to shorten. Without this test the start time and product
    // below would not describe a running process.
    if (world().getAnimalSate(coopId, slot, now()) != ANIMAL_STATE::WORKING)
        return true;
    const data::GdFactoryProduct* product = productOfAnimal(coopId, slot);
    if (!product || endsAnyway(std::int64_t{world().getAnimalStartTime(coopId, slot)} + product->processTime))
        return true;
    world().spendRainbow(world().getAnimalRainbowSkip(coopId, slot));
    world().skipAnimalTime(coopId, slot);
    dispatchEvent(AnimalTimeSkippedEvent{coopId, slot});
    track("rainbow_sink_skip_animal_time");
    if (online())
        server().skipAnimalTime(coopId, slot);
    notifications().setProductReadyNotification();
    return true;
}

// Takes the ingredients and adds an order to the factory. It begins as PROCESSING when nothing
// else occupies a slot and otherwise waits as QUEUED.
bool Gameplay::addProcessedProdcutToQueue(const std::string& productId, unsigned factoryId, std::int64_t time)
{
    expectValid(checks().checkAddProcessedProdcutToQueue(productId, factoryId));
    const data::GdFactoryProduct* product = catalogue().getFactoryProduct(productId);
    if (!product)
        return true;
    const ConsumedProductsRecord consumed = world().removeHigherLevelProducts(linesOf(product->requirements));
    // Must be worked out before the order is added, since the order itself takes a slot. With 3
    // slots and 3 free the factory is idle; with 2 free, something is already there.
    const bool wasIdle = world().getFactoryFreeSlotCount(factoryId) == world().getFactroySlotCount(factoryId);
    world().addFactoryProduct({productId, factoryId, static_cast<int>(time), outcomeXpOf(consumed),
                               wasIdle ? OrderState::PROCESSING : OrderState::QUEUED});
    // Only the first order changes the building from idle to busy; a queued one leaves its state
    // as it was.
    if (wasIdle)
        dispatchEvent(BuildingStateChangedEvent{factoryId});
    if (online())
        server().addProcessedProdcutToQueue(productId, factoryId, consumed);
    notifications().setProductReadyNotification();
    return true;
}

bool Gameplay::pickFactoryReadyProduct(unsigned factoryId)
{
    expectValid(checks().checkPickFactoryReadyProduct(factoryId));
    // The order is copied before it is removed, because its type and product experience are needed
    // to credit the player.
    const std::optional<FactoryProduct> order = oldestOrder(factoryId, OrderState::READY);
    const data::GdFactoryProduct* product = order ? factoryProduct(order->typeId) : nullptr;
    if (!product)
        return true;
    // Comes after the null test, so an order whose product is not in the catalogue stays in the
    // factory.
    world().removeFirstReadyFactoryProduct(factoryId);
    collect(product->id, 1, product->rewardXp, order->outcomeXp);
    dispatchEvent(CropHarvestedEvent{factoryId, product->id});
    dispatchEvent(ProductGenerateEvent{product->id, factoryId, 1});
    dispatchEvent(DAILY_MISSION_ACCOMPLISHED{data::daily_missions::kCollectFactoryProduct});
    if (online())
        server().pickFactoryReadyProduct(factoryId);
    notifications().setProductReadyNotification();
    return true;
}

bool Gameplay::skipFactoryProductProcessTime(unsigned factoryId)
{
    expectValid(checks().checkskipFactoryProductProcessTime(factoryId));
    const std::optional<FactoryProduct> order = oldestOrder(factoryId, OrderState::PROCESSING);
    const data::GdFactoryProduct* product = order ? factoryProduct(order->typeId) : nullptr;
    // Measured on the order being processed, not on those queued behind it. The sum is made in 64
    // bits so that it can't overflow an int.
    if (!product || endsAnyway(std::int64_t{order->startTime} + product->processTime))
        return true;
    world().spendRainbow(world().getFactoryProductRainbowSkip(factoryId));
    world().skipFactoryProductProcessTime(factoryId);
    track("rainbow_sink_skip_factory_product_time");
    if (online())
        server().skipFactoryProductProcessTime(factoryId);
    notifications().setProductReadyNotification();
    return true;
}

bool Gameplay::addSlotToFactory(unsigned factoryId)
{
    expectValid(checks().checkAddSlotToFactory(factoryId));
    // Guards the price lookup below, which has nothing to return once the priced slots are used
    // up.
    if (!hasPriceForAnotherSlot(factoryId))
        return true;
    // The price depends on how many slots the factory has, so it is paid before the count goes up.
    world().spendRainbow(world().getFactoryAddSlotRainbow(factoryId));
    world().setFactorySlotCount(factoryId, world().getFactroySlotCount(factoryId) + 1);
    track("rainbow_sink_factory_slot");
    if (online())
        server().addSlotToFactory(factoryId);
    return true;
}

} // namespace verdalune::gameplay
