/*
 * Translates gameplay events into counters, and counter changes into unlock announcements. init()
 * registers the listeners, which write through setParam(), addToParam() or setParamIfLess(). The
 * class keeps no counters itself: it reads the current values from the world state and stores the
 * new ones there. The second half of the path starts with AchievementParamValueChangedEvent, on
 * which announceUnlock() compares the old and the new value with the targets and dispatches
 * AchievementUnlockedEvent.
 */
#include "gameplay/AchievementManager.h"

#include "core/events/ActionEvents.h"
#include "core/events/FarmStateEvents.h"
#include "core/events/ResourceEvents.h"
#include "gameplay/RuleContext.h"
#include "gameplay/events/RewardEvents.h"

#include <limits>

namespace verdalune::gameplay {

using namespace rules;
using namespace core::events::gameplay_events;
using data::ACHIEVEMENT_TYPE;
using data::GD_ITEM_TYPE;
using enum data::ACHIEVEMENT_TYPE;

namespace {

// A coop is a factory that some animal names as its coopId. An unknown product counts as made
// elsewhere.
bool isMadeInCoop(const std::string& productId)
{
    const data::GdFactoryProduct* product = catalogue().getFactoryProduct(productId);
    return product && data::findBy(catalogue().getAnimalsData(), &data::GdAnimal::coopId, product->factoryId);
}

// Caps at the largest int: 3,000,000,000 becomes 2,147,483,647.
int counterValue(std::int64_t value)
{
    return static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
}

} // namespace

AchievementManager& AchievementManager::getInstance()
{
    static AchievementManager instance;
    return instance;
}

void AchievementManager::init()
{
    // Makes a listener that adds 1 to each of the given counters, whatever the event carries.
    const auto countOnce = [this](auto... types) { return [=, this] { (addToParam(types, 1), ...); }; };
    // Losses are skipped, not subtracted: +50, -20 and +10 count as 60.
    const auto countGains = [this](ACHIEVEMENT_TYPE type) {
        return [=, this](const auto& change) {
            if (change.delta > 0)
                addToParam(type, change.delta);
        };
    };

    // Without this a second call would leave two sets of listeners, and one donation would count
    // as 2.
    removeAllListeners();
    addListener<ProductGenerateEvent>([this](const auto& event) { countProduct(event.productKey, event.amount); });
    addListener<JOINED_CLAN>([this] { setParamIfLess(clan_joined, 1); });
    addListener<DONATED_PRODUCT>(countOnce(donation));
    addListener<BUILDING_ADDED_ACHIEVMENT>([this] { recountFactories(); });
    addListener<ItemPurchasedEvent>([this](const auto& event) { countPurchase(event.itemKey); });
    // A high-water mark: with 5 animals the counter becomes 5, and it stays there when their
    // number falls.
    addListener<AnimalPurchasedEvent>([this] { setParamIfLess(animal_bought, world().getNumberOfAnimals()); });
    // The level is stored as it is, with no comparison to the old value.
    addListener<SILO_LEVEL_CHANGED>([this] { setParam(silo_level, world().getSiloLevel()); });
    addListener<STORAGE_LEVEL_CHANGED>([this] { setParam(stock_level, world().getStorageLevel()); });
    addListener<COIN_CHANGED>(countGains(coin_gained));
    addListener<CREDIT_CHANGED>(countGains(reputation_gained));
    addListener<LEVEL_UP>([this] { setParam(player_level, world().getLevel()); });
    addListener<ExtentionUnlockedEvent>(countOnce(field_extentions_unlocked));
    addListener<XP_CHANGED>([this] { setParam(xp_gained, counterValue(world().getXp())); });
    // Only the product that is the player's specialty when the event arrives counts, and the
    // highest level stays.
    addListener<ProductLevelChangedEvent>([this](const auto& event) {
        if (event.productKey == world().getSpecialty())
            setParamIfLess(product_expertise, event.newLevel);
    });
    addListener<CurrentQuestSubmitedEvent>(countOnce(current_quest_submited));
    addListener<DAILY_QUEST_SUBMITED>(
        countOnce(daily_quest_submited, continuous_daily_quest_submited, gift_boxes_opened));
    addListener<PLAYER_PRODUCT_SOLD_IN_MARKET_AND_COIN_COLLECTED_BY_PLAYER>(
        countOnce(market_sales, market_sales_in_one_day));
    addListener<AchievementParamValueChangedEvent>(
        [this](const auto& event) { announceUnlock(event.type, event.oldValue, event.newValue); });
    addListener<OTHER_PLAYER_FARM_REVIVED>(countOnce(revive_other_farms));
}

// Every counter write of this class passes through here.
void AchievementManager::setParam(ACHIEVEMENT_TYPE type, int value)
{
    AbstractAchievementParamsStore& store = world();
    store.setAchievementParamValue(type, value);
}

void AchievementManager::addToParam(ACHIEVEMENT_TYPE type, int amount)
{
    // Added in 64 bits, so the sum cannot overflow before it is capped: 2,147,483,600 + 100 gives
    // 2,147,483,647.
    setParam(type, counterValue(std::int64_t{world().getAchievementParamCurrentValue(type)} + amount));
}

void AchievementManager::setParamIfLess(ACHIEVEMENT_TYPE type, int value)
{
    if (world().getAchievementParamCurrentValue(type) < value)
        setParam(type, value);
}

void AchievementManager::countProduct(const std::string& productId, int amount)
{
    switch (catalogue().getProductType(productId)) {
    case data::GdProductType::CROP: return addToParam(crop_generated, amount);
    case data::GdProductType::FRUIT: return addToParam(fruit_generated, amount);
    case data::GdProductType::FACTORY_PRODUCT:
        // Every factory product counts, a coop's too; a coop's also counts as livestock produce.
        addToParam(factory_product_generated, amount);
        if (isMadeInCoop(productId))
            addToParam(livestock_product_generated, amount);
        return;
    case data::GdProductType::ANIMAL: return addToParam(livestock_product_generated, amount);
    case data::GdProductType::CLAN_PRODUCT: return;
    }
}

// Takes the number owned from the world state instead of adding 1, so the purchase must be
// recorded there before the event is raised. An unknown item changes nothing.
void AchievementManager::countPurchase(const std::string& itemId)
{
    const data::GdItem* item = catalogue().getItem(itemId);
    if (item && item->type == GD_ITEM_TYPE::TREE)
        setParamIfLess(tree_bought, world().getNumberOfTrees());
    if (item && item->type == GD_ITEM_TYPE::PROP)
        setParamIfLess(decoration_count, world().getNumberOfDecorations());
}

// Counts all buildings afresh: those of type ANIMAL always count, factories only once claimed. Two
// of type ANIMAL, two claimed factories and an unclaimed one give 4; if 5 is already stored, 5
// stays.
void AchievementManager::recountFactories()
{
    const auto counts = [](unsigned id) {
        const Building building = world().getBuildingData(id);
        const data::GdItem* item = catalogue().getItem(building.typeId);
        return item &&
               (item->type == GD_ITEM_TYPE::ANIMAL || (item->type == GD_ITEM_TYPE::FACTORY && building.claimed));
    };
    const auto count = static_cast<int>(std::ranges::count_if(world().getAllBuildingIds(), counts));
    // Selling a building never lowers the counter.
    setParam(factory_count, std::max(count, world().getAchievementParamCurrentValue(factory_count)));
}

void AchievementManager::announceUnlock(ACHIEVEMENT_TYPE type, int oldValue, int newValue) const
{
    for (const int levelId : world().getCurrentAchievementsIds()) {
        if (catalogue().getAchievementType(levelId) != type || world().isAchievemneClaimed(levelId))
            continue;
        const int target = catalogue().getAchievement(levelId).targetValue;
        // Just the step that crosses the target counts: with a target of 10, going from 8 to 12
        // announces the level, going from 10 to 12 does not. So a repeated value never announces
        // it again.
        if (oldValue < target && target <= newValue)
            core::events::dispatchEvent(AchievementUnlockedEvent{levelId});
    }
}

} // namespace verdalune::gameplay
