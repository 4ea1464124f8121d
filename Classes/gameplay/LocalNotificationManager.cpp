/*
 * Recomputes each reminder from the world state instead of tracking changes. One finder function
 * per kind collects the moments at which something ends, and `remindOfEarliest` drops the past
 * ones and passes the nearest to `LocalNotification` as a delay in seconds. `enabled_` gates these
 * reminders; the one that calls the player back bypasses it and goes straight to
 * `cancelNotificationAndAddNew`. Finders may therefore return moments already gone, but they must
 * use the same clock as `getTimeStamp()`.
 */
#include "gameplay/LocalNotificationManager.h"

#include "core/LocalNotification.h"
#include "core/events/LifecycleEvents.h"
#include "data/GameData.h"
#include "data/StringsData.h"
#include "engine/storage/KeyValueStore.h"
#include "gameplay/WorldState.h"
#include "utils/ScreenTrace.h"
#include "utils/commonutils.h"

#include <algorithm>

namespace verdalune::core {

namespace {

using namespace gameplay;
using data::GdProductType;
using Moments = std::vector<std::int64_t>;

// Each key serves both as the notification's id and as the text id of its title, so renaming one
// means renaming its string too.
constexpr const char* kReturnToGame = "notification_return_to_game";
constexpr const char* kProductReady = "notification_product_ready";
constexpr const char* kFactoryReady = "notification_factory_ready";
constexpr const char* kMiningFinished = "notification_mining_finished";
constexpr const char* kCropExpiring = "notification_crop_is_about_to_expire";
constexpr const char* kQuestCooledDown = "notification_current_quest_cooldown_finished";

constexpr int kReturnDelay = 3 * 24 * 3600;
// Seconds before a crop withers at which the player is warned.
constexpr int kExpiryWarning = 1800;
constexpr int kNegligibleCoolDown = 4;

const WorldState& world()
{
    return WorldState::getInstance();
}

const data::GameData& catalogue()
{
    return data::GameData::getInstance();
}

/// Null for a fruit.
const data::GdCrop* cropOf(const ProcessingResource& plant)
{
    return catalogue().getProductType(plant.typeId) == GdProductType::CROP ? catalogue().getCrop(plant.typeId)
                                                                           : nullptr;
}

// Covers crops, fruits, factory goods and animal products together, because they share one
// reminder. Only what is still in progress counts; anything ripe or ready is left out.
Moments productsReady(std::int64_t now)
{
    Moments moments;
    for (const ProcessingResource& plant : world().getProcessingResources()) {
        // A null crop sends the plant to the fruit branch, whose state is asked of the tree
        // instead of the garden plot.
        if (const data::GdCrop* crop = cropOf(plant)) {
            if (world().getGardenState(plant.buildingInstanceId, now) == GardenState::GROWING)
                moments.push_back(plant.startTime + crop->growTime);
        } else if (const data::GdFruit* fruit = catalogue().getFruit(plant.typeId)) {
            if (world().getTreeState(plant.buildingInstanceId, now) == TreeState::GROWING)
                moments.push_back(plant.startTime + fruit->growTime);
        }
    }
    // Factory orders and animals share this step, since an animal's target product is also looked
    // up as a factory product. An unknown id adds nothing.
    const auto addGood = [&](const std::string& productId, std::int64_t startTime) {
        if (const data::GdFactoryProduct* product = catalogue().getFactoryProduct(productId))
            moments.push_back(startTime + product->processTime);
    };
    // Only a processing order has a start time that marks the beginning of the work. For a queued
    // one it is the time of ordering, so adding the process time would give too early a moment.
    for (const FactoryProduct& order : world().getAllFactroyProducts())
        if (order.state == OrderState::PROCESSING)
            addGood(order.typeId, order.startTime);
    for (const WsAnimal& animal : world().getAllAnimals())
        if (animal.state == ANIMAL_STATE::WORKING)
            addGood(animal.targetProduct, animal.startTime);
    return moments;
}

// The time goes unused, but the parameter must stay so that the function fits the pointer type
// `remindOfEarliest` takes.
Moments buildingsFinished(std::int64_t)
{
    Moments moments;
    for (const unsigned id : world().getAllBuildingIds()) {
        if (world().getBuildingState(id) != BUILDING_STATE::UNDER_CONSTRUCTION)
            continue;
        const Building building = world().getBuildingData(id);
        moments.push_back(building.buildStartTime + catalogue().getItem(building.typeId)->buildTime);
    }
    return moments;
}

Moments mineRunsFinished(std::int64_t)
{
    Moments moments;
    for (const data::MinePlan& plan : catalogue().getMinePlans())
        if (world().getMinePlanState(plan.id) == MinePlanState::RUNNING)
            moments.push_back(world().getMinePlanEndTime(plan.id));
    return moments;
}

// A crop planted at 1000 with a grow time of 3600 and a decay time of 7200 withers at 11800, so
// its warning falls at 10000. Fruits are passed over.
Moments cropsAboutToExpire(std::int64_t)
{
    Moments moments;
    for (const ProcessingResource& plant : world().getProcessingResources())
        if (const data::GdCrop* crop = cropOf(plant))
            moments.push_back(plant.startTime + crop->growTime + crop->decayTime - kExpiryWarning);
    return moments;
}

Moments questsCooledDown(std::int64_t now)
{
    Moments moments;
    for (const QuestSlot& slot : world().getCurrentQuests()) {
        const std::int64_t end = slot.cooldownStartTime + catalogue().getCurrentQuestSlotCoolDownTime();
        // A cool-down with 4 seconds or less to go earns no reminder, while one with 5 seconds
        // does. A slot without a cool-down has a start time of 0, so its end lies far in the past
        // and is dropped here as well.
        if (end > now + kNegligibleCoolDown)
            moments.push_back(end);
    }
    return moments;
}

} // namespace

LocalNotificationManager& LocalNotificationManager::getInstance()
{
    static LocalNotificationManager instance;
    return instance;
}

void LocalNotificationManager::init()
{
    // Clearing first keeps a repeated call from registering the handler twice.
    removeAllListeners();
    addListener<events::gameplay_events::GAME_INITIALIZED>([this] { onGameInited(); });
}

void LocalNotificationManager::onGameInited()
{
    // The setting must be applied before scheduling, so that the gated reminders are skipped when
    // it is on. `scheduleAll` still runs then, because the return reminder is wanted either way.
    if (engine::KeyValueStore::instance().getBool("local_notification_off"))
        disable();
    scheduleAll();
}

void LocalNotificationManager::enable()
{
    enabled_ = true;
    scheduleAll();
}

void LocalNotificationManager::disable()
{
    enabled_ = false;
    cancelAll();
}

void LocalNotificationManager::cancelAll()
{
    // `kReturnToGame` is left out on purpose, which is what lets that reminder survive `disable`.
    for (const char* key : {kProductReady, kFactoryReady, kMiningFinished, kCropExpiring, kQuestCooledDown})
        LocalNotification::getInstance().cancelNotif(key);
}

void LocalNotificationManager::scheduleAll()
{
    // Every pass restarts this delay, so it counts from the latest game start or the latest
    // `enable`.
    cancelNotificationAndAddNew(kReturnToGame, kReturnDelay);
    setProductReadyNotification();
    setFactoryReadyNotification();
    setMineNotification();
    setCropExpiredNotification();
    setQeustCoolDownNotification();
}

void LocalNotificationManager::setProductReadyNotification()
{
    remindOfEarliest(kProductReady, productsReady);
}

void LocalNotificationManager::setFactoryReadyNotification()
{
    remindOfEarliest(kFactoryReady, buildingsFinished);
}

void LocalNotificationManager::setMineNotification()
{
    remindOfEarliest(kMiningFinished, mineRunsFinished);
}

void LocalNotificationManager::setCropExpiredNotification()
{
    remindOfEarliest(kCropExpiring, cropsAboutToExpire);
}

void LocalNotificationManager::setQeustCoolDownNotification()
{
    remindOfEarliest(kQuestCooledDown, questsCooledDown);
}

void LocalNotificationManager::remindOfEarliest(const std::string& key, Moments (*findMoments)(std::int64_t now))
{
    // Nothing needs cancelling here, because `disable` has already done so.
    if (!enabled_)
        return;
    const std::int64_t now = utils::commonutils::getTimeStamp();
    Moments moments = findMoments(now);
    // A moment equal to now goes too, so the delay passed on is at least one second.
    std::erase_if(moments, [now](std::int64_t moment) { return moment <= now; });
    // With no moment left, a reminder set earlier is stale, for example after a harvest, and has
    // to go. Otherwise, at 1000 with moments 1300 and 1600, the delay is 300.
    if (moments.empty())
        LocalNotification::getInstance().cancelNotif(key);
    else
        cancelNotificationAndAddNew(key, static_cast<int>(*std::min_element(moments.begin(), moments.end()) - now));
}

void LocalNotificationManager::cancelNotificationAndAddNew(const std::string& key, int delaySeconds)
{
    LocalNotification& notifications = LocalNotification::getInstance();
    // Cancelling before setting keeps at most one notification pending under the key.
    notifications.cancelNotif(key);
    notifications.setNotif(data::StringsData::getInstance().getString(key), "", delaySeconds, key);
    utils::screenTrace("set %s for %d mins", key, delaySeconds / 60);
}

} // namespace verdalune::core
