/*
 * Tracks what grows on garden plots and trees in one shared list, keyed by the building's instance
 * id. No record means the plot is empty or the tree bare; otherwise the state follows from the
 * start time and the grow time in the catalogue. Crop methods look the type up as a crop and fruit
 * methods as a fruit, so the caller must pick the one that suits the building.
 */
#include "gameplay/WorldState.h"

#include "gameplay/SkipPrice.h"
#include "gameplay/state/Helpers.h"

namespace verdalune::gameplay {

using namespace state;

namespace {

/// What grows on a garden plot or tree, or null.
template <class Data>
auto* plantOn(Data& farm, unsigned buildingId)
{
    // Templated on the data so that const methods get a read-only record and the others one they
    // can change.
    return findBy(farm.processingResources, &ProcessingResource::buildingInstanceId, buildingId);
}

/// `kind` is the plant's crop or fruit record.
template <class Kind>
int priceToRipen(const ProcessingResource& plant, const Kind& kind)
{
    return skipPrice(endOf(plant.startTime, kind.growTime) - now(), kind.growTime, kind.rainbowSkip);
}

} // namespace

void WorldState::addProcessingResource(ProcessingResource resource)
{
    data_.processingResources.push_back(std::move(resource));
}

// Both building and type must match, and one record is removed; removeProcessingResources instead
// clears the building whatever grows there.
void WorldState::removeProcessingResource(std::string typeId, unsigned buildingId)
{
    const auto matches = [&](const ProcessingResource& plant) {
        return plant.buildingInstanceId == buildingId && plant.typeId == typeId;
    };
    eraseRecord(data_.processingResources, findIf(data_.processingResources, matches));
}

void WorldState::removeProcessingResources(unsigned buildingId)
{
    eraseBy(data_.processingResources, &ProcessingResource::buildingInstanceId, buildingId);
}

GardenState WorldState::getGardenState(unsigned id, std::int64_t time) const
{
    const ProcessingResource* plant = plantOn(data_, id);
    if (!plant)
        return GardenState::EMPTY;
    // Checked before any time, so a revived crop counts as ripe however long ago it was planted.
    if (plant->revived)
        return GardenState::RIPE;

    const data::GdCrop& crop = cropOf(plant->typeId);
    // With a start at 1000, a grow time of 60 and a decay time of 120, the crop is GROWING up to
    // 1059, RIPE from 1060 to 1179 and WITHERED from 1180.
    const std::int64_t ripeAt = endOf(plant->startTime, crop.growTime);
    if (time < ripeAt)
        return GardenState::GROWING;
    return time < ripeAt + crop.decayTime ? GardenState::RIPE : GardenState::WITHERED;
}

int WorldState::getGardenEndTime(unsigned id) const
{
    if (const ProcessingResource* plant = plantOn(data_, id))
        return static_cast<int>(endOf(plant->startTime, cropOf(plant->typeId).growTime));
    nolv_assert("invalid garden state");
    return 0;
}

std::string WorldState::getGardenCurrentCrop(unsigned id) const
{
    if (const ProcessingResource* plant = plantOn(data_, id))
        return plant->typeId;
    nolv_assert("Invalid world state");
    return {};
}

TreeState WorldState::getTreeState(unsigned id, std::int64_t time) const
{
    const ProcessingResource* plant = plantOn(data_, id);
    if (!plant)
        return TreeState::BARE;
    // Fruit has no decay, so it stays RIPE until its record is removed or its start time changes.
    return time < endOf(plant->startTime, fruitOf(plant->typeId).growTime) ? TreeState::GROWING : TreeState::RIPE;
}

void WorldState::setGarndeStartTime(unsigned id, std::int64_t time)
{
    // GROWING implies that a record was found, which is why the pointer is used without a check.
    // Ripe, withered and revived crops keep their start time.
    if (getGardenState(id, now()) == GardenState::GROWING)
        plantOn(data_, id)->startTime = static_cast<int>(time);
}

void WorldState::reviveCrop(unsigned id)
{
    if (ProcessingResource* plant = plantOn(data_, id))
        plant->revived = true;
}

void WorldState::skipCropGrowTime(unsigned id)
{
    // Moving the start time back, rather than setting a flag, lets getGardenState and
    // getGardenEndTime follow without special cases.
    if (ProcessingResource* plant = plantOn(data_, id))
        plant->startTime = startOfFinishedWait(cropOf(plant->typeId).growTime);
}

void WorldState::skipFruitGrowTime(unsigned id)
{
    if (ProcessingResource* plant = plantOn(data_, id))
        plant->startTime = startOfFinishedWait(fruitOf(plant->typeId).growTime);
}

int WorldState::getCropRainbowSkip(unsigned id) const
{
    const ProcessingResource* plant = plantOn(data_, id);
    return plant ? priceToRipen(*plant, cropOf(plant->typeId)) : 0;
}

int WorldState::getFruitRainbowSkip(unsigned id) const
{
    const ProcessingResource* plant = plantOn(data_, id);
    return plant ? priceToRipen(*plant, fruitOf(plant->typeId)) : 0;
}

int WorldState::getGardenOrTreeOutcomeXp(unsigned id) const
{
    if (getBuildingState(id) != BUILDING_STATE::WORKING)
        nolv_assert("invalid tree or garden state");
    // The XP is read from the record itself, not looked up in the catalogue.
    if (const ProcessingResource* plant = plantOn(data_, id))
        return plant->outcomeXp;
    nolv_assert("invalid building id");
    return 0;
}

} // namespace verdalune::gameplay
