// The operations on garden plots and fruit trees.

#include "gameplay/operations/OperationFrame.h"

namespace verdalune::gameplay {

using namespace rules;

namespace {

/// A copy of what grows on a plot or a tree.
std::optional<ProcessingResource> growingOn(unsigned buildingId)
{
    // The lookup yields a pointer into the world's own list, so the entry is copied out. Callers
    // can then clear the plot or tree and still use what they read. An empty result means nothing
    // grows there.
    const ProcessingResource* growing =
        data::findBy(world().getProcessingResources(), &ProcessingResource::buildingInstanceId, buildingId);
    return growing ? std::optional(*growing) : std::nullopt;
}

// Null both when nothing grows on the plot and when the catalogue has no crop of that type, so
// callers test one pointer for both cases.
const data::GdCrop* cropOn(unsigned gardenId)
{
    const std::optional<ProcessingResource> growing = growingOn(gardenId);
    return growing ? catalogue().getCrop(growing->typeId) : nullptr;
}

// Goes by the tree itself and not by the growing entry's type: the building's item leads to the
// fruit it bears. The growing entry only decides whether there is a fruit at all, so a non-null
// result also means that growingOn() has a value for this tree.
const data::GdFruit* fruitOn(unsigned treeId)
{
    const data::GdItem* tree = growingOn(treeId) ? itemOfBuilding(treeId) : nullptr;
    return tree ? catalogue().getTreeFruit(tree->id) : nullptr;
}

// The ingredients must already be taken from the store, because the record of what was consumed
// sets the product experience that is kept with the entry until harvest.
void startGrowing(const std::string& productId, unsigned buildingId, std::int64_t time,
                  const ConsumedProductsRecord& consumed)
{
    // kNow is a marker and not a time, so it is replaced by the current time before it can be
    // stored as a start.
    const auto startTime = static_cast<int>(time == Gameplay::kNow ? now() : time);
    world().addProcessingResource({productId, buildingId, startTime, false, outcomeXpOf(consumed)});
}

/// Clears a plot or a tree and gives the product experience of what grew on it.
int takeOff(unsigned buildingId)
{
    // The experience is kept with the growing entry, so it has to be read before the entry is
    // removed.
    const int outcomeXp = world().getGardenOrTreeOutcomeXp(buildingId);
    world().removeProcessingResources(buildingId);
    return outcomeXp;
}

} // namespace

// Plants with a seed from the store, or with rainbow when the seed is missing. In the rainbow case
// an advert can stand in for the price. The crop is put on the plot at once, and the server's
// start time replaces the local one when it arrives.
bool Gameplay::plantCrop(std::string cropId, unsigned gardenId, bool useVideoAd, std::int64_t time, bool withRainbow)
{
    expectValid(waivedByAdvert(checks().checkPlantCrop(cropId, gardenId, time, withRainbow), useVideoAd));
    const data::GdCrop* crop = catalogue().getCrop(cropId);
    if (!crop)
        return true;
    // Stays empty when rainbow or an advert replaces the seed, so the crop's product experience is
    // then worked out from an empty record.
    ConsumedProductsRecord seed;
    if (withRainbow) {
        if (!useVideoAd)
            world().spendRainbow(crop->rainbowPrice);
        track("rainbow_sink_missing_crops");
    } else {
        seed = world().removeHigherLevelProducts({{cropId, 1}});
    }
    startGrowing(cropId, gardenId, time, seed);
    dispatchEvent(CropPlantedEvent{gardenId, cropId});

    // Captures the plot's id by value because the server's answer can come after this method has
    // returned.
    const auto adoptTime = [gardenId](std::int64_t planted) { world().setGarndeStartTime(gardenId, planted); };
    // The two overloads tell the server how the crop was obtained: this one carries the advert
    // flag, the other the exact seeds consumed.
    if (online() && withRainbow)
        server().plantCrop(cropId, gardenId, useVideoAd, adoptTime);
    else if (online())
        server().plantCrop(cropId, gardenId, seed, adoptTime);
    notifications().setProductReadyNotification();
    notifications().setCropExpiredNotification();
    return true;
}

bool Gameplay::harvestCrop(unsigned gardenId)
{
    expectValid(checks().checkHarvestCrop(gardenId));
    const data::GdCrop* crop = cropOn(gardenId);
    if (!crop)
        return true;
    // takeOff() is an argument, so the plot is cleared before collect() runs. The crop pointer
    // stays usable because it refers to the catalogue and not to the plot.
    collect(crop->id, kCropYield, crop->rewardXp, takeOff(gardenId));
    dispatchEvent(CropHarvestedEvent{gardenId, crop->id});
    dispatchEvent(ProductGenerateEvent{crop->id, gardenId, kCropYield});
    dispatchEvent(DAILY_MISSION_ACCOMPLISHED{data::daily_missions::kHarvestCrop});
    if (online())
        server().harvest(gardenId);
    notifications().setProductReadyNotification();
    notifications().setCropExpiredNotification();
    return true;
}

// Clears the plot before the server has agreed and puts the crop back if it refuses. A failed
// check is an ordinary outcome here: it returns false without an assertion, and onAnswer is not
// called.
bool Gameplay::pickWitheredCrop(unsigned gardenId, Answer onAnswer)
{
    if (checks().checkPickWitheredCrop(gardenId) != MECHANIC_CHECK_RESULT::VALID)
        return false;
    // The crop's type must be read before takeOff() empties the plot. The start time is not
    // carried over; a restored crop comes back marked as revived instead.
    ProcessingResource revived{
        .typeId = world().getGardenCurrentCrop(gardenId), .buildingInstanceId = gardenId, .revived = true};
    revived.outcomeXp = takeOff(gardenId);
    // Holds its own copies of the crop and the callback, since the answer may come after this call
    // ends. On a refusal the crop is back in the world before onAnswer hears of it.
    const auto settle = [revived, onAnswer = std::move(onAnswer)](bool isGone) {
        if (!isGone)
            world().addProcessingResource(revived);
        callIfSet(onAnswer, isGone);
    };
    if (online())
        server().pickWitheredCrop(gardenId, settle);
    else
        settle(true);
    notifications().setCropExpiredNotification();
    return true;
}

// The crop is revived right away, but the rainbow is spent only once the answer says it was
// charged. Offline that answer is given at once, so onAnswer runs before this method returns.
bool Gameplay::reviveWetheredCrop(unsigned gardenId, Answer onAnswer)
{
    expectValid(checks().checkReviveWetheredCrop(gardenId));
    const data::GdCrop* crop = cropOn(gardenId);
    if (!crop)
        return true;
    world().reviveCrop(gardenId);
    track("rainbow_sink_revive_crops");
    // The price is copied into the callback, so a late answer needs no further look at the plot or
    // the catalogue.
    const auto settle = [price = crop->reviveRainbow, onAnswer = std::move(onAnswer)](bool isCharged) {
        if (isCharged)
            world().spendRainbow(price);
        callIfSet(onAnswer, isCharged);
    };
    if (online())
        server().reviveWetheredCrop(gardenId, settle);
    else
        settle(true);
    return true;
}

bool Gameplay::skipCropGrowTime(unsigned gardenId)
{
    expectValid(checks().checkSkipCropGrowTime(gardenId));
    // A crop that is about to ripen is left alone: no rainbow is spent, and neither listeners nor
    // the server hear of a skip.
    if (endsAnyway(world().getGardenEndTime(gardenId)))
        return true;
    // The price is read and paid before the skip, while the plot still has the wait that is being
    // bought off.
    world().spendRainbow(world().getCropRainbowSkip(gardenId));
    world().skipCropGrowTime(gardenId);
    dispatchEvent(CropGrowTimeSkippedEvent{gardenId});
    if (online())
        server().skipCropGrowTime(gardenId);
    track("rainbow_sink_skip_crop_time");
    notifications().setProductReadyNotification();
    notifications().setCropExpiredNotification();
    return true;
}

// A refused check ends this operation with false, unlike the other fruit operations, because the
// fruit is dereferenced below without a null test.
bool Gameplay::plantFruit(const std::string& fruitId, unsigned treeId, std::int64_t time)
{
    if (!expectValid(checks().checkPlantFruit(fruitId, treeId, time)))
        return false;
    const data::GdFruit& fruit = *catalogue().getFruit(fruitId);
    const ConsumedProductsRecord consumed = world().removeHigherLevelProducts(
        {{fruit.requirementProductId, static_cast<unsigned>(fruit.requirementCount)}});
    startGrowing(fruitId, treeId, time, consumed);
    if (online())
        server().plantFruit(fruitId, treeId, consumed);
    notifications().setProductReadyNotification();
    return true;
}

bool Gameplay::harvestFruit(unsigned treeId)
{
    expectValid(checks().checkHarvestFruit(treeId));
    const data::GdFruit* fruit = fruitOn(treeId);
    if (!fruit)
        return true;
    collect(fruit->id, 1, fruit->rewardXp, takeOff(treeId));
    dispatchEvent(ProductGenerateEvent{fruit->id, treeId, 1});
    if (online())
        server().harvestFruit(treeId);
    notifications().setProductReadyNotification();
    return true;
}

bool Gameplay::skipFruitGrowTime(unsigned treeId)
{
    expectValid(checks().checkSkipFruitGrowTime(treeId));
    const data::GdFruit* fruit = fruitOn(treeId);
    // The dereference of growingOn() relies on the null test before it, as fruitOn() gives a fruit
    // only when something grows. Widening the start time to 64 bits keeps the sum from overflowing
    // an int.
    if (!fruit || endsAnyway(std::int64_t{growingOn(treeId)->startTime} + fruit->growTime))
        return true;
    world().spendRainbow(world().getFruitRainbowSkip(treeId));
    world().skipFruitGrowTime(treeId);
    dispatchEvent(FruitGrowTimeSkippedEvent{treeId});
    track("rainbow_sink_skip_tree_time");
    if (online())
        server().skipFruitGrowTime(treeId);
    notifications().setProductReadyNotification();
    return true;
}

} // namespace verdalune::gameplay
