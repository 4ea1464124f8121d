#include "GameScene.h"
#include "core/events/CameraEvents.h"
#include "core/events/LifecycleEvents.h"
#include "data/GameData.h"
#include "display/events/BuildingEvents.h"
#include "engine/base/Random.h"
#include "engine/storage/Files.h"
#include "scenarios/soak/MoodyServer.h"
#include "scenarios/soak/RandomPlayer.h"
#include "support/FarmFacts.h"
#include "support/GameScenario.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace soak {
namespace {

using namespace verdalune::core::events;
using testing::IsEmpty;

constexpr int kGesturesPerLogin = 500;
constexpr int kGesturesPerJump = 120;
/// After this many gestures away from the farm the player wants to go back; after many more, something is in the way.
constexpr int kHomesickAfter = 50;
constexpr int kBlockedAfter = 450;
constexpr int kTutorialBlockedAfter = 2500;
constexpr int kPatienceAtSplash = 20;
/// In real seconds. The alarm ends the process.
constexpr unsigned kHangAfter = 120;
constexpr float kFrame = 0.1f;

struct Setting
{
    const char* description;
    const char* preset;
    const char* overrides = "{}";
    bool isLocal = false;
};

/// The seed picks one. A local farm without a preset is the packaged one.
constexpr Setting kSettings[] = {
    {"a grown farm, local", "grown", "{}", true},
    {"a grown farm, leading a clan of neighbours", "grown", R"({"clan":{"role":"leader"}, "friends":[1001]})"},
    {"a new farm", "new"},
    {"a grown farm without a clan", "grown"},
    {"a young farm", "young"},
    {"a grown farm in a clan on a quest", "grown", R"({"clan":{"role":"member", "quest":true, "goldenEggs":5000}})"},
    {"the packaged farm, local", nullptr, "{}", true},
    {"a poor farm in a clan", "grown",
     R"({"emptyStock":true, "resources":{"coin":40, "rainbow":9}, "clan":{"role":"coLeader"}})"},
    {"a full farm with its own clan", "full", R"({"clan":{"name":"باغ", "membership":2, "goldenEggs":900}})"},
    {"a young farm with money", "young", R"({"level":9, "resources":{"coin":90000, "rainbow":3000}})"},
};

int numberFromEnvironment(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

void printCounts(const char* title, const std::map<std::string, int>& counts)
{
    std::printf("%s (%zu):", title, counts.size());
    for (const auto& [name, count] : counts)
        std::printf(" %s=%d", name.c_str(), count);
    std::printf("\n");
}

/// Lets a random player loose on the game and judges what comes of it. Standard output has a line for each gesture.
class SoakScenario : public support::GameScenario
{
protected:
    SoakScenario()
    {
        std::setvbuf(stdout, nullptr, _IONBF, 0); // A crash must not take the last gestures with it.
        engine::random::seed(seed);
        answersComeAtOnce = false;
        configure = [this](verdalune::core::Config& config) {
            config.ShowErrorScreen = false;
            config.overruleCoreResourcesByServerValues = !isStrict;
        };
        listener.addListener<gameplay_events::BuildingClickedEvent>([this] { gesturesAway = 0; });
        listener.addListener<gameplay_events::GAME_INITIALIZED>([this] { onGameStarted(); });
        listener.addListener<debug_events::AssertionFailedEvent>([](const auto& event) {
            ADD_FAILURE_AT(event.file.c_str(), event.line) << "assertion: " << event.message;
        });
        listener.addListener<debug_events::NetLogRecivedEvent>(
            [](const auto& event) { EXPECT_THAT(event.line, testing::Not(testing::StartsWith("[unusable answer]"))); });
    }

    void begin(const Setting& setting)
    {
        std::printf("seed %d: %s\n", seed, setting.description);
        if (!setting.preset)
            return startLocally();
        server.control("seed", support::JsonObject().add("seed", seed));
        start(setting.preset, setting.overrides);
        if (!setting.isLocal) {
            moodyServer.emplace(server, dice);
            return;
        }
        verdalune::core::Config::getInstance().online = false;
        expectSameFarmAfterLogin();
    }

    void playGesture(int number)
    {
        alarm(kHangAfter);
        std::printf("%d ", number);
        if (moodyServer)
            moodyServer->misbehaveNowAndThen();
        randomPlayer.setHomesick(gesturesAway > kHomesickAfter);
        randomPlayer.makeGesture();
        answerForTheDevice();
        if (dice.oneIn(kGesturesPerJump))
            jumpAhead();
        if (number % kGesturesPerSample == 0)
            stage.drawList();
        std::printf("\n");

        judge();
        expectInputToGetThrough();
        if (++gesturesSinceLogin >= kGesturesPerLogin && tutorialStep() == 0)
            expectSameFarmAfterLogin();
    }

    /// No arranged failure excuses an assertion: the game answers those with a restart, and only those.
    void judge()
    {
        const bool hasAsserted = !takeAssertions().empty();
        EXPECT_THAT(stage.takeErrors(), IsEmpty());
        if (takeRestarts() == 0 || !moodyServer)
            return;
        const MoodyServer::Setbacks setbacks = moodyServer->takeSetbacks();
        std::printf("the game restarts\n");
        // With no setback at all, the player has asked for it in the settings.
        if (!hasAsserted && !setbacks.wereArranged && !setbacks.refusals.empty())
            ADD_FAILURE() << "honest play was refused:\n" << setbacks.refusals;
    }

    void expectInputToGetThrough()
    {
        if (const int step = tutorialStep(); std::exchange(lastTutorialStep, step) != step) {
            std::printf("tutorial step %d\n", step);
            gesturesAway = 0;
        }
        // The splash's dialogs can end the program; a person would then start it again.
        if (++gesturesAway % kPatienceAtSplash == 0 && !isInGameScene())
            logInAgain();
        if (gesturesAway < (lastTutorialStep == 0 ? kBlockedAfter : kTutorialBlockedAfter))
            return;
        ADD_FAILURE() << "no touch reaches the farm; open: " << testing::PrintToString(randomPlayer.screens());
        stage.snap("soak/blocked-" + std::to_string(seed));
        logInAgain();
    }

    void expectSameFarmAfterLogin()
    {
        drainQueue();
        if (!isInGameScene())
            logInAgain();
        std::printf("a fresh login\n");
        if (moodyServer)
            expectServerToHaveTheFarm();
        else
            expectFarmFileToKeepTheFarm();
    }

    void report()
    {
        alarm(0);
        printCounts("screens", randomPlayer.screensSeen());
        if (moodyServer) {
            moodyServer->takeSetbacks();
            printCounts("operations", moodyServer->operations());
        }
    }

    const int seed = numberFromEnvironment("VERDALUNE_SOAK_SEED", 1);
    /// Every other round through the settings, a sum that differs from the server's asserts instead of being corrected.
    const bool isStrict = (seed - 1) / std::ssize(kSettings) % 2 == 0;

private:
    static constexpr int kGesturesPerSample = 20;
    static constexpr int kDrainingFrames = 25;
    static constexpr int kLoginFrames = 100;

    void playFrame(float seconds)
    {
        if (moodyServer)
            moodyServer->catchUp(seconds);
        stage.step(seconds);
    }

    void drainQueue()
    {
        if (moodyServer)
            moodyServer->calmDown();
        for (int frame = 0; frame < kDrainingFrames; ++frame) {
            answerForTheDevice();
            playFrame(kFrame);
        }
        // Factories move on only once a second, and a login would be ahead of them.
        if (isInGameScene())
            world().checkForbuildingStateChangeEvent();
        playFrame(0);
        judge();
    }

    void expectServerToHaveTheFarm()
    {
        support::FarmFacts played(device.now());
        logInAgain();
        support::FarmFacts loaded(device.now());
        for (support::FarmFacts* facts : {&played, &loaded})
            facts->forget("golden eggs"); // They are the clan's, and no login brings them.
        EXPECT_THAT(played.beyond(loaded), IsEmpty()) << "only the client knew this";
        EXPECT_THAT(loaded.beyond(played), IsEmpty()) << "only the server knew this";
    }

    void expectFarmFileToKeepTheFarm()
    {
        // A product's experience gets an entry of 0 when it is first asked for, which the next farm's screens do.
        for (const std::string& product : verdalune::data::GameData::getInstance().getAllProductIds())
            world().getProductXp(product);
        const std::string played = world().getJson(/*pretty=*/true);
        ASSERT_TRUE(engine::files::write(engine::files::writableFolder() + "save.json", played));
        logInAgain();
        EXPECT_EQ(withFedAnimalsAlike(world().getJson(/*pretty=*/true)), withFedAnimalsAlike(played));
    }

    /// The farm file does not say what a fed animal makes, so one making its second product comes back making its
    /// first, which may be ready sooner. Of a fed animal this keeps only that it was fed.
    static std::string withFedAnimalsAlike(const std::string& farmFile)
    {
        std::istringstream lines(farmFile);
        std::string kept;
        bool inAnimals = false;
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("\t\""))
                inAnimals = line == "\t\"animals\":";
            if (inAnimals && line.starts_with("\t\t\t\"start_time\":"))
                continue;
            if (inAnimals && (line == "\t\t\t\"state\":\"READY\"" || line == "\t\t\t\"state\":\"WORKING\""))
                line = "\t\t\t\"state\":\"fed\"";
            kept += line + '\n';
        }
        return kept;
    }

