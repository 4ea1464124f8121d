#include "gameplay/WorldState.h"

#include "core/PlatformHelper.h"
#include "core/events/DebugEvents.h"
#include "core/events/FarmStateEvents.h"
#include "core/events/LifecycleEvents.h"
#include "core/events/QuestStateEvents.h"
#include "core/events/ResourceEvents.h"
#include "core/events/ServerEvents.h"
#include "gameplay/events/RewardEvents.h"
#include "gameplay/state/FarmAnswer.h"
#include "gameplay/state/FarmFile.h"
#include "gameplay/state/Helpers.h"
#include "gameplay/state/LoginAnswer.h"
#include "net/ServerBridge.h"
#include "utils/Json.h"

namespace verdalune::gameplay {

using namespace state;

namespace core_events = core::events::core_events;

namespace {

/// A new farm, with the little of the old one that outlives a reset.
WorldStateData newFarm(const WorldStateData& old)
{
    WorldStateData farm;
    farm.account = old.account;
    farm.productXps = old.productXps;
    const auto clearXp = [&](const auto& products) {
        for (const auto& product : products)
            farm.productXps[product.id] = 0;
    };
    clearXp(catalogue().getCropsData());
    clearXp(catalogue().getFruitsData());
    clearXp(catalogue().getFactoryProducts());
    return farm;
}

} // namespace

WorldState& WorldState::getInstance()
{
    static WorldState instance;
    return instance;
}

WorldState::WorldState()
{
    reset();
}

void WorldState::reset()
{
    data_.questSlots.clear();
    if (!online())
        generateMissingQuestSlots(1);
    WorldStateData farm = newFarm(data_);
    farm.questSlots = std::move(data_.questSlots);
    data_ = std::move(farm);

    productChanges_ = {};
    levelKnownToServer_.reset();
    subscribe();
}

void WorldState::subscribe()
{
    removeAllListeners();
    addListener<GAME_INITIALIZED>(std::bind_front(&WorldState::onGameInitialized, this));
    addListener<MineRewardRecieved>(std::bind_front(&WorldState::onMineRewardRecieved, this));
    addListener<DailyQuestRewardReceived>(std::bind_front(&WorldState::onDailyQuestRewardReceived, this));
    addListener<GiftCodeRewardReceivedEvent>(std::bind_front(&WorldState::onGiftCodeRewardReceived, this));
    addListener<ProductCountChangedEvent>(std::bind_front(&WorldState::onProductCountChanged, this));
    addListener<core_events::SERVER_REQUESTS_SUCCEED>([this] { fetchWhatNewLevelsUnlocked(); });
}

bool WorldState::onGameInitialized(const GAME_INITIALIZED&)
{
    if (data_.xp == 0 && online())
        dispatchEvent(StoryQuestStartedEvent{data_.storyQuestId});
    // The login leaves out the clan's golden eggs, and with them the perks that the server adds to quest rewards and
    // mine finds. Without them the first such reward would differ from the server's. The farm plays on without them
    // (the clan's screens fetch the clan again), so a failure is only logged.
    if (hasClan() && online()) {
        const auto onLoaded = [this](const OwnClan& clan) {
            if (!hasClan() || getClanId() != clan.id)
                return;
            // Through the mutator, so that whatever shows the clan's eggs or level follows.
            if (const int missing = clan.goldenEggs - getClanData().goldenEggs; missing != 0)
                claimGoldenEgg(missing);
        };
        const auto onFailure = [] {
            dispatchEvent(core::events::debug_events::NetLogRecivedEvent{
                "[clan] the clan's golden eggs could not be read at the start; its perks wait for the clan's screens"});
        };
        net::ServerBridge::getInstance().getOwnClanData(onLoaded, onFailure);
    }
    return true;
}

void WorldState::loadFromServer(std::function<void()> onLoaded)
{
    const auto onAnswer = [this, onLoaded = std::move(onLoaded)](const std::string& answer) {
        if (!loadServerLoginJson(answer))
            return;
        if (data_.questSlots.empty() && getLevel() >= catalogue().getCurrentQuestMinLevel())
            requestCurrentQuests();
        onLoaded();
    };
    net::ServerBridge::getInstance().Login(onAnswer, [] { dispatchEvent(core_events::LOGIN_FAILED{}); });
}

bool WorldState::loadServerLoginJson(const std::string& answer)
{
    try {
        const core::events::DispatchPause pause;
        data_ = readLoginAnswer(answer, data_);
    } catch (const utils::JsonError& error) {
        // Not an assertion: that would restart the game, which would log in and read the same answer again.
        dispatchEvent(core::events::debug_events::NetLogRecivedEvent{std::string("[unusable answer] ") + error.what()});
        dispatchEvent(core_events::LOGIN_FAILED{});
        return false;
    }
    PlatformHelper::setGameAnalyticsCustomDimension1(std::to_string(data_.account.segmentationId));
    return true;
}

std::string WorldState::getJson(bool pretty) const
{
    return writeFarmFile(data_, pretty ? FarmFileLayout::PRETTY : FarmFileLayout::COMPACT);
}

bool WorldState::loadJson(const std::string& text)
{
    try {
        data_ = readFarmFile(text, data_);
    } catch (const utils::JsonError& error) {
        nolv_assert(error.what());
        return false;
    }
    if (!online() && !findBy(data_.buildings, &Building::typeId, kMineItem))
        addBuilding({getNewBuildingInstanceID(), kMineItem, 0, kMinePosition.x, kMinePosition.y, false, true});
    if (data_.questSlots.empty())
        generateMissingQuestSlots(getLevel());
    dispatchEvent(GAME_LOADED{});
    return true;
}

} // namespace verdalune::gameplay
