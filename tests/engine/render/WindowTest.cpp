/*
 * Opens an on-screen window with no display to be found and expects a refusal with a single
 * one-line error.
 */
#include "engine/render/Window.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Window, WithoutADisplayItSaysSoInOneLineAndStaysShut)
{
    // SDL chooses its video driver by these variables, so a desktop session would otherwise let
    // the window open.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER); // Another test of this process may have chosen the off-screen driver.
    std::vector<std::string> errors;
    setErrorSink([&](const std::string& error) { errors.push_back(error); });

    Window window({640, 480}, Window::Kind::ON_SCREEN);
    EXPECT_FALSE(window.open("Verdalune"));
    EXPECT_FALSE(window.isOpen());
    // The sink refers to the local list and has to be detached before that list goes out of scope.
    setErrorSink({});
    EXPECT_THAT(errors, testing::ElementsAre(
                            testing::AllOf(testing::HasSubstr("no display"), testing::Not(testing::HasSubstr("\n")))));
}

} // namespace
} // namespace engine
