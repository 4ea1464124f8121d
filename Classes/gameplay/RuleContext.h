#pragma once

// What the checks and the operations both consult.

#include "NolvAssert.h"
#include "data/Search.h"
#include "gameplay/Surroundings.h"
#include "gameplay/WorldState.h"

namespace verdalune::gameplay::rules {

using namespace surroundings;

inline constexpr int kCoopSlots = 4;
inline constexpr int kCropYield = 2;

inline WorldState& world()
{
    return WorldState::getInstance();
}

/// A price in several core resources at once.
struct Cost
{
    int coin = 0;
    int gold = 0;
    int iron = 0;
    int reputation = 0;
    int stone = 0;
};

/// These three assert and give nothing when the catalogue has no further step.
std::optional<Cost> nextExtentionCost();
std::optional<Cost> nextStorageCost();
std::optional<Cost> nextSiloCost();

/// How much of a core resource is sold at a time, and for how much rainbow. Null after an assertion.
const data::CoreResourceRainbowPrice* bundleOf(CORE_RESOURCE_TYPE type);
/// The rainbow for `count` units of a core resource. Only whole bundles are priced; any other count asserts in the
/// name of the caller.
std::optional<int> rainbowPriceOf(CORE_RESOURCE_TYPE type, int count, const char* caller = __builtin_FUNCTION());

/// These give null, after an assertion, when there is no such thing.
const data::GdItem* itemOfBuilding(unsigned buildingId);
const data::GdAnimal* animalOfCoop(unsigned coopId);
const data::GdFactoryProduct* factoryProduct(const std::string& productId);

/// Null when the province of the player's clan has no product.
const data::GdClanProduct* ownClanProduct();

/// Coops count toward the factory cap and have production slots too.
inline bool isFactoryOrCoop(const data::GdItem& item)
{
    return item.type == data::GD_ITEM_TYPE::FACTORY || item.type == data::GD_ITEM_TYPE::ANIMAL;
}

std::int64_t cooldownEndOf(const QuestSlot& slot);
bool isDonationCooldownOver();

/// The lines to take out of the stores for a recipe or a quest.
template <class Item>
std::vector<Resource> linesOf(const std::vector<Item>& items)
{
    std::vector<Resource> lines;
    lines.reserve(items.size());
    for (const Item& item : items)
        lines.push_back({item.productId, static_cast<unsigned>(item.count)});
    return lines;
}

} // namespace verdalune::gameplay::rules
