/*
 * Drives the application from launch through the splash scene to the farm, and then through
 * restarts, with a test server or in local mode. A typical test sets `configure`, server failures
 * or damaged files first, because the launch or restart that follows must already meet them.
 * Simulated time is then moved on with `wait`, and the outcome is read from the world, the current
 * scene, the server's list of requests and the noted dialogs. The later tests put damaged saves
 * and damaged packaged files in place of good ones: a bad save gives way to the packaged farm,
 * while a bad packaged file leads to the error scene.
 */
#include "ApplicationShell.h"
#include "ErrorScene.h"
#include "Game.h"
#include "core/events/LifecycleEvents.h"
#include "display/SplashScene.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "gameplay/Gameplay.h"
#include "net/RestHelpers.h"
#include "support/GameScenario.h"
#include "support/SampleLogin.h"
#include "utils/commonutils.h"

#include <filesystem>
#include <set>

using namespace verdalune;
using namespace verdalune::core::events;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr const char* kLogin = "login_via_device_id";

/// Notes which dialog is asked for, but only while a splash scene is there to show it.
struct LaunchScenario : support::GameScenario
{
    LaunchScenario()
    {
        // The two message dialogs and the two failure events share one list, so a test can compare
        // their order as well as their number.
        note<gameplay_messages::SHOW_FORCE_UPDATE_DIALOG>("update");
        note<gameplay_messages::SHOW_DOWN_FOR_MAINTENANCE_DIALOG>("maintenance");
        note<core_events::GETALL_FAILED>("no catalogue");
        note<core_events::LOGIN_FAILED>("no login");
    }

    template <class Failure>
    void note(const char* name)
    {
        // The scene is looked up when the event arrives, not when the listener is added. The same
        // event during the farm scene leaves no entry, so an entry also proves that a splash scene
        // was up.
        listener.addListener<Failure>([this, name] {
            if (dynamic_cast<display::SplashScene*>(&stage.scene()))
                dialogs.push_back(name);
        });
    }

    void retry() { dispatchEvent(gameplay_messages::RETRY_LOAD_FROM_SERVER{}); }

    EventListener listener;
    std::vector<std::string> dialogs;
};

TEST_F(LaunchScenario, ANewPlayerGoesFromTheSplashThroughCatalogueAndLoginToTheFarm)
{
    launch();
    wait(0.9);
    // No request may go out in the first 0.9 seconds. Other tests rely on this pause when they arm
    // a failure just after `launch()`.
    EXPECT_TRUE(server.requests().empty());
    waitForGameScene();

    const auto requests = server.requests();
    // An assertion that ends the test, since the lines below index the first two requests.
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[0].body.toString(), R"({"clientVersion":35,"market":1})");
    EXPECT_EQ(requests[1].operation, kLogin);
    EXPECT_EQ(world().getLevel(), 1);
    EXPECT_EQ(Game::getInstance().designWidth, 1138u);
    EXPECT_THAT(sounds, Contains("sfx/bgm.mp3"));
}

TEST_F(LaunchScenario, EachFailureHasItsDialogAndRetryGetsThrough)
{
    // 501 and 503 give the same dialog for both operations, while other statuses are told apart by
    // the operation: 404 on the catalogue gives "no catalogue", 500 on the login gives "no login".
    const std::pair<const char*, int> kFailures[] = {{"get_all", 501}, {"get_all", 503}, {"get_all", 404},
                                                     {kLogin, 501},    {kLogin, 503},    {kLogin, 500}};
    launch();
    for (const auto& [operation, status] : kFailures) {
        // The retry that ends one round starts the attempt that meets the failure armed in the
        // next. After the 404 round, for example, the catalogue gets through and the login meets
        // its 501. The last retry has no failure waiting and reaches the farm.
        server.failNext(operation, status);
        wait(2);
        retry();
    }
    waitForGameScene();
    EXPECT_THAT(dialogs, ElementsAre("update", "maintenance", "no catalogue", "update", "maintenance", "no login"));
}

TEST_F(LaunchScenario, AFarmThatCannotBeReadIsAFailedLoginAndWaitsForARetry)
{
    support::SampleLogin login;
    login.data.insert({{"token", "'t'"}, {"serverTime", "5000"}, {"id", "42"}});
    // The values are pieces of JSON text, so the inner quotes make the coin a word where a number
    // belongs. The answer still has status 200: it is the reading of the farm that fails.
    login.data["coin"] = "'many'";
    launch();
    server.failNext(kLogin, 200, login.text());
    wait(3);
    EXPECT_THAT(dialogs, ElementsAre("no login"));
    // One request after three seconds shows that the client does not repeat the login by itself.
    EXPECT_EQ(server.requests(kLogin).size(), 1u);
    retry();
    waitForGameScene();
}

