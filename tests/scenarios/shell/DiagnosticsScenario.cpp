/*
 * Follows a failed assertion from the moment it is raised to the error scene or restart, and to
 * the report that leaves the device. Reports go to the log server as one line or, in upload mode,
 * to the file store together with the network log. They name the device by a digest, while its own
 * screen shows the full id. The last scenario covers the on-screen log, whose lines expire by the
 * device's clock.
 */
#include "ErrorScene.h"
#include "NolvAssert.h"
#include "core/events/LifecycleEvents.h"
#include "core/events/ServerEvents.h"
#include "core/events/ViewMessages.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/Label.h"
#include "net/ServerBridge.h"
#include "support/GameScenario.h"
#include "utils/ScreenLog.h"

using namespace verdalune;
using namespace verdalune::core::events;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

constexpr const char* kLogServer = "/api/main/setinfo";
constexpr const char* kReportStore = "/2/files/upload";
/// What reports name the device "test-device" by: the start of its SHA-256.
constexpr const char* kDeviceDigest = "2fe90d9c33ad85a1";

struct DiagnosticsScenario : support::GameScenario
{
    // The lambda reads uploadMode and errorScreen only when it is called, so a scenario can still
    // change them in its body, provided it does so before the game starts. The two tokens differ
    // so that an upload shows which one it used.
    DiagnosticsScenario()
    {
        configure = [this](core::Config& config) {
            config.networkLogUploadToken = "logs";
            config.assertionUploadToken = "stored";
            config.UploadFullLogToDropBox = uploadMode;
            config.ShowErrorScreen = errorScreen;
            config.screenLogEnabled = true;
        };
    }

    // Settling first gives the report time to reach the server. Taking the assertion also checks
    // that it was the only one.
    void fail()
    {
        nolv_assert("hay on fire", "Barn.cpp", "store", 7);
        settle();
        EXPECT_THAT(takeAssertions(), ElementsAre("hay on fire"));
    }

    // Keeps the order in which the stage lists its labels, which the scenarios rely on for the
    // first and last line.
    std::vector<std::string> shownLines() const
    {
        std::vector<std::string> lines;
        for (const engine::Label* label : stage.shown<engine::Label>())
            lines.push_back(label->text());
        return lines;
    }

    bool uploadMode = false;
    bool errorScreen = true;
};

TEST_F(DiagnosticsScenario, AnAssertionIsPostedAsOneLineAndListedOnTheErrorScene)
{
    start();
    // Read before the failure, because the report carries the time at which it was raised.
    const std::string time = std::to_string(device.now());
    fail();

    const support::Json report = server.requests(kLogServer).at(0).body;
    EXPECT_EQ(report["Content"].asString(), "[" + time + "," + kDeviceDigest +
                                                "]assertion failed! [hay on fire] [Barn.cpp in function store line 7]");
    EXPECT_EQ(report["playerId"].asInt64(), account.playerId);
    // The full device id may appear on the screen, as the next check expects, but not in what is
    // sent.
    EXPECT_THAT(report.toString(), Not(HasSubstr("test-device")));
    EXPECT_THAT(shownLines(), ElementsAre(StartsWith("Built at "), "device id is test-device",
                                          "Assertion failed:", "hay on fire", "Barn.cpp", "[line 7] store"));
    const auto labels = stage.shown<engine::Label>();
    // The top of the second line meets the bottom of the first, so the lines neither overlap nor
    // leave a gap.
    EXPECT_FLOAT_EQ(labels[1]->cascadeBox().maxY(), labels[0]->cascadeBox().y);
    stage.snap("shell/error");
}

// The failure comes before any farm is loaded. A retry of the loading must then neither replace
// the error scene nor send the report again.
TEST_F(DiagnosticsScenario, AnAssertionBeforeTheLoginIsReportedOnceAndItsSceneStays)
{
    launch();
    fail();
    dispatchEvent(gameplay_messages::RETRY_LOAD_FROM_SERVER{});
    wait(3);
    EXPECT_EQ(server.requests(kLogServer).size(), 1u);
    EXPECT_TRUE(dynamic_cast<ErrorScene*>(&stage.scene()));
}

// Counts the handlers of two channels before the start and again under the error scene. A higher
// number would mean that a view still listens after its scene has gone.
TEST_F(DiagnosticsScenario, NothingOfTheFarmsViewsOutlivesItsSceneUnderTheErrorScene)
{
    using QueueLength = core_events::ServerRequestQueueLengthChangedEvent;
    const auto listeners = [] {
        return std::pair{EventChannel<QueueLength>::getHandlers().size(),
                         EventChannel<gameplay_messages::ShowYesNoDialogMessage>::getHandlers().size()};
    };
    const auto before = listeners();
    start();
    // Makes sure the start adds handlers at all; otherwise the comparison after the failure would
    // pass without meaning anything.
    ASSERT_NE(listeners(), before);
    fail();
    EXPECT_EQ(listeners(), before);

    bool answered = false;
    // The server bridge has to go on working under the error scene, and its answer must not bring
    // the farm back.
    net::ServerBridge::getInstance().getCurrentQuests([&answered](const auto&) { answered = true; });
    settle();
    EXPECT_TRUE(answered && dynamic_cast<ErrorScene*>(&stage.scene()));
}