    void onGameStarted()
    {
        ++logins;
        // Until it has heard from the clan, the client reckons rewards without the clan's perks.
        if (isStrict && verdalune::core::Config::getInstance().online && world().hasClan())
            world().updateOwnClanDataFromServer([] {});
    }

    /// Takes no time on the clock.
    void logInAgain()
    {
        if (moodyServer)
            moodyServer->calmDown();
        const int before = logins;
        dispatchEvent(gameplay_messages::RESTART_GAME{});
        takeRestarts();
        for (int frame = 0; frame < kLoginFrames && logins == before; ++frame)
            playFrame(0);
        ASSERT_GT(logins, before) << "the game did not start again";
        if (moodyServer)
            moodyServer->takeSetbacks();
        gesturesSinceLogin = gesturesAway = 0;
    }

    void jumpAhead()
    {
        const int seconds = dice.between(1, dice.pick(std::array{5 * kMinute, kHour, 8 * kHour, 2 * kDay}));
        std::printf(" [%d s pass]", seconds);
        if (moodyServer)
            moodyServer->calmDown();
        device.advance(seconds);
        playFrame(kFrame);
    }

    /// Plays the store and the adverts, which always say yes.
    void answerForTheDevice()
    {
        platform::Listener& game = platform::listener();
        const auto forEachNew = [this](const std::string& operation, const auto& answer) {
            const std::vector<std::string> calls = device.callsOf(operation);
            for (std::size_t& next = answered[operation]; next < calls.size(); ++next)
                answer(calls[next], std::to_string(next));
        };
        forEachNew("loadAd", [&](const auto&, const auto&) { game.adEvent(platform::kAdvertReady); });
        forEachNew("showAd", [&](const auto&, const auto&) { game.adEvent(platform::kAdvertWatched); });
        forEachNew("startPurchase", [&](const auto& sku, const auto& id) { game.purchaseCompleted(sku, id, id); });
        forEachNew("startConsumption",
                   [&](const auto& sku, const auto& id) { game.consumptionCompleted(sku, id, id); });
    }

    int tutorialStep() const
    {
        const auto* scene = dynamic_cast<const GameScene*>(&stage.scene());
        return scene ? scene->getTutorial().stepNumber() : 0;
    }

    Dice dice{static_cast<unsigned>(seed)};
    RandomPlayer randomPlayer{dice, [this](float seconds) { playFrame(seconds); }};
    /// Empty in local mode.
    std::optional<MoodyServer> moodyServer;
    EventListener listener;
    std::map<std::string, std::size_t> answered;
    int logins = 0;
    int gesturesSinceLogin = 0;
    int gesturesAway = 0;
    int lastTutorialStep = 0;
};

TEST_F(SoakScenario, RandomPlayBreaksNothing)
{
    begin(kSettings[static_cast<unsigned>(seed) % std::size(kSettings)]);
    const int gestures = numberFromEnvironment("VERDALUNE_SOAK_GESTURES", 400);
    for (int number = 1; number <= gestures && !HasFatalFailure(); ++number)
        playGesture(number);
    expectSameFarmAfterLogin();
    report();
}

} // namespace
} // namespace soak
