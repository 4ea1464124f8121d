// The checks of crops, trees, animals and factories.

#include "gameplay/checks/Conditions.h"

namespace verdalune::gameplay {

using namespace rules;
using enum MECHANIC_CHECK_RESULT;

namespace {

// Uses the present moment. checkPlantCrop is given a time by its caller and therefore asks the
// world directly.
bool gardenIs(unsigned gardenId, GardenState state)
{
    return world().getGardenState(gardenId, now()) == state;
}

// Shared by feeding animals and filling factory queues. The level is tested before the
// ingredients, and an unknown product is answered as a level not reached.
Result checkRecipe(const std::string& productId)
{
    const data::GdFactoryProduct* product = factoryProduct(productId);
    if (!product || !hasLevel(product->requiredLevel))
        return LEVEL_NEEDED;
    const auto inStock = [](const data::ProductReqirement& needed) {
        return hasProduct(needed.productId, needed.count);
    };
    // Each ingredient is compared with the stock on its own, and one shortage is enough to refuse.
    // A product without requirements passes, since all_of is true for an empty list.
    return validIf(std::ranges::all_of(product->requirements, inStock), INSUFFICIENT_RESOURCES);
}

} // namespace

Result MechanicCheck::checkPlantCrop(const std::string& cropId, unsigned gardenId, std::int64_t time,
                                     bool withRainbow) const
{
    const data::GdCrop* crop = catalogue().getCrop(cropId);
    if (!crop || !hasLevel(crop->requiredLevel))
        return LEVEL_NEEDED;
    // The state is taken at the caller's time, which need not be now.
    if (world().getGardenState(gardenId, time) != GardenState::EMPTY)
        return INVALID_GARDEN_STATE;
    // Rainbow replaces the seed, so the stock is not looked at then. Otherwise the seed is one
    // unit of the crop itself, and received units count.
    return withRainbow ? payableInRainbow(crop->rainbowPrice) : validIf(hasProduct(cropId, 1), SEED_NEEDED);
}

Result MechanicCheck::checkHarvestCrop(unsigned gardenId) const
{
    if (!gardenIs(gardenId, GardenState::RIPE))
        return INVALID_GARDEN_STATE;
    // The full yield must fit, so a silo with one place too few refuses the harvest although part
    // of it would go in.
    return validIf(world().getSiloFreeSpace() >= kCropYield, SILO_FULL);
}

Result MechanicCheck::checkPickWitheredCrop(unsigned gardenId) const
{
    return validIf(gardenIs(gardenId, GardenState::WITHERED), INVALID_GARDEN_STATE);
}

Result MechanicCheck::checkReviveWetheredCrop(unsigned gardenId) const
{
    if (!gardenIs(gardenId, GardenState::WITHERED))
        return INVALID_GARDEN_STATE;
    // The price depends on what withered there, so the crop is found through the garden. If the
    // catalogue has no such crop, the garden's state is given as the reason.
    const data::GdCrop* crop = catalogue().getCrop(world().getGardenCurrentCrop(gardenId));
    return crop ? payableInRainbow(crop->reviveRainbow) : INVALID_GARDEN_STATE;
}

Result MechanicCheck::checkSkipCropGrowTime(unsigned gardenId) const
{
    if (!gardenIs(gardenId, GardenState::GROWING))
        return INVALID_GARDEN_STATE;
    return payableInRainbow(world().getCropRainbowSkip(gardenId));
}

Result MechanicCheck::checkPlantFruit(const std::string& fruitId, unsigned treeId, std::int64_t time) const
{
    // A fruit has no level test of its own; the level of the tree it grows on decides. A missing
    // fruit leaves the tree null too, so the return below LEVEL_NEEDED also guards the later uses
    // of the fruit.
    const data::GdFruit* fruit = data::required(catalogue().getFruit(fruitId), "invalid fruit");
    const data::GdItem* tree = fruit ? catalogue().getItem(fruit->treeId) : nullptr;
    if (!tree || !hasLevel(tree->requiredLevel))
        return LEVEL_NEEDED;
    if (world().getTreeState(treeId, time) != TreeState::BARE)
        return INVALID_TREE_STATE;
    return validIf(hasProduct(fruit->requirementProductId, fruit->requirementCount), INSUFFICIENT_RESOURCES);
}

Result MechanicCheck::checkHarvestFruit(unsigned treeId) const
{
    if (world().getTreeState(treeId, now()) != TreeState::RIPE)
        return INVALID_TREE_STATE;
    // One free place is enough here, unlike for crops, where the whole yield must fit.
    return validIf(world().getSiloFreeSpace() > 0, SILO_FULL);
}

Result MechanicCheck::checkSkipFruitGrowTime(unsigned treeId) const
{
    // Growing is the only state with a wait to end; a bare or ripe tree is refused before a price
    // is asked for.
    if (world().getTreeState(treeId, now()) != TreeState::GROWING)
        return INVALID_TREE_STATE;
    return payableInRainbow(world().getFruitRainbowSkip(treeId));
}

Result MechanicCheck::checkAddAnimalToCoop(unsigned coopId) const
{
    const data::GdAnimal* animal = animalOfCoop(coopId);
    // A coop for which no animal is found is reported as full. The limit is on animals already
    // inside, so the last one is accepted at kCoopSlots - 1.
    if (!animal || std::ssize(world().getCoopAnimals(coopId)) >= kCoopSlots)
        return ANIMAL_COOP_FULL;
    // Coin, then rainbow, then level: a player who is short of all three is told about the coin.
    if (!hasCoin(world().getAnimalPrice(animal->id)))
        return COIN_NEEDED;
    if (!hasRainbow(animal->requiredRainbow))
        return RAINBOW_NEEDED;
    return validIf(hasLevel(animal->requiredLevel), LEVEL_NEEDED);
}

Result MechanicCheck::checkSellAnimal(unsigned coopId) const
{
    return validIf(!world().getCoopAnimals(coopId).empty(), ANIMAL_COOP_EMPTY);
}

Result MechanicCheck::checkFeedAnimal(unsigned coopId, int slot, const std::string& productId, std::int64_t time) const
{
    // Only a starving animal takes feed, judged at the caller's time.
    if (world().getAnimalSate(coopId, slot, time) != ANIMAL_STATE::STARVING)
        return INVALID_ANIMAL_STATE;
    const data::GdAnimal* animal = animalOfCoop(coopId);
    // The product has to be one that this coop's animal yields. Any other is treated as a mistake
    // of the caller and not as a refusal for the player.
    if (!animal || std::ranges::count(animal->products, productId) == 0)
        nolv_assert("invalid target product for animal");
    // Feeding works like starting a recipe: what the product requires is the feed, and its level
    // must be reached.
    return checkRecipe(productId);
}

Result MechanicCheck::checkHarvestAnimal(unsigned coopId, int slot, std::int64_t time) const
{
    if (world().getAnimalSate(coopId, slot, time) != ANIMAL_STATE::READY)
        return INVALID_ANIMAL_STATE;
    // Room for one product is enough, and it is the storage that counts here, while crops and
    // fruit need the silo.
    return validIf(world().getStorageFreeSpace() > 0, STORAGE_FULL);
}

Result MechanicCheck::checkSkipAnimalTime(unsigned coopId, int slot) const
{
    if (world().getAnimalSate(coopId, slot, now()) != ANIMAL_STATE::WORKING)
        return INVALID_ANIMAL_STATE;
    return payableInRainbow(world().getAnimalRainbowSkip(coopId, slot));
}

Result MechanicCheck::checkAddProcessedProdcutToQueue(const std::string& productId, unsigned factoryId) const
{
    // The recipe comes first, so with both ingredients and queue places lacking the player hears
    // about the recipe.
    if (const Result recipe = checkRecipe(productId); recipe != VALID)
        return recipe;
    return validIf(world().getFactoryFreeSlotCount(factoryId) > 0, NO_FREE_FACTORY_QUEUE);
}

Result MechanicCheck::checkPickFactoryReadyProduct(unsigned factoryId) const
{
    const std::vector<FactoryProduct> orders = world().getFactoryResources(factoryId);
    // One finished order suffices, whatever state the others are in.
    if (!data::findBy(orders, &FactoryProduct::state, OrderState::READY))
        return FACTORY_DOES_NOT_HAVE_READY_PRODUCT;
    return validIf(world().getStorageFreeSpace() > 0, STORAGE_FULL);
}

Result MechanicCheck::checkskipFactoryProductProcessTime(unsigned factoryId) const
{
    // It is the building's own state that is tested, not the state of a single order.
    if (world().getBuildingState(factoryId) != BUILDING_STATE::WORKING)
        return INVALID_BUILDING_STATE;
    return payableInRainbow(world().getFactoryProductRainbowSkip(factoryId));
}

Result MechanicCheck::checkAddSlotToFactory(unsigned factoryId) const
{
    // Tested before the price, so that a factory with all its slots is told so even when rainbow
    // is short.
    if (world().getFactroySlotCount(factoryId) == catalogue().getFactoryMaxSlots())
        return FACTORY_HAS_MAX_SLOT;
    return payableInRainbow(world().getFactoryAddSlotRainbow(factoryId));
}

} // namespace verdalune::gameplay
