// The commands of the developer console. They reach into the farm, so this part of the interpreter lies at the top.

#include "core/console/ConsoleInterpreter.h"
#include "core/events/EventChannel.h"
#include "core/events/LifecycleEvents.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "gameplay/WorldState.h"
#include "utils/StringUtils.h"

#include <cstdio>

namespace verdalune::core::console {

namespace {

using Params = std::vector<param>;
using utils::StringUtils::stringFormat;

constexpr const char* kBadName = "Error, invalid input: a file name must not be empty or hold a path separator";

/// Empty for a name that could reach outside the writable folder.
std::string farmFilePath(const std::string& name)
{
    // The length of 3 makes the null character part of the set; without it the literal would end
    // after the backslash. "a/b" gives an empty path, "farm1" gives "farm1.json" in the writable
    // folder.
    if (name.empty() || name.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
        return {};
    return engine::files::writableFolder() + name + ".json";
}

std::string save(const Params& params)
{
    const std::string path = farmFilePath(params[0].text);
    if (path.empty())
        return kBadName;
    const bool written = engine::files::write(path, gameplay::WorldState::getInstance().getJson(/*pretty=*/true));
    return (written ? "saved to " : "could not write ") + path;
}

std::string load(const Params& params)
{
    const std::string path = farmFilePath(params[0].text);
    if (path.empty())
        return kBadName;
    const auto text = engine::files::read(path);
    // No text means that the file could not be read, which is told apart from a file whose content
    // `loadJson` rejects.
    if (!text)
        return "file " + path + " does not exist";
    return gameplay::WorldState::getInstance().loadJson(*text) ? "loaded" : "file " + path + " is not a farm";
}

// The restart itself is posted for later by `ApplicationShell`, so the reply is returned before
// the farm is emptied.
std::string reset(const Params&)
{
    events::dispatchEvent(events::gameplay_messages::RESTART_GAME{});
    return "okey";
}

// Changes the director only; the configuration keeps its value, which the next launch applies
// again.
std::string showFps(const Params& params)
{
    engine::Director::instance().setShowsStatistics(params[0].flag);
    return stringFormat("Show fps set to%d", params[0].flag);
}

// The last two only try out the handling of arguments.

std::string actualfunc(const Params& params)
{
    return stringFormat("actual function called with a=%d and b=%d \n", params[0].integer, params[1].integer);
}

// Prints to standard output and gives the console an empty reply. The arguments true, 5, 2.5 print
// "b and a=5"; with false first they print "!b and c=2.500000".
std::string ff(const Params& params)
{
    if (params[0].flag)
        std::printf("b and a=%d", params[1].integer);
    else
        std::printf("!b and c=%f", params[2].real);
    return {};
}

} // namespace

// Each type list must agree in order with the `param` members that its function reads by index:
// `ff` reads `flag`, `integer` and `real` for "bool, int, float". `reset` takes an int but ignores
// it.
ConsoleInterpreter::ConsoleInterpreter()
{
    registerFunction("save", "string", save);
    registerFunction("load", "string", load);
    registerFunction("reset", "int", reset);
    registerFunction("showFps", "bool", showFps);
    registerFunction("actualfunc", "int, int", actualfunc);
    registerFunction("ff", "bool, int, float", ff);
}

} // namespace verdalune::core::console
