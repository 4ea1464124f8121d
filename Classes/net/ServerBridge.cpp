/*
 * Opens the player's session and keeps what later requests depend on: the access token, the
 * server's clock and the table of server ids. `Login` sends the device id and passes the answer to
 * `startSession`, which fills all three before the caller's success callback runs. From then on
 * `getServerTimestamp` derives the server's time from two clock readings taken at login. The id
 * methods delegate to `ServerIds`, and `reset` empties the queue, the ids and the pending batches.
 */
#include "net/ServerBridge.h"

#include "Game.h"
#include "core/Config.h"
#include "core/PlatformHelper.h"
#include "core/events/DebugEvents.h"
#include "core/events/LifecycleEvents.h"
#include "core/events/ServerEvents.h"
#include "gameplay/OtherPlayerFarmState.h"
#include "net/requests/Common.h"
#include "utils/commonutils.h"

#include <limits>

namespace verdalune::net {

namespace {

constexpr int kStatusClientTooOld = 501;
constexpr int kStatusMaintenance = 503;
constexpr std::int64_t kMillisecondsPerSecond = 1000;

} // namespace

// The hand that harvests a row of plots may pick a tree on its way. The plots must reach the server first, or the
// tree's answer would take their experience back.
ServerBridge::ServerBridge()
    : requests_(std::make_unique<RequestQueue>([this] { queueHarvests(Drag::UNDER_WAY); })),
      ids_(std::make_unique<ServerIds>())
{
    addListener<gameplay_events::CROP_PLANT_TOUCH_ENDED>([this] { onCropPlantTouchEnded(); });
    addListener<gameplay_events::CROP_HARVEST_TOUCH_ENDED>([this] { onCropHarvestTouchEnded(); });
}

// Defined here because the header only forward-declares the types held by `unique_ptr`, and
// destroying them needs their full definitions.
ServerBridge::~ServerBridge() = default;

ServerBridge& ServerBridge::getInstance()
{
    static ServerBridge instance;
    return instance;
}

void ServerBridge::Login(Callback<std::string> onSuccess, Action onFailure)
{
    leaderboard_.getLeaderboard();

    const core::Config& config = core::Config::getInstance();
    const JsonObject body = JsonObject()
                                .add("udId", PlatformHelper::getUDID())
                                .add("clientVersion", std::to_string(config.androidVersion))
                                .add("MarketType", config.marketType);
    // Read just before sending, so that the difference on arrival is the round trip.
    const std::int64_t sendTime = getSystemTimestampMilliseconds();
    // `onFailure` is copied here because the failure handler below moves it away; the order of the
    // two matters.
    const auto onAnswer = [this, sendTime, onSuccess = std::move(onSuccess), onFailure](const std::string& answer) {
        // An answer with status 200 that cannot be read still counts as a failed login.
        if (!startSession(answer, getSystemTimestampMilliseconds() - sendTime))
            return onFailure();
        onSuccess(answer);
        catalogue().loadShopPackages();
    };
    RestHelpers::call("login_via_device_id", body, onAnswer,
                      [onFailure = std::move(onFailure)](const Failure& failure) {
                          // These two codes bring up a dialog in place of `onFailure`, so a caller
                          // waiting for either callback hears nothing.
                          if (failure.code == kStatusClientTooOld)
                              dispatchEvent(gameplay_messages::SHOW_FORCE_UPDATE_DIALOG{});
                          else if (failure.code == kStatusMaintenance)
                              dispatchEvent(gameplay_messages::SHOW_DOWN_FOR_MAINTENANCE_DIALOG{});
                          else
                              onFailure();
                      });
}

bool ServerBridge::startSession(const std::string& loginAnswer, std::int64_t roundTrip)
{
    // Whatever can throw `JsonError` comes first, and the id table is replaced only once it is
    // complete. An unusable answer therefore leaves the earlier token, clock and ids in force.
    try {
        const Json data = Json::parse(loginAnswer, "login_via_device_id")["data"];
        const std::string token = data["token"].asString();
        // The farm keeps its times in 32 bits.
        const std::int64_t serverTime = data["serverTime"].asIntBetween(0, std::numeric_limits<int>::max());
        const std::int64_t playerId = data["id"].asInt64();
        populateClientServerInstanceIdDics(loginAnswer);

        requests_->setAccessToken(token);
        loggedIn_ = true;
        // Counts the whole round trip as the age of the server's time: 1000 s and a trip of 2000
        // ms give 1002000.
        serverClockAtLogin_ = serverTime * kMillisecondsPerSecond + roundTrip;
        localClockAtLogin_ = getSystemTimestampMilliseconds();
        // `getServerTimestamp` asserts `loggedIn_`, so the flag and both clock readings must be
        // set before the clock is handed out.
        utils::commonutils::setServerClock([this] { return getServerTimestamp(); });
        playerId_ = playerId;
        // `RestHelpers` reads this copy for its `Player-Id` header.
        Game::getInstance().playerId = playerId;
        return true;
    } catch (const utils::JsonError& error) {
        dispatchEvent(debug_events::NetLogRecivedEvent{std::string("[unusable answer] ") + error.what()});
        return false;
    }
}

void ServerBridge::reset()
{
    requests_->clear();
    *ids_ = {};
    // Plantings and harvests that have not reached the queue are dropped, not sent.
    pendingPlantings_.clear();
    pendingHarvests_.clear();
    visitedFarm_.reset();
}

std::int64_t ServerBridge::getServerTimestamp() const
{
    if (!loggedIn_)
        nolv_assert("Not logged In");
    // Adds the time the device has counted since login. With 1002000 at login and 30000 ms passed,
    // the result is 1032. Setting the device's clock shifts it by as much.
    return (getSystemTimestampMilliseconds() + serverClockAtLogin_ - localClockAtLogin_) / kMillisecondsPerSecond;
}

std::int64_t ServerBridge::getSystemTimestampMilliseconds()
{
    return PlatformHelper::getJavaTimestamp() * kMillisecondsPerSecond;
}

std::vector<std::int64_t> ServerBridge::clockReport() const
{
    // All in seconds. The second and third values stay fixed from login to login, while the fourth
    // follows the device's clock.
    return {now(), localClockAtLogin_ / kMillisecondsPerSecond, serverClockAtLogin_ / kMillisecondsPerSecond,
            getSystemTimestampMilliseconds() / kMillisecondsPerSecond};
}

void ServerBridge::populateClientServerInstanceIdDics(const std::string& loginAnswer)
{
    *ids_ = ServerIds::fromLogin(Json::parse(loginAnswer, "login_via_device_id")["data"]);
}

void ServerBridge::addClinetServerInstanceIdRecord(int serverId, ITEM_TYPE kind, unsigned instanceId)
{
    ids_->addBuilding(serverId, kind, instanceId);
}

unsigned ServerBridge::getBuildingInstanceId(int serverId, ITEM_TYPE kind) const
{
    return ids_->instanceId(serverId, kind);
}

// Gives 0 also for a known slot whose building is not a coop.
int ServerBridge::getAnimalSlotNum(std::int64_t slotId) const
{
    return ids_->animalNumber(slotId);
}

} // namespace verdalune::net
