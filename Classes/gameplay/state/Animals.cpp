/*
 * Keeps all the farm's animals in one list, where the coop and the slot together pick out an
 * animal. An animal is given a state, a product and a start time by setAnimalState. No timer moves
 * it on: getAnimalSate compares the clock with the end of the work and turns WORKING into READY
 * when it is asked. Other queries call it first so that they judge a current state. Skipping the
 * wait only moves the start time, and the next query does the rest.
 */
#include "gameplay/WorldState.h"

#include "core/events/FarmStateEvents.h"
#include "gameplay/SkipPrice.h"
#include "gameplay/state/Helpers.h"

namespace verdalune::gameplay {

using namespace state;

namespace {

// Gives null when no animal matches. The pointer leads into the vector, so it must not be kept
// across an addition or a removal.
WsAnimal* findAnimal(std::vector<WsAnimal>& animals, unsigned coopId, int slot)
{
    return findIf(animals, [&](const WsAnimal& animal) { return animal.coopId == coopId && animal.slot == slot; });
}

} // namespace

void WorldState::addAnimal(const WsAnimal& animal)
{
    data_.animals.push_back(animal);
    dispatchEvent(AnimalPurchasedEvent{animal.typeId});
}

void WorldState::removeAnimal(unsigned coopId)
{
    // The animal in the highest slot is the one to go. With slots 1, 2 and 3 taken, 3 is removed
    // and the lower slots stay without a gap.
    int slot = 0;
    for (const WsAnimal& animal : data_.animals) {
        if (animal.coopId == coopId)
            slot = std::max(slot, animal.slot);
    }
    std::erase_if(data_.animals,
                  [&](const WsAnimal& animal) { return animal.coopId == coopId && animal.slot == slot; });
    dispatchEvent(AnimalRemovedEvent{coopId, slot});
}

int WorldState::getNumberOfAnimals() const
{
    return static_cast<int>(data_.animals.size());
}

int WorldState::getAnimalPrice(const std::string& animalId) const
{
    const data::GdAnimal* kind = catalogue().getAnimal(animalId);
    // Animals of this kind are counted across all coops, so the price of the next one depends on
    // the whole farm. An unknown kind costs 0.
    const int owned = countIf(data_.animals, [&](const WsAnimal& animal) { return animal.typeId == animalId; });
    return kind ? priceOfNext(kind->prices, owned) : 0;
}

std::vector<WsAnimal> WorldState::getCoopAnimals(unsigned coopId) const
{
    // The type of the building is checked, not whether it has animals: an empty coop is valid and
    // gives an empty list.
    if (itemOf(getBuildingData(coopId).typeId).type != data::GD_ITEM_TYPE::ANIMAL)
        nolv_assert("invalid coop id");
    std::vector<WsAnimal> animals;
    for (const WsAnimal& animal : data_.animals) {
        if (animal.coopId == coopId)
            animals.push_back(animal);
    }
    return animals;
}

void WorldState::setAnimalState(unsigned coopId, int slot, ANIMAL_STATE state, std::string product, std::int64_t time,
                                int outcomeXp)
{
    WsAnimal* animal = findAnimal(data_.animals, coopId, slot);
    if (!animal)
        return nolv_assert("no animal with this coop_id and slot");
    animal->state = state;
    animal->startTime = static_cast<int>(time);
    animal->outcomeXp = outcomeXp;
    // A starving animal holds no product, whatever the caller passed, so the product is only
    // meaningful in the other two states.
    animal->targetProduct = state == ANIMAL_STATE::STARVING ? std::string{} : std::move(product);
}

ANIMAL_STATE WorldState::getAnimalSate(unsigned coopId, int slot, std::int64_t time) const
{
    WsAnimal* animal = findAnimal(data_.animals, coopId, slot);
    if (!animal) {
        nolv_assert("invalid animal's state requested (getAnimalSate)");
        return ANIMAL_STATE::STARVING;
    }
    // The comparison is strict: if the work ends at 160, the animal is still WORKING at 160 and
    // becomes READY when asked at 161. The change is stored although the method is const.
    if (animal->state == ANIMAL_STATE::WORKING &&
        endOf(animal->startTime, factoryProductOf(animal->targetProduct).processTime) < time) {
        animal->state = ANIMAL_STATE::READY;
        // From now on the start time tells when readiness was noticed, not when the work began.
        // getAnimalStartTime returns this new value.
        animal->startTime = static_cast<int>(time);
    }
    return animal->state;
}

int WorldState::getAnimalStartTime(unsigned coopId, int slot) const
{
    if (const WsAnimal* animal = findAnimal(data_.animals, coopId, slot))
        return animal->startTime;
    nolv_assert("invalid animal's start time requested");
    return 0;
}

int WorldState::getAnimalOutcomeXp(unsigned coopId, int slot) const
{
    // This call does more than check: it turns an animal whose work is over into a READY one, so
    // no earlier query is needed.
    if (getAnimalSate(coopId, slot, now()) != ANIMAL_STATE::READY)
        nolv_assert("invalid animal state");
    if (const WsAnimal* animal = findAnimal(data_.animals, coopId, slot))
        return animal->outcomeXp;
    nolv_assert("invalid animal's outcome xp requested");
    return 0;
}

std::string WorldState::getAnimalTargetProduct(unsigned coopId, int slot) const
{
    if (getAnimalSate(coopId, slot, now()) == ANIMAL_STATE::STARVING)
        nolv_assert("invalid animal state");
    if (const WsAnimal* animal = findAnimal(data_.animals, coopId, slot))
        return animal->targetProduct;
    nolv_assert("invalid animal's target product requested");
    return {};
}

int WorldState::getAnimalRainbowSkip(unsigned coopId, int slot) const
{
    if (getAnimalSate(coopId, slot, now()) != ANIMAL_STATE::WORKING) {
        nolv_assert("invalid animal state");
        return 0;
    }
    // The pointer needs no test, because getAnimalSate reports a missing animal as STARVING and
    // the branch above has then returned.
    const WsAnimal& animal = *findAnimal(data_.animals, coopId, slot);
    const data::GdFactoryProduct& product = factoryProductOf(animal.targetProduct);
    return skipPrice(endOf(animal.startTime, product.processTime) - now(), product.processTime, product.rainbowSkip);
}

void WorldState::skipAnimalTime(unsigned coopId, int slot)
{
    // The state stays WORKING here. The strict comparison in getAnimalSate turns it into READY
    // only if the new start puts the end before the time asked about.
    if (WsAnimal* animal = findAnimal(data_.animals, coopId, slot))
        animal->startTime = startOfFinishedWait(factoryProductOf(animal->targetProduct).processTime);
}

} // namespace verdalune::gameplay
