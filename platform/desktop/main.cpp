// The desktop launcher: reads the command line, stands in for a phone and runs the game in a window.

#include "ApplicationShell.h"
#include "core/Config.h"
#include "engine/base/Random.h"
#include "engine/storage/Files.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/FrameLoop.h"

#include <cstdio>
#include <random>
#include <span>
#include <stdexcept>

namespace {

using verdalune::core::Config;

struct Options
{
    std::string assets = "assets";
    std::string profile = "default";
    engine::Size windowSize{1280, 720};
    bool offline = false;
};

engine::Size parseSize(const std::string& text)
{
    unsigned width = 0;
    unsigned height = 0;
    // Both numbers must be read and neither may be zero: "1280x720" passes, while "1280" and
    // "0x720" are refused.
    if (std::sscanf(text.c_str(), "%5ux%5u", &width, &height) != 2 || width == 0 || height == 0)
        throw std::invalid_argument("a size reads like 1280x720");
    return {width, height};
}

Options parseOptions(std::span<char*> arguments)
{
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string option = arguments[i];
        // Moves the loop's own index on, so that a value is not then taken for an option. For
        // "--profile test" it steps from 0 to 1, returns "test", and the loop goes on at 2.
        const auto value = [&]() -> std::string {
            if (++i == arguments.size())
                throw std::invalid_argument(option + " needs a value");
            return arguments[i];
        };
        if (option == "--offline")
            options.offline = true;
        else if (option == "--assets")
            options.assets = value();
        else if (option == "--profile")
            options.profile = value();
        else if (option == "--size")
            options.windowSize = parseSize(value());
        else
            throw std::invalid_argument("unknown option " + option);
    }
    return options;
}

// The order matters. The folders and the platform are in place before the game launches, and the
// director has its window by then. Platform and director get the addresses of locals, so `device`
// and `window` must stay declared ahead of `game` and outlive its run.
int play(const Options& options)
{
    const auto folder = platform::desktop::profileFolder(options.profile);
    engine::files::setAssetsFolder(options.assets);
    engine::files::setWritableFolder(folder);
    engine::random::seed(std::random_device()());
    platform::desktop::DesktopPlatform device(folder, [] { return Config::getInstance().forceUpdateUrl; });
    platform::install(&device);

    engine::Window window(options.windowSize, engine::Window::Kind::ON_SCREEN);
    engine::Director::instance().setDisplay(&window);
    // The `&=` can only switch `online` off: with "--offline" it becomes false, and without it the
    // configured value stands.
    ApplicationShell game([&](Config& config) { config.online &= !options.offline; });
    const bool launched = game.didFinishLaunching();
    if (launched)
        platform::desktop::FrameLoop(game, window).run();
    // Also reached after a failed launch, and while the window and the game still exist.
    engine::Director::instance().shutDown();
    return launched ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    // A bad option or profile name arrives here as an exception and ends as one line on stderr and
    // a failing exit status.
    try {
        return play(parseOptions({argv + 1, argv + argc}));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "verdalune: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
