#pragma once

#include "support/FarmScenario.h"

namespace support {

/// A scenario over several runs of the application. The earlier runs are processes of their own, so nothing reaches
/// the last one but the writable folder, the server and the time.
///
///     playUntilKilled([&] { start(); player.tap("settings_button"); ... });
///     openGame();
class RelaunchScenario : public FarmScenario
{
protected:
    /// Plays a story, which starts the game, in another process and kills that at the story's end. Its failures are
    /// the test's; of its variables only the ids in `account` come back. Call it before this process starts its own
    /// game.
    void playUntilKilled(const std::function<void()>& story);

    /// Starts the game on whatever farm the device has.
    void openGame() { startAsNewPlayer(); }

private:
    void playAndCheck(const std::function<void()>& story);
};

} // namespace support
