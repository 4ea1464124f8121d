/*
 * Derives product levels from stored product XP, and works out which products the player's own
 * level has unlocked or will unlock next. These are two separate scales: product levels come from
 * the catalogue's XP thresholds, while unlocking compares a required level with getLevel().
 * Neither result is stored, so a change of XP or level shows at the next call.
 */
#include "gameplay/WorldState.h"

#include "core/events/ResourceEvents.h"
#include "gameplay/state/Helpers.h"

namespace verdalune::gameplay {

using namespace state;

namespace {

// Common form for crops, fruits and factory products, so that one sort and one search serve them
// all.
struct Unlock
{
    std::string productId;
    int level = 0;
};

/// Whether that product is the first that a level above `playerLevel` unlocks.
bool isNext(const std::vector<Unlock>& unlocks, int playerLevel, const std::string& productId)
{
    const Unlock* next = nullptr;
    for (const Unlock& unlock : unlocks) {
        // The strict comparison lets the first listed product win a tie: at player level 4 with
        // unlocks at 3, 7, 6 and 6, the first one at 6 is next.
        if (unlock.level > playerLevel && (!next || unlock.level < next->level))
            next = &unlock;
    }
    return next && next->productId == productId;
}

std::vector<Unlock> cropUnlocks()
{
    std::vector<Unlock> unlocks;
    for (const data::GdCrop& crop : catalogue().getCropsData())
        unlocks.push_back({crop.id, crop.requiredLevel});
    return unlocks;
}

} // namespace

float WorldState::getProductXp(const std::string& productId) const
{
    return data_.productXps[productId];
}

void WorldState::setProductXp(const std::string& productId, float xp)
{
    // Must be read before the write, since getProductLevel works from the stored XP.
    const int oldLevel = getProductLevel(productId);
    data_.productXps[productId] = std::max(0.0F, xp);
    const int newLevel = getProductLevel(productId);
    dispatchEvent(productXpChangedEvent{productId});
    if (newLevel != oldLevel)
        dispatchEvent(ProductLevelChangedEvent{productId, newLevel, oldLevel});
}

int WorldState::getProductLevel(const std::string& productId) const
{
    const float xp = getProductXp(productId);
    if (xp == 0)
        return 1;
    // Reaching a threshold exactly is enough: with thresholds 100 and 300, an XP of 150 gives
    // level 2 and 300 gives level 3.
    return 1 + countIf(catalogue().getProductLevelXps(),
                       [&](int threshold) { return xp >= static_cast<float>(threshold); });
}

float WorldState::getProductLevelProgress(const std::string& productId) const
{
    const std::vector<int>& thresholds = catalogue().getProductLevelXps();
    const int level = getProductLevel(productId);
    // At the top level there is no further threshold, and thresholds[level - 1] would lie past the
    // end.
    if (level > std::ssize(thresholds))
        return 1;
    // The level runs from low to the next threshold: with thresholds 100 and 300, an XP of 150
    // gives (150 - 100) / 200 = 0.25.
    const float low = level == 1 ? 0 : static_cast<float>(thresholds[level - 2]);
    const float span = static_cast<float>(thresholds[level - 1]) - low;
    return span > 0 ? (getProductXp(productId) - low) / span : 0;
}

std::vector<std::string> WorldState::getUnlockedProducts() const
{
    std::vector<Unlock> unlocks = cropUnlocks();
    // A fruit has its required level on the item of its tree.
    for (const data::GdFruit& fruit : catalogue().getFruitsData())
        unlocks.push_back({fruit.id, itemOf(fruit.treeId).requiredLevel});
    for (const data::GdFactoryProduct& product : catalogue().getFactoryProducts())
        unlocks.push_back({product.id, product.requiredLevel});
    // Stable, so at equal levels crops stay ahead of fruits and fruits ahead of factory products.
    std::stable_sort(unlocks.begin(), unlocks.end(),
                     [](const Unlock& a, const Unlock& b) { return a.level < b.level; });

    const int level = getLevel();
    std::vector<std::string> ids;
    for (const Unlock& unlock : unlocks) {
        if (unlock.level <= level)
            ids.push_back(unlock.productId);
    }
    return ids;
}

bool WorldState::isNextUnlockedCrop(const std::string& cropId) const
{
    return isNext(cropUnlocks(), getLevel(), cropId);
}

bool WorldState::isNextUnlockedProdcut(const std::string& productId) const
{
    std::vector<Unlock> unlocks;
    // The search is limited to the product's own factory, so each factory has its own next
    // product.
    for (const auto* product : catalogue().getFactoryProducts(factoryProductOf(productId).factoryId))
        unlocks.push_back({product->id, product->requiredLevel});
    return isNext(unlocks, getLevel(), productId);
}

} // namespace verdalune::gameplay
