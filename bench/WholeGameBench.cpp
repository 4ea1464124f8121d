#include "core/events/DebugEvents.h"
#include "core/events/EventChannel.h"
#include "core/events/EventListener.h"
#include "display/Menu.h"
#include "display/ui/UiManager.h"
#include "engine/scene/Director.h"
#include "support/FarmScenario.h"

#include <benchmark/benchmark.h>

#include <cxxabi.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>

namespace {

using namespace engine;
using verdalune::display::Menu;
using verdalune::display::ui::UiManager;

constexpr int kRestarts = 100;

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// A line of /proc/self/status in megabytes: "VmRSS" is the memory in use now, "VmHWM" the most it has been.
double memoryMegabytes(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key + ":"))
            return std::stod(line.substr(key.size() + 1)) / 1024;
    return 0;
}

/// How much the network log that reports carry has taken in. It lasts through restarts, as reports need it to.
class NetworkLogMeter : private verdalune::core::events::EventListener
{
public:
    NetworkLogMeter()
    {
        addListener<verdalune::core::events::debug_events::NetLogRecivedEvent>(
            [this](const auto& event) { bytes_ += event.line.size(); });
    }

    double megabytes() const { return static_cast<double>(bytes_) / (1024 * 1024); }

private:
    std::size_t bytes_ = 0;
};

std::string typeName(const Node& node)
{
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name{
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status), std::free};
    return status == 0 ? name.get() : typeid(node).name();
}

void collectMenus(Node& node, std::vector<Menu*>& menus)
{
    if (auto* menu = dynamic_cast<Menu*>(&node))
        menus.push_back(menu);
    for (const auto& child : node.children())
        collectMenus(*child, menus);
}

/// The whole game on a full farm against the development server: how soon it can be played, how quickly each menu
/// opens, and whether restarts leave anything behind.
class WholeGame : public support::FarmScenario
{
public:
    /// From the launch to the farm taking touches, less the frames that the splash plays by the clock.
    double launch()
    {
        account = server.preparePlayer(device.device, "full", "{}");
        const auto start = std::chrono::steady_clock::now();
        GameScenario::launch();
        waitForGameScene();
        return millisecondsSince(start);
    }

    /// The slowest opening among all menus: the call and the frame that shows it.
    std::pair<double, std::string> slowestMenu()
    {
        std::vector<Menu*> menus;
        collectMenus(UiManager::getInstance().holder(), menus);
        std::pair<double, std::string> slowest{0, ""};
        for (Menu* menu : menus) {
            settle();
            const auto start = std::chrono::steady_clock::now();
            menu->openMenu();
            stage.step();
            const double took = millisecondsSince(start);
            if (took > slowest.first)
                slowest = {took, menu->name().empty() ? typeName(*menu) : menu->name()};
            menu->closeMenu();
            settle();
        }
        takeAssertions(); // Menus opened without their building or message may complain; only speed counts here.
        return slowest;
    }

    struct Footprint
    {
        double megabytes;
        double nodes;
        double subscriptions;
    };

    Footprint footprint() const
    {
        return {memoryMegabytes("VmRSS"), static_cast<double>(Node::liveCount()),
                static_cast<double>(verdalune::core::events::SubscriptionTable::countAll())};
    }

    using GameScenario::restart;

private:
    void TestBody() override {}
};

void playingTheWholeGame(benchmark::State& state)
{
    WholeGame game;
    for ([[maybe_unused]] auto round : state) {
        state.counters["launch_to_farm_ms"] = game.launch();
        const auto [slowest, name] = game.slowestMenu();
        state.counters["slowest_menu_open_ms"] = slowest;
        state.SetLabel("slowest menu: " + name);

        const NetworkLogMeter networkLog;
        game.restart();
        game.restart();
        const WholeGame::Footprint second = game.footprint();
        const double networkLogAtSecond = networkLog.megabytes();
        for (int restart = 2; restart < kRestarts / 2; ++restart)
            game.restart();
        state.counters["restart_50_mb"] = game.footprint().megabytes;
        for (int restart = kRestarts / 2; restart < kRestarts; ++restart)
            game.restart();
        const WholeGame::Footprint last = game.footprint();
        state.counters["restart_2_mb"] = second.megabytes;
        state.counters["restart_100_mb"] = last.megabytes;
        // Each login adds its requests to the network log, which grows to its cap of 8 MB.
        state.counters["restart_100_mb_less_network_log"] =
            last.megabytes - (networkLog.megabytes() - networkLogAtSecond);
        state.counters["restart_2_nodes"] = second.nodes;
        state.counters["restart_100_nodes"] = last.nodes;
        state.counters["restart_2_subscriptions"] = second.subscriptions;
        state.counters["restart_100_subscriptions"] = last.subscriptions;
        state.counters["peak_mb"] = memoryMegabytes("VmHWM");
    }
}
BENCHMARK(playingTheWholeGame)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
