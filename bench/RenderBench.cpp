#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "support/Stage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace engine;

constexpr int kWidth = 1138;
constexpr int kHeight = 640;
constexpr int kSide = 96;
constexpr int kSprites = 2000;
constexpr int kOffScreenSprites = 20000;

/// A half-transparent disc.
std::string writeSprite()
{
    Screenshot image{kSide, kSide};
    for (int i = 0; i < kSide * kSide; ++i) {
        const bool isInside = Vec2(i % kSide, i / kSide).distanceTo({kSide / 2, kSide / 2}) * 2 < kSide;
        image.pixels.push_back(Color{240, 180, 60}.withAlpha(isInside ? 200 : 0));
    }
    const std::string path = files::writableFolder() + "sprite.png";
    image.savePng(path);
    return path;
}

SDL_Rect placeOf(int sprite)
{
    return {sprite * 131 % (kWidth - kSide), sprite * 71 % (kHeight - kSide), kSide, kSide};
}

void addSprites(Node& parent, const std::string& path, int count, Vec2 shift)
{
    for (int i = 0; i < count; ++i) {
        Sprite* sprite = parent.addChild(Sprite::fromFile(path));
        sprite->setAnchor({0, 0});
        sprite->setScale(kPixelsPerUnit);
        sprite->setPosition(Vec2(placeOf(i).x, placeOf(i).y) + shift);
    }
}

/// The same sprites through SDL's own batching renderer, in a window and context of its own.
class SdlSprites
{
public:
    explicit SdlSprites(const std::string& path)
    {
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        const CurrentContext keep;
        SDL_CreateWindowAndRenderer(kWidth, kHeight, SDL_WINDOW_OPENGL, &window_, &renderer_);
        texture_ = IMG_LoadTexture(renderer_, path.c_str());
    }

    ~SdlSprites()
    {
        const CurrentContext keep;
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
    }

    void paint() const
    {
        const CurrentContext keep;
        SDL_RenderClear(renderer_);
        for (int i = 0; i < kSprites; ++i) {
            const SDL_Rect place = placeOf(i);
            SDL_RenderCopy(renderer_, texture_, nullptr, &place);
        }
        SDL_RenderFlush(renderer_);
        GraphicsDevice::finish();
    }

private:
    /// Gives the stage its context back at the end of a scope.
    struct CurrentContext
    {
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        SDL_GLContext context = SDL_GL_GetCurrentContext();
        ~CurrentContext() { SDL_GL_MakeCurrent(window, context); }
    };

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

template <class Work>
double millisecondsOf(const Work& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// Keeps the processor busy for that long, as building a larger draw list would.
void workFor(std::chrono::microseconds time)
{
    const auto until = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < until) {
    }
}

/// The three frames take turns, so that the load of the machine weighs on all alike.
///
/// Software GL's threads fall asleep while the draw list is built, and a frame pays for waking them: any work before
/// a frame makes it longer by more than the work itself. So beside the whole frames this measures the draw list alone,
/// and what the same frame costs after as much work of no use as the off-screen sprites take.
void spritesAgainstSdl(benchmark::State& state)
{
    support::Stage stage({kWidth, kHeight});
    const std::string path = writeSprite();
    addSprites(stage.showEmptyScene(), path, kSprites, {});
    Node* offScreen = stage.scene().add<Node>();
    addSprites(*offScreen, path, kOffScreenSprites, {2 * kWidth, 0});
    stage.paint();
    const SdlSprites sdlSprites(path);

    std::vector<double> ours, sdl, extra, listExtra, idleExtra;
    for ([[maybe_unused]] auto round : state) {
        offScreen->setVisible(false);
        ours.push_back(millisecondsOf([&] { stage.paint(); }));
        const double list = millisecondsOf([&] { stage.drawList(); });
        sdl.push_back(millisecondsOf([&] { sdlSprites.paint(); }));
        offScreen->setVisible(true);
        extra.push_back(millisecondsOf([&] { stage.paint(); }) - ours.back());
        listExtra.push_back(millisecondsOf([&] { stage.drawList(); }) - list);
        offScreen->setVisible(false);
        const auto work = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::duration<double, std::milli>(std::max(listExtra.back(), 0.0)));
        idleExtra.push_back(millisecondsOf([&] {
                                workFor(work);
                                stage.paint();
                            }) -
                            ours.back());
    }
    state.counters["ours_ms"] = median(ours);
    state.counters["sdl_ms"] = median(sdl);
    state.counters["ratio"] = median(ours) / median(sdl);
    state.counters["off_screen_extra_ms"] = median(extra);
    state.counters["off_screen_draw_list_extra_ms"] = median(listExtra);
    state.counters["same_work_of_no_use_extra_ms"] = median(idleExtra);
}
BENCHMARK(spritesAgainstSdl)->Iterations(60)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
