#include "PackagedFiles.h"

#include "ErrorScene.h"
#include "core/Config.h"
#include "core/events/DebugEvents.h"
#include "core/events/EventListener.h"
#include "data/GameData.h"
#include "data/StringsData.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "gameplay/WorldState.h"
#include "gameplay/state/FarmFile.h"
#include "net/ApiData.h"
#include "utils/Json.h"

namespace verdalune::packaged {

namespace {

using Problems = std::vector<std::string>;

/// Hands the text of a file to `load`, which also sees what has been asserted since. At launch nobody else listens.
bool loadFile(const std::string& name, const std::function<bool(const std::string&, const Problems&)>& load)
{
    Problems problems;
    core::events::EventListener listener;
    listener.addListener<core::events::debug_events::AssertionFailedEvent>(
        [&problems](const auto& assertion) { problems.push_back(assertion.message); });

    try {
        const auto text = engine::files::read(name);
        if (!text)
            problems.push_back("the file is missing");
        else if (load(*text, problems))
            return true;
    } catch (const utils::JsonError& error) {
        problems.push_back(error.what());
    }

    problems.insert(problems.begin(), "Cannot load " + name);
    for (const std::string& line : problems)
        engine::logError(line);
    engine::Director::instance().runScene(ErrorScene::create(problems, {}));
    return false;
}

/// What makes a text no farm at all. Whatever the reading asserts on the way is asserted again by the load.
std::optional<std::string> farmFileProblem(const std::string& text)
{
    const core::events::DispatchPause quiet;
    try {
        gameplay::state::readFarmFile(text, {});
        return std::nullopt;
    } catch (const utils::JsonError& error) {
        return error.what();
    }
}

/// A damaged save does not keep the game from starting, at launch or after a restart. It is no fault of the game's
/// own, so it is logged rather than asserted, and it stays on disk until the next save.
bool resumeSavedFarm()
{
    const std::string path = engine::files::writableFolder() + "save.json";
    core::events::EventListener listener;
    listener.addListener<core::events::debug_events::AssertionFailedEvent>(
        [&path](const auto& assertion) { engine::logError(path + ": " + assertion.message); });

    const auto text = engine::files::read(path);
    if (!text)
        return false;
    if (const auto problem = farmFileProblem(*text)) {
        engine::logError(path + ": " + *problem);
        return false;
    }
    return gameplay::WorldState::getInstance().loadJson(*text);
}

} // namespace

bool loadTexts()
{
    return loadFile("strings.json", [](const std::string& text, const Problems&) {
        data::StringsData::getInstance().load(text);
        return true;
    });
}

bool loadOperations()
{
    return loadFile("api_data.json", [](const std::string& text, const Problems& problems) {
        net::ApiData::getInstance().load(text);
        return problems.empty();
    });
}

bool loadCatalogue()
{
    return loadFile("game_data.json",
                    [](const std::string&, const Problems&) { return data::GameData::getInstance().load(); });
}

bool loadLocalCatalogue()
{
    return loadCatalogue() && loadFile("get_all.json", [](const std::string& text, const Problems&) {
               data::GameData::getInstance().applyServerAnswer(utils::Json::parse(text));
               return true;
           });
}

bool loadLocalFarm()
{
    if (core::Config::getInstance().autoLoad && resumeSavedFarm())
        return true;
    return loadFile("initial_state.json", [](const std::string& text, const Problems&) {
        return gameplay::WorldState::getInstance().loadJson(text);
    });
}

} // namespace verdalune::packaged
