/*
 * Runs the whole game in a test, frame by frame, against a fake platform and the development
 * server. The start methods prepare an account or a save, launch() brings up the shell, and
 * waitForGameScene() steps until the farm is there. From then on beforeFrame() runs ahead of each
 * frame and moves the device's and the server's clocks together, so game time follows frames and
 * not real time. Assertions, engine errors and unrequested restarts are collected along the way
 * and become test failures in the destructor.
 */
#include "support/GameScenario.h"

#include "ApplicationShell.h"
#include "Game.h"
#include "GameScene.h"
#include "core/events/LifecycleEvents.h"
#include "engine/audio/Audio.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Files.h"
#include "support/Polling.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace support {

using namespace verdalune::core::events;
using namespace std::chrono_literals;

namespace {

constexpr double kLongestPlayedWait = 10;
constexpr float kPlayedBeforeSkip = 1;
constexpr float kPlayedAfterSkip = 2;
// Ten seconds of game time at sixty frames a second.
constexpr int kLoadingFrames = 10 * 60;
constexpr int kSettlingRounds = 3;

// beforeFrame() calls this from within a frame, so it must not step the stage itself.
void awaitAnswers()
{
    const auto allAnswered = [] { return engine::HttpClient::instance().isIdle(); };
    if (!allAnswered() && !pollUntil(allAnswered))
        throw std::runtime_error("a request was never answered");
}

} // namespace

GameScenario::GameScenario(engine::Size frameSize) : stage(frameSize)
{
    stage.beforeEachFrame([this](float dt) { beforeFrame(dt); });
    engine::Audio::instance().setObserver([this](const std::string& path) { sounds.push_back(path); });
    listener_.addListener<debug_events::AssertionFailedEvent>(
        [this](const auto& event) { assertions_.push_back(event); });
    listener_.addListener<gameplay_messages::RESTART_GAME>([this] { ++restarts_; });
    listener_.addListener<gameplay_events::GAME_INITIALIZED>([this] { ++gameStarts_; });
}

GameScenario::~GameScenario()
{
    // Assertions fetched with takeAssertions() are gone from this list, so a test that expects
    // some takes them before it ends.
    for (const auto& assertion : assertions_)
        ADD_FAILURE_AT(assertion.file.c_str(), assertion.line) << "assertion: " << assertion.message;
    for (const std::string& error : stage.takeErrors())
        ADD_FAILURE() << "engine error: " << error;
    if (restarts_ != 0) {
        ADD_FAILURE() << "the game restarted";
        // Without this check, control() would start a server merely to ask it for requests.
        if (server.isRunning())
            for (const Json& request : server.control("requests")["requests"].elements())
                if (request.has("refusal"))
                    ADD_FAILURE() << "refused: " << request.toString();
    }
    // The observer captures this object, while the audio instance outlives it, so it has to be
    // removed here.
    engine::Audio::instance().setObserver({});
    engine::Director::instance().shutDown();
}

void GameScenario::start(const std::string& preset, const std::string& overrides)
{
    // The player is tied to the device id before the game launches, so that the login finds it.
    // startAsNewPlayer() leaves this step out.
    account = server.preparePlayer(device.device, preset, overrides);
    launch();
    waitForGameScene();
}

void GameScenario::startAsNewPlayer()
{
    launch();
    waitForGameScene();
}

void GameScenario::startLocally(const std::string& farm)
{
    // Both the flag and the save must be in place before launch(), as adjust() reads the flag for
    // the config. An empty farm writes no save.
    online_ = false;
    if (!farm.empty())
        engine::files::write(engine::files::writableFolder() + "save.json", farm);
    launch();
    waitForGameScene();
}

void GameScenario::launch()
{
    shell_ = std::make_unique<ApplicationShell>([this](verdalune::core::Config& config) { adjust(config); });
    shell_->didFinishLaunching();
    FakePlatform::enableAnalytics();
    stage.step();
}

