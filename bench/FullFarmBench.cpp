#include "engine/scene/Director.h"
#include "support/FarmScenario.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

namespace {

using namespace engine;

constexpr int kFramesPerCircle = 240;

/// The farm with all land and 500 items, under a finger that drags it round and round.
class FullFarm : public support::FarmScenario
{
public:
    FullFarm()
    {
        start("full");
        stage.beforeEachFrame([this](float dt) { device.advance(dt); }); // The server's clock is left behind.
        stage.paint();
        Director::instance().input().touchBegan(0, fingerAt(frame_));
    }

    void zoomTo(float zoom) { lookAt({-10, 184}, zoom); }

    void update()
    {
        Director::instance().input().touchMoved(0, fingerAt(++frame_));
        stage.step();
    }

    using FarmScenario::stage;

private:
    static Vec2 fingerAt(int frame)
    {
        const float angle = 2 * kPi * static_cast<float>(frame) / kFramesPerCircle;
        return {569 + 450 * std::sin(angle), 320 + 250 * std::cos(angle)};
    }

    void TestBody() override {}

    int frame_ = 0;
};

double threadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double percentile(std::vector<double> values, std::size_t percent)
{
    std::sort(values.begin(), values.end());
    return values[(values.size() - 1) * percent / 100];
}

/// The game's own share of a frame, in processor time: input, update and the draw list.
void measureOwnWork(FullFarm& farm, benchmark::UserCounters& counters, const std::string& view)
{
    std::vector<double> work, drawCalls;
    for (int frame = 0; frame < 10 * kFramesPerCircle; ++frame) {
        const double start = threadMilliseconds();
        farm.update();
        const std::size_t calls = farm.stage.drawList().drawCalls();
        work.push_back(threadMilliseconds() - start);
        drawCalls.push_back(static_cast<double>(calls));
    }
    counters[view + "_work_median_ms"] = percentile(work, 50);
    counters[view + "_work_p99_ms"] = percentile(work, 99);
    counters[view + "_most_draw_calls"] = percentile(drawCalls, 100);
}

/// The whole frame until the graphics device has finished it: by the wall clock, and in the time of all processors.
void measureWholeFrames(FullFarm& farm, benchmark::UserCounters& counters, const std::string& view)
{
    std::vector<double> frames;
    const std::clock_t processorStart = std::clock();
    for (int frame = 0; frame < kFramesPerCircle; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        farm.update();
        farm.stage.paint();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    counters[view + "_frame_median_ms"] = percentile(frames, 50);
    counters[view + "_frame_p99_ms"] = percentile(frames, 99);
    counters[view + "_frame_all_cores_ms"] =
        1e3 * static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC / kFramesPerCircle;
}

/// One game serves all measurements, as a process has only one set of services.
void panningOverAFullFarm(benchmark::State& state)
{
    FullFarm farm;
    for ([[maybe_unused]] auto round : state) {
        for (const auto& [view, zoom] : {std::pair("opening", 1.f), std::pair("far", 0.5f)}) {
            farm.zoomTo(zoom);
            measureOwnWork(farm, state.counters, view);
            measureWholeFrames(farm, state.counters, view);
        }
    }
}
BENCHMARK(panningOverAFullFarm)->Iterations(1)->Unit(benchmark::kSecond)->MeasureProcessCPUTime();

} // namespace
