/*
 * Tests the text console from both ends: a peer process sends commands over a WebSocket, and an
 * interpreter in the test gets them directly. Each command yields one reply text, which is
 * compared word for word where possible. Saving and loading work on JSON files in the writable
 * folder.
 */
#include "core/console/ConsoleInterpreter.h"
#include "engine/storage/Files.h"
#include "support/GameScenario.h"

using namespace verdalune;
using testing::HasSubstr;

namespace {

struct ConsoleScenario : support::GameScenario
{
    core::console::ConsoleInterpreter interpreter;
};

TEST_F(ConsoleScenario, AToolDrivesTheGameOverAWebSocketAndIsGreetedAgainAfterARestart)
{
    support::NodePeer tool("tests/scenarios/shell/console-peer.js",
                           {"showFps( true )", R"(save("slot-a"))", "reset(0)"});
    // Must be set before the start, when the game takes over its configuration.
    configure = [&](core::Config& config) { config.consoleAddress = tool.address(); };
    startLocally();

    const std::string path = engine::files::writableFolder() + "slot-a.json";
    // The second greeting comes after the reset: the game restarts, connects anew and greets the
    // same peer again.
    const std::string talk =
        "heard [GAME_CLIENT]\nheard Show fps set to1\nheard saved to " + path + "\nheard okey\nheard [GAME_CLIENT]\n";
    EXPECT_TRUE(waitFor([&] { return tool.output().ends_with(talk); })) << tool.output();
    EXPECT_TRUE(engine::Director::instance().showsStatistics());
    EXPECT_EQ(takeRestarts(), 1);
}

TEST_F(ConsoleScenario, FarmsAreSavedAndLoadedInsideTheWritableFolderOnly)
{
    startLocally();
    const unsigned coin = world().getCoin();
    const std::string folder = engine::files::writableFolder();
    // The file name is a closing bracket, which must not end the argument list early. The raw
    // strings need the dash as delimiter because the command itself contains a bracket followed by
    // a quote.
    EXPECT_EQ(interpreter.exec(R"-(save(")"))-"), "saved to " + folder + ").json");
    // Changes the farm after saving, so that equal coins later prove the load.
    world().addCoin(9);
    EXPECT_EQ(interpreter.exec(R"-(load(")"))-"), "loaded");
    EXPECT_EQ(world().getCoin(), coin);

    EXPECT_EQ(interpreter.exec(R"(load("none"))"), "file " + folder + "none.json does not exist");
    for (const char* command : {R"(save("../x"))", R"(save(""))", R"(load("/etc/x"))"})
        EXPECT_THAT(interpreter.exec(command), HasSubstr("path separator")) << command;

    // Half a JSON object exists as a file but cannot be read as a farm.
    engine::files::write(folder + "torn.json", "{");
    EXPECT_THAT(interpreter.exec(R"(load("torn"))"), HasSubstr("is not a farm"));
    EXPECT_EQ(takeAssertions().size(), 1u);
}

TEST(ConsoleInterpreter, SaysWhatIsWrongWithACommand)
{
    // Positions count from 0: in ff(true,1,2.5) the point is character 11. A misspelt word is
    // reported at its first letter.
    const std::pair<const char*, const char*> kCases[] = {
        {"actualfunc(12, 3)", "actual function called with a=12 and b=3 \n"},
        {"actualfunc(1)", "Error, invalid input: actualfunc expects 2 arguments, but received 1"},
        {"actualfunc(1,99999999999)", "Error, invalid input: parameter 2 should be int"},
        {"ff(1,1,1)", "Error, invalid input: parameter 1 should be bool"},
        {"ff(true,1,false)", "Error, invalid input: parameter 3 should be float"},
        {"save(1)", "Error, Invalid input: parameter 1 should be string"},
        {"plough()", "Error, invalid input: function plough is not registered."},
        {"ff(true,1,2.5)", "unexpected character . at 11"},
        {"showFps(yes)", "unexpected character y at 8"},
        {"showFps(truely)", "unexpected character t at 8"},
        {R"(save("a,b"))", "unexpected character , at 7"},
        {R"(save("a"b"))", "unexpected character \" at 7"},
        {"reset(0);", "unexpected character ; at 8"},
        {"9lives()", "unexpected character 9 at 0"},
        {"reset(0", "Error, invalid input: unexpected end of command"},
        {"", "Error, invalid input: unexpected end of command"},
    };
    // One interpreter takes all the commands, so a failed one must not disturb the next.
    core::console::ConsoleInterpreter interpreter;
    for (const auto& [command, reply] : kCases)
        EXPECT_EQ(interpreter.exec(command), reply) << command;
}

} // namespace
