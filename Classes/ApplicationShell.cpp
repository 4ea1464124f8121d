/*
 * Leads the application from launch to a running game scene, and there again after a restart.
 * Online, the path is a chain of callbacks: an optional query for server addresses, the splash
 * scene, the `get_all` request, the login and then the game scene. In local mode packaged files
 * take the place of the server. `hasCatalogue_` records how far this came: once it is set, a
 * restart repeats only the login or the loading of the local farm. Scenes go up through `show`,
 * which refuses them while the error scene is up; failures travel as events that a running splash
 * scene can hear.
 */
#include "ApplicationShell.h"

#include "ErrorListener.h"
#include "ErrorScene.h"
#include "Game.h"
#include "GameScene.h"
#include "PackagedFiles.h"
#include "StoreListeners.h"
#include "core/AnalyticsWrapper.h"
#include "core/BuildDateTime.h"
#include "core/Config.h"
#include "core/PlatformCallbacks.h"
#include "core/PlatformHelper.h"
#include "core/SoundManager.h"
#include "core/console/Console.h"
#include "core/events/LifecycleEvents.h"
#include "data/GameData.h"
#include "display/SplashScene.h"
#include "engine/base/MainThread.h"
#include "engine/base/Random.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Picture.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "gameplay/AchievementManager.h"
#include "gameplay/LocalNotificationManager.h"
#include "gameplay/WorldState.h"
#include "net/RestHelpers.h"
#include "net/ServerBridge.h"
#include "net/SocketConnectionManager.h"
#include "utils/Json.h"
#include "utils/ScreenLog.h"
#include "utils/commonutils.h"

using namespace verdalune;
using namespace verdalune::core::events;
using net::RestHelpers;

namespace {

// In seconds. The comparison includes the limit: going to the background at 1000 and returning at
// 1180 changes nothing, returning at 1181 restarts.
constexpr int kLongAbsence = 181;
constexpr int kStatusClientTooOld = 501;
constexpr int kStatusMaintenance = 503;
constexpr int kScreenLogLevels = 31;
constexpr float kScreenLogTimeout = 15;
constexpr int kHashLength = 10;

core::Config& config()
{
    return core::Config::getInstance();
}

engine::Director& director()
{
    return engine::Director::instance();
}

bool isErrorSceneUp()
{
    // A scene handed to the director may still be waiting to run, so the next scene counts as well
    // as the running one.
    return dynamic_cast<ErrorScene*>(director().nextScene()) || dynamic_cast<ErrorScene*>(director().runningScene());
}

void connectConsole()
{
    core::console::Console::getInstance().init(config().consoleAddress);
}

std::string randomHash()
{
    // The alphabet has 62 characters, so the highest index asked for is 61.
    constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string hash(kHashLength, ' ');
    for (char& character : hash)
        character = kAlphabet[static_cast<std::size_t>(engine::random::between(0, kAlphabet.size() - 1))];
    return hash;
}

// Status 501 asks for a newer client and 503 announces maintenance; another code, such as 500,
// ends in the general `GETALL_FAILED`.
void announceCatalogueFailure(const RestHelpers::RestFailureDetails& failure)
{
    if (failure.code == kStatusClientTooOld)
        dispatchEvent(gameplay_messages::SHOW_FORCE_UPDATE_DIALOG{});
    else if (failure.code == kStatusMaintenance)
        dispatchEvent(gameplay_messages::SHOW_DOWN_FOR_MAINTENANCE_DIALOG{});
    else
        dispatchEvent(core_events::GETALL_FAILED{});
}

/// A scene hears events only once it runs, which is when its timers start.
template <class Failure>
void announceOn(engine::Scene* splash)
{
    // The splash is null when the error scene kept it from being shown; the failure is then
    // dropped. A delay of 0 still waits until the scene's timers run.
    if (splash)
        splash->timers().after("failure", 0, [] { dispatchEvent(Failure{}); });
}

} // namespace

/// What listens from the launch to the end of the process, through every restart.
struct ApplicationShell::Listeners
{
    error_listener errors;
    purchase_manager_listener purchases;
    ad_listener adverts;
    core::PlatformCallbacks platform{[] { return gameplay::WorldState::getInstance().getSkipMode(); }};
};

// The override is only stored here; `readConfig` applies it. The log is also published through a
// global pointer, which the destructor must clear before `screenLog_` lets go of it.
ApplicationShell::ApplicationShell(ConfigOverride overrideConfig)
    : overrideConfig_(std::move(overrideConfig)), screenLog_(engine::create<utils::ScreenLog>())
{
    screenLog_->setLevelMask(kScreenLogLevels);
    screenLog_->setFontFile("fonts/Consolas.ttf");
    screenLog_->setTimeoutSeconds(kScreenLogTimeout);
    utils::g_screenLog = screenLog_;
}