void GameScenario::adjust(verdalune::core::Config& config)
{
    // Online, the first address starts the server if nothing has done so yet; offline, url() is
    // not called and the server stays down.
    const auto address = [this](const char* path) { return online_ ? server.url(path) : ""; };
    config.online = online_;
    config.serverBaseUrl = address("/");
    config.socketServerUrl = address("");
    config.appSettingsUrl = address("/v1/app/getappsetting");
    config.logServerUrl = address("/api/main/setinfo");
    config.reportUploadUrl = address("/2/files/upload");
    config.consoleAddress.clear();
    config.overruleCoreResourcesByServerValues = false;
    // The test's own hook runs last, so it can overrule any value set above.
    if (configure)
        configure(config);
}

void GameScenario::waitForGameScene()
{
    // The limit counts frames, and time spent waiting for answers does not use it up, so a slow
    // machine gets as many frames as a fast one.
    for (int frame = 0; frame < kLoadingFrames && !isInGameScene(); ++frame) {
        awaitAnswers();
        stage.step();
    }
    if (!isInGameScene())
        throw std::runtime_error("the game scene never came");

    // No game time passes meanwhile, so that a test is the same however long the socket takes.
    if (online_ && !pollUntil([this] { return server.hasSocketOf(verdalune::Game::getInstance().playerId); }))
        throw std::runtime_error("the game never registered its socket");
    settle();
}

bool GameScenario::isInGameScene() const
{
    return dynamic_cast<GameScene*>(engine::Director::instance().runningScene()) != nullptr;
}

void GameScenario::restart()
{
    settle();
    // The old game scene may still be running just after the event, so isInGameScene() alone could
    // not tell that the restart is over. Only a higher count of starts proves it.
    const int starts = gameStarts_;
    dispatchEvent(gameplay_messages::RESTART_GAME{});
    // The listener counts this restart as well; taking it back leaves the destructor with only
    // those the test did not ask for.
    --restarts_;
    if (online_)
        server.control("drop-sockets");
    if (!waitFor([&] { return gameStarts_ > starts; }))
        throw std::runtime_error("the game did not start again");
    waitForGameScene();
}

void GameScenario::wait(double seconds)
{
    if (seconds <= kLongestPlayedWait) {
        stage.wait(static_cast<float>(seconds));
    } else {
        stage.wait(kPlayedBeforeSkip);
        awaitAnswers();
        // A wait of 3600 seconds plays 1, skips 3597 and plays 2. Answers are awaited before the
        // jump, so requests from the first second are not left open across it. Skipping starts
        // above ten seconds, so the skipped part is always positive.
        advanceClocks(seconds - kPlayedBeforeSkip - kPlayedAfterSkip);
        stage.wait(kPlayedAfterSkip);
    }
}

void GameScenario::settle()
{
    // An answer handled in one frame may lead to another request, so one round is not enough. The
    // call after the loop covers requests sent by the last step.
    for (int round = 0; round < kSettlingRounds; ++round) {
        awaitAnswers();
        // The server works through one thing at a time, so its answer follows whatever it had to send before.
        if (server.isRunning())
            server.control("sockets");
        stage.step();
    }
    awaitAnswers();
}

bool GameScenario::waitFor(const std::function<bool()>& condition)
{
    // The deadline is in real time, although each step also moves game time on. The condition is
    // checked before the first step and again before giving up, so one that already holds costs no
    // frame.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    for (; !condition(); std::this_thread::sleep_for(1ms)) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        stage.step();
    }
    return true;
}

DevServer::Account GameScenario::addPlayer(const std::string& preset, const std::string& overrides)
{
    // The counter gives each player a device of its own, "other-device-1", "other-device-2" and so
    // on, so none replaces another or the game's own player.
    return server.preparePlayer("other-device-" + std::to_string(++otherPlayers_), preset, overrides);
}

std::vector<std::string> GameScenario::takeAssertions()
{
    std::vector<std::string> messages;
    for (const auto& assertion : std::exchange(assertions_, {}))
        messages.push_back(assertion.message);
    return messages;
}

void GameScenario::beforeFrame(float dt)
{
    // Answers are awaited before the clocks move, so they arrive at the game time at which they
    // were asked for.
    if (answersComeAtOnce)
        awaitAnswers();
    advanceClocks(dt);
}

void GameScenario::advanceClocks(double seconds)
{
    device.advance(seconds);
    // The server gets whole seconds and setTime() skips repeats, so sixty frames cause about one
    // request and not sixty.
    server.setTime(device.now());
}

} // namespace support