TEST_F(LaunchScenario, ARetryDropsTheAnswerToTheEarlierAttempt)
{
    answersComeAtOnce = false;
    // The delay holds for one request, the first attempt's. It keeps that answer on its way while
    // `retry()` starts the second attempt.
    server.delayNext("get_all", 200);
    launch();
    stage.wait(1.1f);
    retry();
    settle();
    // A login at this point would mean that the late first answer had been taken up. The single
    // login counted at the end rules out that both attempts went on.
    EXPECT_TRUE(server.requests(kLogin).empty());

    answersComeAtOnce = true;
    waitForGameScene();
    EXPECT_EQ(server.requests(kLogin).size(), 1u);
}

TEST_F(LaunchScenario, AServerThatDoesNotAnswerIsANetworkError)
{
    // A local port where no server is expected, so the request ends without an HTTP status. The
    // player sees the same dialog as for a refused catalogue.
    configure = [](core::Config& config) { config.serverBaseUrl = "http://127.0.0.1:1/"; };
    launch();
    wait(2);
    EXPECT_THAT(dialogs, ElementsAre("no catalogue"));
}

TEST_F(LaunchScenario, TheSettingsServiceNamesTheServer)
{
    configure = [](core::Config& config) {
        config.useDynamicServerUrl = true;
        // Both configured addresses lead nowhere, so the farm can be reached only through the
        // addresses in the settings answer.
        config.serverBaseUrl = config.socketServerUrl = "http://127.0.0.1:1/";
    };
    startAsNewPlayer();
    const support::Json asked = server.requests("/v1/app/getappsetting").at(0).body;
    EXPECT_EQ(asked["AppName"].asString(), "tallowmere");
    // `MatchesRegex` must match the whole text, so this fixes the length at ten characters as well
    // as the alphabet.
    EXPECT_THAT(asked["hash"].asString(), testing::MatchesRegex("[0-9A-Za-z]{10}"));
}

TEST_F(LaunchScenario, SettingsWithoutAddressesAreANetworkError)
{
    configure = [](core::Config& config) { config.useDynamicServerUrl = true; };
    // Readable JSON without addresses counts as a failure, even though the configured addresses
    // would work. An answer that is not JSON at all is treated differently: the test after this
    // one falls back on them.
    server.failNext("/v1/app/getappsetting", 200, "{}");
    launch();
    wait(0.5);
    EXPECT_THAT(dialogs, ElementsAre("no catalogue"));
}