ApplicationShell::~ApplicationShell()
{
    utils::g_screenLog = nullptr;
}

// False is returned only when the display cannot be opened. When the texts fail to load, the
// launch stops before services and listeners are set up, yet the application keeps running.
bool ApplicationShell::didFinishLaunching()
{
    engine::Display& display = director().display();
    if (!display.isOpen() && !display.open("Verdalune (Built at " + core::getBuildDateTime() + ")"))
        return false;

    if (const std::string store = engine::KeyValueStore::defaultPath(); engine::files::size(store) == 0u)
        engine::files::remove(store);
    readConfig();
    setUpScreen();
    if (!packaged::loadTexts())
        return true;
    startServices();

    // Only the local branch sets `hasCatalogue_` here. Online it is set in `onCatalogue`, once the
    // server has answered, and the console is then connected from there.
    if (!config().online)
        hasCatalogue_ = packaged::loadOperations() && packaged::loadLocalCatalogue();
    else if (config().useDynamicServerUrl)
        askForServerAddresses();
    else
        loadOperationsAndShowSplash();

    if (hasCatalogue_) {
        startLocalGame();
        connectConsole();
    }
    subscribe();
    return true;
}

void ApplicationShell::didEnterBackground()
{
    backgroundTime_ = utils::getTimeMillis() / 1000;
}

// A `backgroundTime_` of 0 means there was no stay in the background, so the first entry to the
// foreground never counts as an absence.
void ApplicationShell::willEnterForeground()
{
    if (backgroundTime_ != 0 && utils::getTimeMillis() / 1000 - backgroundTime_ >= kLongAbsence)
        PlatformHelper::restartGame();
}

void ApplicationShell::readConfig()
{
    config().init("config.json");
    // The override comes after the file, so it wins, and before the settings below are used, so it
    // can change the statistics display and the proxy too.
    if (overrideConfig_)
        overrideConfig_(config());
    director().setShowsStatistics(config().showFps);
    engine::HttpClient::instance().setProxy(config().proxy);
}

void ApplicationShell::setUpScreen()
{
    director().setFrameInterval(1.f / 60);
    director().setDesignHeight(Game::kDesignHeight);
    const engine::Size frame = director().display().frameSize();
    Game& game = Game::getInstance();
    game.aspect = frame.width / frame.height;
    // The height is fixed at 640 units and the width follows the aspect: 1.5 gives 960. A fraction
    // of a unit is cut off. The display must be open by now, as its frame size is read.
    game.designWidth = static_cast<unsigned>(game.aspect * Game::kDesignHeight);
}

void ApplicationShell::startServices()
{
    AnalyticsWrapper::initialize();
    core::LocalNotificationManager::getInstance().init();
    core::SoundManager::getInstance().init();
}

void ApplicationShell::subscribe()
{
    listeners_ = std::make_unique<Listeners>();
    addListener<gameplay_messages::RETRY_LOAD_FROM_SERVER>([this] { startOver(); });
    addListener<gameplay_messages::RESTART_GAME>([this] { requestRestart(); });
    showOnSplashAfterRestart<core_events::LOGIN_FAILED>();
    showOnSplashAfterRestart<gameplay_messages::SHOW_FORCE_UPDATE_DIALOG>();
    showOnSplashAfterRestart<gameplay_messages::SHOW_DOWN_FOR_MAINTENANCE_DIALOG>();
}

// Without a settings address the configured servers are used at once. Otherwise a splash that
// hands over to nothing covers the wait, and a failed query also falls back on the configured
// servers.
void ApplicationShell::askForServerAddresses()
{
    if (config().appSettingsUrl.empty()) {
        loadOperationsAndShowSplash();
        return;
    }
    show(engine::create<display::SplashScene>(/*quiet=*/false, [] {}), /*withLog=*/false);
    RestHelpers::callWithUrlPost(
        config().appSettingsUrl, R"({"AppName":"tallowmere",  "hash":")" + randomHash() + R"("})",
        [this](const std::string& answer) { onServerAddresses(answer); },
        [this](const std::string&) { loadOperationsAndShowSplash(); });
}

void ApplicationShell::onServerAddresses(const std::string& answer)
{
    const auto settings = utils::Json::tryParse(answer);
    const utils::Json addresses = settings.value_or(utils::Json())["Data"];
    // Both addresses must be strings, or neither is taken, so the two servers cannot come from
    // different sources.
    const bool complete = addresses["ApiUrl"].isString() && addresses["SocketUrl"].isString();
    if (complete) {
        config().serverBaseUrl = addresses["ApiUrl"].asString() + "/";
        config().socketServerUrl = addresses["SocketUrl"].asString();
    }
    engine::Scene* splash = loadOperationsAndShowSplash();
    // An answer that does not parse is passed over and the configured servers serve. One that
    // parses but lacks an address is announced as a failure on the new splash.
    if (settings && !complete)
        announceOn<core_events::GETALL_FAILED>(splash);
}

