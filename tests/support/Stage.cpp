#include "support/Stage.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/Files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace support {
namespace {

using engine::Director;

constexpr engine::Size kLargestFrame{1920, 1080};

/// One window serves every stage of the process and stays open, since loaded textures belong to its context. A stage
/// draws into its bottom-left corner.
const engine::GraphicsDevice& graphicsDevice()
{
    static const auto* device = [] {
        static auto* window = new engine::Window(kLargestFrame, engine::Window::Kind::OFF_SCREEN);
        if (!window->open("stage"))
            throw std::runtime_error("cannot open an off-screen window");
        return new engine::GraphicsDevice;
    }();
    return *device;
}

/// The test that runs in this process, as ctest names it.
std::string currentTest()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return test ? std::string(test->test_suite_name()) + "." + test->name() : "outside any test";
}

/// Tests run side by side, so a picture's name must belong to one test: the first to take it leaves its name in the
/// gallery's hidden list, and another test that asks for the same name is stopped.
void claim(const std::filesystem::path& gallery, const std::string& name)
{
    const auto owner = gallery / ".owners" / (name + ".txt");
    std::filesystem::create_directories(owner.parent_path());
    const std::string test = currentTest();
    auto offer = owner;
    offer += "." + std::to_string(getpid());
    std::ofstream(offer) << test;
    // A hard link comes into being whole or not at all, whoever else tries at the same moment.
    const bool isTaken = link(offer.c_str(), owner.c_str()) != 0;
    std::filesystem::remove(offer);
    if (!isTaken)
        return;
    std::string holder;
    std::getline(std::ifstream(owner), holder);
    if (holder != test)
        throw std::logic_error("the gallery picture \"" + name + "\" is already taken by " + holder);
}

} // namespace

Stage::Stage(engine::Size frameSize) : frameSize_(frameSize)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::files::setAssetsFolder(assetsFolder());
    engine::files::setWritableFolder(writable_.path());
    engine::random::seed(1);
    engine::setErrorSink([this](const std::string& message) { errors_.push_back(message); });
    Director::instance().setDisplay(this);
    Director::instance().setDesignHeight(640);
}

Stage::~Stage()
{
    Director::instance().shutDown();
    Director::instance().setDisplay(nullptr);
    engine::setErrorSink(nullptr);
}

engine::Scene& Stage::showEmptyScene()
{
    Director::instance().runScene(engine::create<engine::Scene>());
    step();
    return scene();
}

engine::Scene& Stage::scene() const
{
    engine::Scene* running = Director::instance().runningScene();
    if (!running)
        throw std::logic_error("no scene is running");
    return *running;
}

void Stage::step(float dt)
{
    if (frameHook_)
        frameHook_(dt);
    Director::instance().step(dt);
}

void Stage::wait(float seconds)
{
    for (long frames = std::lround(seconds / kFrameTime); frames > 0; --frames)
        step();
}

bool Stage::waitUntil(const std::function<bool()>& condition, float seconds)
{
    for (long frames = std::lround(seconds / kFrameTime); frames > 0 && !condition(); --frames)
        step();
    return condition();
}

engine::Node* Stage::find(std::string_view name) const
{
    engine::Node* found = nullptr;
    forEachShown(scene(), [&](engine::Node& node) {
        if (!found && node.name() == name)
            found = &node;
    });
    return found ? found : scene().findByName(name);
}

const engine::Renderer& Stage::drawList()
{
    Director::instance().draw(renderer_);
    return renderer_;
}

void Stage::paint()
{
    graphicsDevice().paint(drawList(), frameSize_);
    engine::GraphicsDevice::finish();
}

engine::Screenshot Stage::screenshot()
{
    paint();
    return engine::GraphicsDevice::readPixels(frameSize_);
}

engine::Color Stage::pixelAt(engine::Vec2 point)
{
    const engine::Vec2 pixel = point * Director::instance().pixelScale();
    const engine::Screenshot shot = screenshot();
    return shot.at(static_cast<int>(pixel.x), shot.height - 1 - static_cast<int>(pixel.y));
}

void Stage::snap(const std::string& name)
{
    const char* gallery = std::getenv("VERDALUNE_GALLERY");
    if (!gallery) {
        drawList();
        return;
    }
    claim(gallery, name);
    const auto path = std::filesystem::path(gallery) / (name + ".png");
    std::filesystem::create_directories(path.parent_path());
    // Written aside and then moved into place, so that no one sees half a picture.
    auto written = path;
    written += "." + std::to_string(getpid()) + ".part";
    if (!screenshot().savePng(written))
        throw std::runtime_error("cannot write " + written.string());
    std::filesystem::rename(written, path);
}

void Stage::forEachShown(engine::Node& node, const std::function<void(engine::Node&)>& visitor)
{
    if (!node.isVisible())
        return;
    visitor(node);
    for (const auto& child : node.children())
        forEachShown(*child, visitor);
}

} // namespace support
