/*
 * Times two operations on a farm of 500 placed items: reading a login answer, and one pass of the
 * check for building state changes. LargeFarm prepares the catalogue, the clock and the answer
 * text once, outside the timed loops. The first benchmark then logs in anew in each round, while
 * the second logs in once and times only the check. Both work on the shared WorldState and stop
 * with an error if the answer was not read in full.
 */
#include "core/Config.h"
#include "data/GameData.h"
#include "gameplay/WorldState.h"
#include "net/ServerBridge.h"
#include "support/FakePlatform.h"
#include "support/SampleLogin.h"
#include "support/SmallCatalogue.h"

#include <benchmark/benchmark.h>

namespace {

using namespace verdalune;

constexpr int kGardens = 150;
constexpr int kFactories = 50;
constexpr int kDecorations = 300;
constexpr int kFurtherItemKinds = 150;

/// The small catalogue, with the items in use behind as many others as a real one holds.
void installLargeCatalogue()
{
    data::Catalogue catalogue = support::smallCatalogue();
    for (int i = 0; i < kFurtherItemKinds; ++i) {
        const std::string id = "item_prop_" + std::to_string(i);
        // Inserting at the front moves the catalogue's own items back, so a search from the start
        // passes these 150 first.
        catalogue.items.insert(catalogue.items.begin(), {.id = id});
        catalogue.itemServerIds[id] = 100 + i;
    }
    data::GameData::getInstance().setCatalogue(catalogue);
}

/// A JSON array of `count` entries, in which each `#` stands for the entry's number.
std::string numbered(int count, std::string_view entry)
{
    // Two entries of "[#,5,#]" give "[[1,5,1],[2,5,2]]". The count must be at least 1, as the
    // opening bracket is written with the first entry.
    std::string list;
    for (int number = 1; number <= count; ++number) {
        list += number == 1 ? '[' : ',';
        for (const char c : entry)
            list += c == '#' ? std::to_string(number) : std::string(1, c);
    }
    return list + ']';
}

/// A farm of 500 placed items, with every garden sown and every factory busy.
class LargeFarm
{
public:
    LargeFarm()
    {
        platform_.setTime(1000);
        // Offline, getTimeStamp reads the platform's clock and not a server's.
        core::Config::getInstance().online = false;
        installLargeCatalogue();
        support::SampleLogin login;
        login.inventory["farms"] = numbered(kGardens, "[#,#,11,990,10]");
        login.inventory["factories"] =
            numbered(kFactories,
                     "{'item':[#,2,null,#,3],'slots':[[#1,14,890,true,10],[#2,14,990,true,10],[#3,14,1090,true,10]]}");
        login.inventory["decorations"] = numbered(kDecorations, "[#,5,#]");
        answer_ = login.text();
    }

    /// Whether all of it was read.
    bool logIn() const
    {
        auto& world = gameplay::WorldState::getInstance();
        net::ServerBridge::getInstance().populateClientServerInstanceIdDics(answer_);
        return world.loadServerLoginJson(answer_) &&
               world.getAllBuildingIds().size() > kGardens + kFactories + kDecorations;
    }

private:
    support::FakePlatform platform_;
    std::string answer_;
};

/// Budget: 5 ms.
void readLoginAnswerOf500Items(benchmark::State& state)
{
    const LargeFarm farm;
    for ([[maybe_unused]] auto iteration : state) {
        if (!farm.logIn())
            return state.SkipWithError("the answer was not read");
    }
}

/// Budget: 0.1 ms.
void checkBuildingStatesOf500Items(benchmark::State& state)
{
    const LargeFarm farm;
    // The login stays outside the loop, so its cost is not part of the measured time.
    if (!farm.logIn())
        return state.SkipWithError("the answer was not read");
    for ([[maybe_unused]] auto iteration : state)
        gameplay::WorldState::getInstance().checkForbuildingStateChangeEvent();
}

BENCHMARK(readLoginAnswerOf500Items)->Unit(benchmark::kMillisecond);
BENCHMARK(checkBuildingStatesOf500Items)->Unit(benchmark::kMillisecond);

} // namespace