// Gives null when the packaged operations fail to load or the error scene is up, so callers must
// be ready for no splash.
engine::Scene* ApplicationShell::loadOperationsAndShowSplash()
{
    return packaged::loadOperations() ? showSplash([this] { handOver(); }) : nullptr;
}

engine::Scene* ApplicationShell::showSplash(std::function<void()> handOver)
{
    engine::Scene* splash = engine::create<display::SplashScene>(/*quiet=*/false, std::move(handOver));
    return show(splash, config().screenLogEnabled) ? splash : nullptr;
}

void ApplicationShell::startOver()
{
    ++RestHelpers::sessionNumber; // A late answer to the earlier attempt would log in a second time.
    showSplash([this] { handOver(); });
}

void ApplicationShell::handOver()
{
    // In local mode a splash can still come up through `startOver`, but there is no server to ask
    // for a catalogue.
    if (!config().online)
        return;
    RestHelpers::call(
        "get_all", utils::JsonObject().add("clientVersion", config().androidVersion).add("market", config().marketType),
        [this](const std::string& answer) { onCatalogue(answer); }, announceCatalogueFailure);
}

// The packaged catalogue is loaded first and the server's answer after it; if either fails, no
// login follows and a later restart begins at the splash again.
void ApplicationShell::onCatalogue(const std::string& answer)
{
    // A damaged packaged file is shown on the error scene, which no restart replaces: another try would fail alike.
    hasCatalogue_ = packaged::loadCatalogue() && data::GameData::getInstance().loadFromServer(answer);
    if (!hasCatalogue_)
        return;
    logIn();
    connectConsole();
}

void ApplicationShell::logIn()
{
    gameplay::WorldState::getInstance().loadFromServer([this] {
        // Cleared first, so that a failure after this login is no longer taken for one of a
        // restart.
        isLoggingInAgain_ = false;
        showGameScene();
        for (const char* picture : {"splash.png", "quorvel_logo.png", "ui/logo/logo1.png"})
            engine::pictures::unload(picture);
        SocketConnectionManager::getInstance().init();
    });
}

void ApplicationShell::startLocalGame()
{
    if (packaged::loadLocalFarm())
        showGameScene();
}

void ApplicationShell::showGameScene()
{
    show(GameScene::create(), config().screenLogEnabled || !config().online);
    gameplay::AchievementManager::getInstance().init();
}

bool ApplicationShell::show(engine::Scene* scene, bool withLog)
{
    if (isErrorSceneUp())
        return false;
    // Passing null detaches the log from the scene that held it.
    screenLog_->attachToScene(withLog ? scene : nullptr);
    director().runScene(scene);
    return true;
}

void ApplicationShell::requestRestart()
{
    // Whoever asks is still at work on the state that a restart empties, and may ask more than once.
    if (std::exchange(isRestartDue_, true))
        return;
    engine::postToMainThread([this] {
        // Cleared before the restart, so that a request raised during it is posted anew instead of
        // being swallowed. The error scene may have come up since the request, hence the check at
        // this late point.
        isRestartDue_ = false;
        if (!isErrorSceneUp())
            restartGame();
    });
}

// Without a catalogue there is no game to empty, so the launch resumes at the splash. Otherwise
// late answers are outdated and the scene is taken down first, then timers, input and actions
// stop, and only then is the shared state emptied. The catalogue itself is kept.
void ApplicationShell::restartGame()
{
    if (!hasCatalogue_) {
        startOver();
        return;
    }
    ++RestHelpers::sessionNumber;

    director().runScene(nullptr); // A game scene that is about to enter would find the farm gone.
    director().scheduler().unscheduleAll();
    director().input().removeAllListeners();
    director().actions().stopAll();
    screenLog_->resume();

    gameplay::WorldState::getInstance().reset();
    GameScene::resetViewServices();
    Game::getInstance().reset();
    net::ServerBridge::getInstance().reset();
    SocketConnectionManager::getInstance().reset();
    connectConsole();
    eventsLog.clear();

    // Set before `logIn`, so that a failure is recognised however early it comes.
    isLoggingInAgain_ = config().online;
    if (config().online)
        logIn();
    else
        startLocalGame();
}

/// Only a splash scene can show a failed login, and a restart logs in without one.
template <class Failure>
void ApplicationShell::showOnSplashAfterRestart()
{
    addListener<Failure>([this] {
        // Clearing the flag lets the same event pass when it is dispatched again on the splash;
        // otherwise each announcement would bring up another splash. This splash hands over to
        // nothing, so no catalogue request starts behind the message.
        if (std::exchange(isLoggingInAgain_, false))
            announceOn<Failure>(showSplash([] {}));
    });
}