TEST_F(LaunchScenario, SettingsThatAreNotJsonLeaveTheConfiguredAddresses)
{
    configure = [](core::Config& config) { config.useDynamicServerUrl = true; };
    server.failNext("/v1/app/getappsetting", 200, "<html>");
    startAsNewPlayer();
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(LaunchScenario, ARestartWaitsForItsCallerHappensOnceAndDropsLateAnswers)
{
    start("young", R"({"resources":{"coin":777}})");
    // Makes the farm in memory differ from the server's: 778 here against 777 there. The count
    // read after the restart then tells whether the farm was loaded anew.
    world().addCoin(1);
    bool answered = false;
    answersComeAtOnce = false;
    server.delayNext("get_all", 200);
    // The callback must not run: the restart comes before the delayed answer and has to drop it.
    net::RestHelpers::call("get_all", support::JsonObject().add("clientVersion", 35).add("market", 1),
                           [&](const std::string&) { answered = true; });

    dispatchEvent(gameplay_messages::RESTART_GAME{});
    dispatchEvent(gameplay_messages::RESTART_GAME{});
    // The farm is still whole after both events, so code that asks for a restart may go on using
    // it until the next step.
    EXPECT_EQ(world().getCoin(), 778u);
    // A weak reference does not keep the scene alive, so it turns empty once the restart has
    // destroyed the old scene.
    const engine::WeakRef<engine::Scene> oldScene = &stage.scene();
    stage.step();
    settle();

    // Both events are counted here, but the two logins are one from the start and one from a
    // single restart.
    EXPECT_EQ(takeRestarts(), 2);
    EXPECT_EQ(server.requests(kLogin).size(), 2u);
    EXPECT_TRUE(isInGameScene() && !oldScene);
    EXPECT_EQ(world().getCoin(), 777u);
    EXPECT_FALSE(answered);
}

TEST_F(LaunchScenario, ARestartReadsNoPackagedFileAgainAndKeepsTheShellsListeners)
{
    start();
    support::TemporaryFolder assets;
    // These files are left out of the new folder, so a restart that tried to read one of them
    // again would not find it.
    const std::set<std::string> kReadAtLaunch{"strings.json", "api_data.json", "game_data.json", "get_all.json"};
    for (const auto& entry : std::filesystem::directory_iterator(support::assetsFolder()))
        if (!kReadAtLaunch.contains(entry.path().filename()))
            std::filesystem::create_symlink(entry.path(), assets.path() / entry.path().filename());
    // Must come after `start()`, which still needs the complete folder.
    engine::files::setAssetsFolder(assets.path());

    restart();
    EXPECT_TRUE(isInGameScene());
    // The one catalogue request dates from the launch: a restart goes on to the login without
    // asking for the catalogue again.
    EXPECT_EQ(server.requests("get_all").size(), 1u);
    EXPECT_TRUE(takeAssertions().empty());
    // A stored assertion is reported to the server at the next start. One report shows that the
    // first restart neither lost the listener nor added it a second time.
    engine::KeyValueStore::instance().setString("last_assertion", "after the restart");
    restart();
    EXPECT_EQ(server.requests("/api/main/setinfo").size(), 1u);
}

TEST_F(LaunchScenario, AFailedLoginAfterARestartIsShownOnASplashScene)
{
    start();
    // Dialogs are noted only over a splash scene, so the two entries expected below also show that
    // the farm scene had gone before each failure was announced.
    for (const int status : {503, 500}) {
        server.failNext(kLogin, status);
        dispatchEvent(gameplay_messages::RESTART_GAME{});
        wait(3);
        EXPECT_FALSE(isInGameScene());
        retry();
        waitForGameScene();
    }
    EXPECT_THAT(dialogs, ElementsAre("maintenance", "no login"));
    EXPECT_EQ(takeRestarts(), 2);
}

TEST_F(LaunchScenario, NewsOfAJoinRequestDoesNotReachAFarmThatARestartHasEmptied)
{
    start();
    const auto leader = addPlayer("young", R"({"clan":{"name":"Sarv","membership":2}})");
    gameplay::Gameplay::getInstance().sendClanMembershipRequest(
        leader.clanId, "Sarv", gameplay::CommonDataTypes::CLAN_MEMBERSHIP_MODE::PRIVATE, {}, {});
    settle();
    // The news of the confirmed request travels over the socket, so the test is pointless until
    // the server knows this player's connection.
    ASSERT_TRUE(waitFor([this] { return server.hasSocketOf(account.playerId); }));

    // The failed login keeps the farm empty after the restart, which is the state in which the
    // leader's confirmation has to arrive.
    server.failNext(kLogin);
    dispatchEvent(gameplay_messages::RESTART_GAME{});
    wait(1);
    server.call(leader, "confirm_clan_request",
                utils::JsonObject()
                    .add("ClanId", leader.clanId)
                    .add("MemberPlayerId", account.playerId)
                    .add("isConfirm", true));
    settle();
    EXPECT_THAT(takeAssertions(), ElementsAre());

    retry();
    waitForGameScene();
    // The membership missed while the farm was empty comes with the next login.
    EXPECT_EQ(world().getClanId(), leader.clanId);
    EXPECT_EQ(takeRestarts(), 1);
}

TEST_F(LaunchScenario, TheClientAndTheServerKeepTheSameTimeThroughALongWait)
{
    start();
    const std::int64_t before = utils::commonutils::getTimeStamp();
    wait(2 * kDay);
    EXPECT_EQ(utils::commonutils::getTimeStamp(), before + 2 * kDay);
    restart();
    // The restart logs in again, so this compares the client's time with the device clock after a
    // fresh answer, not merely with its own earlier value.
    EXPECT_EQ(utils::commonutils::getTimeStamp(), device.now());
}

TEST_F(LaunchScenario, LocalModeNeedsNoServerAndARestartRereadsTheFarm)
{
    configure = [](core::Config& config) { config.useDynamicServerUrl = true; };
    startLocally();
    wait(3);
    EXPECT_TRUE(isInGameScene());
    const unsigned packagedCoin = world().getCoin();
    world().addCoin(5);
    // Three amounts tell the sources apart: with P packaged coins the save holds P + 5 and the
    // memory P + 105. Ending at P + 5 proves that the restart read the save.
    engine::files::write(engine::files::writableFolder() + "save.json", world().getJson(false));
    world().addCoin(100);

    restart();
    EXPECT_EQ(world().getCoin(), packagedCoin + 5);
    EXPECT_FALSE(server.isRunning());
}

TEST_F(LaunchScenario, ADamagedSaveGivesWayToThePackagedFarmAtEveryStart)
{
    // The text breaks off after the coin's colon, so it is not valid JSON and its 7777 experience
    // points must not turn up in part.
    startLocally(R"({"core_resources":{"xp":7777,"coin":)");
    EXPECT_TRUE(isInGameScene());
    EXPECT_FALSE(world().getAllBuildingIds().empty());
    EXPECT_THAT(stage.takeErrors(), ElementsAre(AllOf(HasSubstr("save.json"), HasSubstr("farm file"))));

    // By now an assertion would be reported and would put up the error scene.
    const unsigned packagedCoin = world().getCoin();
    world().addCoin(9);
    restart();
    EXPECT_TRUE(isInGameScene());
    // The damaged save is still on disk and is refused again, so the nine added coins are gone and
    // the complaint comes a second time.
    EXPECT_EQ(world().getCoin(), packagedCoin);
    EXPECT_THAT(stage.takeErrors(), ElementsAre(HasSubstr("save.json")));
}

/// A save that reads as JSON but holds what no farm can: the packaged farm, under another name, with one edit.
struct DamagedSave
{
    // `from` is replaced by `to` in the packaged farm, and `complaint` is the path of the bad
    // value that the error must name.
    const char* from;
    const char* to;
    const char* complaint;

    // GoogleTest prints parameters through this operator, so a failing case shows its edit.
    friend std::ostream& operator<<(std::ostream& out, const DamagedSave& save) { return out << save.to; }
};

struct DamagedSaveScenario : support::GameScenario, testing::WithParamInterface<DamagedSave>
{};

TEST_P(DamagedSaveScenario, GivesWayToThePackagedFarmAndIsKeptOnDisk)
{
    const auto [from, to, complaint] = GetParam();
    // Replaces the first occurrence. If `part` is absent, `find` gives `npos` and `replace`
    // throws, so a changed packaged farm cannot let a case run unedited.
    const auto replaced = [](std::string text, std::string_view part, std::string_view by) {
        return text.replace(text.find(part), part.size(), by);
    };
    const std::string packaged = *engine::files::read(support::assetsFolder() / "initial_state.json");
    // The prefix in the player's name marks the saved farm, since one edit alone would not show
    // which of the two was loaded.
    const std::string save = replaced(replaced(packaged, "\"player_name\":\"", "\"player_name\":\"saved "), from, to);
    startLocally(save);

    EXPECT_TRUE(isInGameScene());
    EXPECT_THAT(stage.takeErrors(), ElementsAre(AllOf(HasSubstr("save.json"), HasSubstr(complaint))));
    EXPECT_THAT(world().getPlayerName(), testing::Not(HasSubstr("saved")));
    EXPECT_EQ(world().getCoin(), 200u);
    EXPECT_EQ(engine::files::read(engine::files::writableFolder() + "save.json"), save);
}

// One value for each kind of damage: negative numbers, 4294967296, which is one more than 32
// unsigned bits hold, and type names that do not exist.
INSTANTIATE_TEST_SUITE_P(
    Launch, DamagedSaveScenario,
    testing::Values(DamagedSave{"\"coin\":200", "\"coin\":-5", "core_resources.coin"},
                    DamagedSave{"\"xp\":1", "\"xp\":4294967296", "core_resources.xp"},
                    DamagedSave{"item_special_garden", "item_special_pyramid", "buildings[0].type_id"},
                    DamagedSave{"\"silo_level\":1", "\"silo_level\":-7", "silo_level"},
                    DamagedSave{"{\"type_id\":\"crop_wheat\"", "{\"type_id\":\"crop_yam\"", "resources[0].type_id"}));

TEST_F(LaunchScenario, OnlyAnAbsenceOfMoreThanThreeMinutesRestartsTheApplication)
{
    startLocally();
    shell().willEnterForeground();
    shell().didEnterBackground();
    // Exactly 180 seconds is not yet too long. The next second makes 181, still measured from the
    // same departure, because returning at 180 did not start a new count.
    device.advance(180);
    shell().willEnterForeground();
    EXPECT_TRUE(device.callsOf("restartApplication").empty());
    device.advance(1);
    shell().willEnterForeground();
    EXPECT_EQ(device.callsOf("restartApplication").size(), 1u);
}

struct BadFile
{
    const char* name;
    const char* content; ///< Null for a missing file.
    const char* complaint;
};

/// Links `to` to everything in `from` but the file at `left`, whose folders it makes anew.
void linkAllBut(const std::filesystem::path& from, const std::filesystem::path& to, const std::filesystem::path& left)
{
    // For `map/clan/clan_buildings.json`, `map` and then `clan` become real folders whose other
    // entries are links, and the file itself is skipped. Linking a whole folder on that path would
    // let a replacement be written into the original assets.
    const std::filesystem::path first = *left.begin();
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
        if (entry.path().filename() != first) {
            std::filesystem::create_symlink(entry.path(), to / entry.path().filename());
        } else if (first != left) {
            std::filesystem::create_directory(to / first);
            linkAllBut(entry.path(), to / first, left.lexically_relative(first));
        }
    }
}