// The second login belongs to the restarted game. That there is still a single report shows that
// the restart does not send it again.
TEST_F(DiagnosticsScenario, WithoutTheErrorScreenAnAssertionRestartsTheGame)
{
    errorScreen = false;
    start();
    fail();
    waitForGameScene();
    EXPECT_EQ(takeRestarts(), 1);
    EXPECT_EQ(server.requests(kLogServer).size(), 1u);
    EXPECT_EQ(server.requests("login_via_device_id").size(), 2u);
}

TEST_F(DiagnosticsScenario, InUploadModeTheReportFollowsTheWholeNetworkLog)
{
    uploadMode = true;
    start();
    // The request for the log comes just before the failure with no pause between, and a single
    // file must arrive that holds both.
    dispatchEvent(debug_messages::SEND_NET_LOG_TO_DROPBOX{});
    // The name contains the current time, so it is put together before settling can move the
    // clock.
    const std::string path = "/logs/" + std::string(kDeviceDigest) + "-" + std::to_string(device.now()) + ".txt";
    fail();

    const auto uploads = server.requests(kReportStore);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].headers["authorization"].asString(), "Bearer logs");
    EXPECT_EQ(uploads[0].headers["dropbox-api-arg"].asString(),
              R"({"path":")" + path + R"(","mode":"add","autorename":true,"mute":false})");
    // The file starts with the network log's first request and ends with the lines of the report.
    EXPECT_THAT(uploads[0].body.asString(), StartsWith("[url] " + server.url("/api/get_all")));
    EXPECT_THAT(uploads[0].body.asString(), EndsWith("device id is " + std::string(kDeviceDigest) +
                                                     "\nAssertion failed:\nhay on fire\nBarn.cpp\n"
                                                     "[line 7] store\n"));
    EXPECT_THAT(uploads[0].body.toString() + uploads[0].headers.toString(), Not(HasSubstr("test-device")));
    EXPECT_THAT(shownLines(), Contains("device id is test-device"));
    EXPECT_EQ(shownLines().back(), "log file uploaded to " + path);
}

TEST_F(DiagnosticsScenario, TheNetworkLogIsUploadedOnRequestButNotWithoutAToken)
{
    start();
    for (const char* token : {"logs", ""}) {
        // Changed in the running game. Only the first of the two requests may lead to an upload.
        core::Config::getInstance().networkLogUploadToken = token;
        dispatchEvent(debug_messages::SEND_NET_LOG_TO_DROPBOX{});
        settle();
    }
    const auto uploads = server.requests(kReportStore);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_THAT(uploads[0].body.asString(), EndsWith("device id is " + std::string(kDeviceDigest) + "\n"));
}

// An assertion left in the store is posted by the next start. The restart afterwards must find
// nothing more to post.
TEST_F(DiagnosticsScenario, AStoredAssertionIsPostedOnce)
{
    engine::KeyValueStore::instance().setString("last_assertion", "old trouble");
    start();
    restart();
    const auto posts = server.requests(kLogServer);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].body["Content"].asString(), "old trouble");
}

// Stored assertions use the assertion token and a subfolder of their own, unlike the network log.
TEST_F(DiagnosticsScenario, InUploadModeAStoredAssertionHasItsOwnFolderAndToken)
{
    uploadMode = true;
    engine::KeyValueStore::instance().setString("last_assertion", "old trouble");
    start();
    const support::Json headers = server.requests(kReportStore).at(0).headers;
    EXPECT_EQ(headers["authorization"].asString(), "Bearer stored");
    EXPECT_THAT(headers["dropbox-api-arg"].asString(),
                HasSubstr("/logs/assertions/" + std::string(kDeviceDigest) + "-"));
}

TEST_F(DiagnosticsScenario, TheScreenLogKeepsTheNewestLinesForFifteenSecondsEvenAfterARestart)
{
    start();
    restart();
    // Fetched after the restart, so that the log under test is the one of the running game.
    utils::ScreenLog& log = *utils::g_screenLog;
    const auto labelAt = [&](std::size_t index) { return static_cast<engine::Label*>(log.children().at(index).get()); };
    // Moves the device's clock and then draws a frame of no length, so the age of the lines is the
    // only thing that changes.
    const auto showAfter = [&](double seconds) {
        device.advance(seconds);
        stage.step(0);
        return log.children().size();
    };

    // A line whose kind is masked out is not stored, and the caller gets no entry for it.
    EXPECT_EQ(log.log(64, "masked"), nullptr);
    for (int line = 0; line < 70; ++line)
        log.log(16, "line %d", line);
    ASSERT_EQ(showAfter(0), 65u);
    EXPECT_EQ(labelAt(0)->text(), "line 5");
    EXPECT_EQ(labelAt(64)->position(), engine::Vec2(2, 128));
    EXPECT_EQ(labelAt(63)->position(), engine::Vec2(2, 147));

    const auto* entry = log.log(8, "short");
    // At exactly 15 seconds the lines are still there; the next millisecond removes them.
    EXPECT_EQ(showAfter(15), 65u);
    // Setting the text starts the entry's time anew, so it alone outlives the others. Its 9000
    // characters are cut to 8191.
    log.setMessageText(entry, "%s", std::string(9000, 'x').c_str());
    ASSERT_EQ(showAfter(0.001), 1u);
    EXPECT_EQ(labelAt(0)->text().size(), 8191u);
}

} // namespace
