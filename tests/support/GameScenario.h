#pragma once

#include "core/Config.h"
#include "gameplay/WorldState.h"
#include "support/DevServer.h"
#include "support/EventRecorder.h"
#include "support/FakePlatform.h"
#include "support/Player.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

class ApplicationShell;

namespace support {

/// Plays the real game, headless, with the built assets, against the development server or in local mode.
///
///     TEST_F(FarmScenario, WheatRipens)
///     {
///         start("young", R"({"stock":{"crop_wheat":3}})");
///         player.drag("crop_menu_wheat_icon", {garden});
///         wait(2 * kHour);
///         EXPECT_EQ(server.requests("plant").size(), 1u);
///     }
///
/// The device and the server share one virtual clock, which the frames drive, and every HTTP request is answered
/// before the next frame. A test fails if it leaves an assertion, a restart or an engine error (a missing picture,
/// sound or text) untaken. The client does not adopt the server's resources, so any mismatch is such an assertion.
class GameScenario : public testing::Test
{
protected:
    static constexpr int kMinute = 60;
    static constexpr int kHour = 60 * kMinute;
    static constexpr int kDay = 24 * kHour;

    explicit GameScenario(engine::Size frameSize = {1138, 640});
    ~GameScenario() override;

    // Each test starts the game once. These three return with the game scene running, or throw.

    /// On a prepared farm; see `DevServer::preparePlayer`.
    void start(const std::string& preset = "young", const std::string& overrides = "{}");
    /// On a device that the server has never seen.
    void startAsNewPlayer();
    /// Without a server, on the packaged farm or on the text of a farm file.
    void startLocally(const std::string& farm = {});

    /// Only launches, for tests of the way to the game scene.
    void launch();
    void waitForGameScene();
    bool isInGameScene() const;

    /// Restarts the game and waits for its new scene; the farm is then what the server has.
    void restart();

    /// Lets time pass. Up to ten seconds are played frame by frame; of a longer wait, the clocks skip all but a second
    /// at the start and two at the end, so hours cost no more than that. Timers of nodes feel only the played part.
    void wait(double seconds);
    /// Plays a few frames, until all requests are answered and what the socket carries has arrived.
    void settle();
    /// Plays frames, giving the network real time, until the condition holds. False after twenty real seconds.
    [[nodiscard]] bool waitFor(const std::function<bool()>& condition);

    /// Somebody else to act through `server.call`.
    DevServer::Account addPlayer(const std::string& preset = "young", const std::string& overrides = "{}");

    /// Each gives what has happened since its last call, which is thereby expected. See also `stage.takeErrors()`.
    std::vector<std::string> takeAssertions();
    int takeRestarts() { return std::exchange(restarts_, 0); }

    static verdalune::gameplay::WorldState& world() { return verdalune::gameplay::WorldState::getInstance(); }
    ApplicationShell& shell() { return *shell_; }

    FakePlatform device;
    Stage stage;
    Player player{stage};
    DevServer server{device.now()};
    /// The player's own, once `start` has prepared it.
    DevServer::Account account;
    /// The paths of the music and effects played so far.
    std::vector<std::string> sounds;
    /// Set before the start to change further settings.
    std::function<void(verdalune::core::Config&)> configure;
    /// Clear it to have frames go on while answers are on their way, as with `server.delayNext`.
    bool answersComeAtOnce = true;

private:
    void adjust(verdalune::core::Config& config);
    void beforeFrame(float dt);
    void advanceClocks(double seconds);

    std::unique_ptr<ApplicationShell> shell_;
    verdalune::core::events::EventListener listener_;
    std::vector<verdalune::core::events::debug_events::AssertionFailedEvent> assertions_;
    bool online_ = true;
    int restarts_ = 0;
    int gameStarts_ = 0;
    int otherPlayers_ = 0;
};

} // namespace support