/// Packaged assets in which one file is missing or replaced.
struct DamagedAssets
{
    explicit DamagedAssets(const BadFile& file)
    {
        linkAllBut(support::assetsFolder(), folder.path(), file.name);
        if (file.content)
            engine::files::write(folder.path() / file.name, file.content);
        engine::files::setAssetsFolder(folder.path());
    }

    support::TemporaryFolder folder;
};

TEST_F(LaunchScenario, ABadPackagedCatalogueIsNamedWhenTheServersAnswerComesAndRestartsNothing)
{
    // The error scene is expected even with this setting off.
    configure = [](core::Config& config) { config.ShowErrorScreen = false; };
    const DamagedAssets assets({"map/map.zqm", R"({"tiles":[]})", nullptr});
    launch();
    wait(5);
    const auto* scene = dynamic_cast<ErrorScene*>(&stage.scene());
    ASSERT_TRUE(scene);
    EXPECT_THAT(scene->report(), Contains("map/map.zqm: tileImages: missing"));
    EXPECT_EQ(server.requests("get_all").size(), 1u);
    EXPECT_TRUE(server.requests(kLogin).empty());
    EXPECT_THAT(takeAssertions(), ElementsAre("map/map.zqm: tileImages: missing"));
    // One restart is asked for, yet the single catalogue request and the absence of a login show
    // that none was carried out.
    EXPECT_EQ(takeRestarts(), 1);
    EXPECT_THAT(stage.takeErrors(), Contains(HasSubstr("map/map.zqm")));
}

TEST_F(LaunchScenario, WithoutItsTextFontTheGameRunsAndSaysOnceWhichFileIsMissing)
{
    const DamagedAssets assets({"fonts/B Koodak.ttf", nullptr, nullptr});
    start("young", R"({"name":""})");
    EXPECT_THAT(stage.takeErrors(), ElementsAre(HasSubstr("fonts/B Koodak.ttf")));

    // The farm's first name is asked for in a field that now shows no text but still takes it.
    player.tap("entry");
    player.type("Sarv");
    player.tap("ok_button_label");
    settle();
    EXPECT_EQ(world().getPlayerName(), "Sarv");
}

struct BadFileScenario : support::GameScenario, testing::WithParamInterface<BadFile>
{};

TEST_P(BadFileScenario, TheErrorSceneNamesTheFileAndTheKey)
{
    const BadFile file = GetParam();
    // Has to stand before the start, which reads the files, and to live until the checks are done.
    const DamagedAssets assets(file);

    EXPECT_ANY_THROW(startLocally());
    const auto* scene = dynamic_cast<ErrorScene*>(&stage.scene());
    ASSERT_TRUE(scene);
    EXPECT_THAT(scene->report(), Contains(HasSubstr(file.name)));
    EXPECT_THAT(scene->report(), Contains(HasSubstr(file.complaint)));
    takeAssertions();
    stage.takeErrors();
}

// The cases cover absent files, text that is not JSON, wrong types and missing keys. In the
// second, entry 0 has an `id` but no `string`, hence `strings[0].string`.
INSTANTIATE_TEST_SUITE_P(
    Launch, BadFileScenario,
    testing::Values(BadFile{"strings.json", nullptr, "missing"},
                    BadFile{"strings.json", R"({"strings":[{"id":"a"}]})", "strings[0].string"},
                    BadFile{"api_data.json", R"({"api_data":7})", "api_data: expected an array"},
                    BadFile{"game_data.json", "{", "not JSON"},
                    BadFile{"get_all.json", R"({"data":{"farms":[{}]}})", "farms[0].clientId"},
                    BadFile{"map/map.zqm", R"({"tileImages":[],"tiles":[{"gid":1,"hf":0}]})", "tiles[0].x"},
                    BadFile{"map/clan/clan_buildings.json", nullptr, "cannot be read"},
                    BadFile{"files/descriptors/special_garden_rised", R"({"type":"SPRITE"})", "target_path"},
                    BadFile{"initial_state.json", "[]", "missing"}));

} // namespace
