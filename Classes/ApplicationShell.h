#pragma once

#include "core/events/EventListener.h"
#include "engine/base/Ref.h"
#include "engine/scene/Application.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Scene;
}

namespace verdalune::core {
class Config;
}

namespace verdalune::utils {
class ScreenLog;
}

/// The game as its host sees it. It starts the services and leads from the splash scene, through the catalogue and the
/// login, to the game scene; in local mode it goes there at once. On `RESTART_GAME` it does the last step over again.
class ApplicationShell : public engine::Application, private verdalune::core::events::EventListener
{
public:
    /// Changes the settings after "config.json" has been read, as a command-line option does.
    using ConfigOverride = std::function<void(verdalune::core::Config&)>;

    explicit ApplicationShell(ConfigOverride overrideConfig = {});
    ~ApplicationShell() override;

    bool didFinishLaunching() override;
    void didEnterBackground() override;
    /// After a long absence the farm is stale, so the platform is asked to restart the application.
    void willEnterForeground() override;

private:
    struct Listeners;

    // The launch.
    void readConfig();
    void setUpScreen();
    void startServices();
    void subscribe();

    // The way to the game scene.
    void askForServerAddresses();
    void onServerAddresses(const std::string& answer);
    engine::Scene* loadOperationsAndShowSplash();
    engine::Scene* showSplash(std::function<void()> handOver);
    void startOver();
    void handOver();
    void onCatalogue(const std::string& answer);
    void logIn();
    void startLocalGame();
    void showGameScene();
    /// False when the error scene is up, which nothing replaces.
    bool show(engine::Scene* scene, bool withLog);

    // The restart.
    void requestRestart();
    void restartGame();
    template <class Failure>
    void showOnSplashAfterRestart();

    ConfigOverride overrideConfig_;
    engine::Ref<verdalune::utils::ScreenLog> screenLog_;
    std::unique_ptr<Listeners> listeners_;
    /// In seconds of the device's clock; 0 until the application has been in the background.
    std::int64_t backgroundTime_ = 0;
    bool hasCatalogue_ = false;
    bool isRestartDue_ = false;
    bool isLoggingInAgain_ = false;
};
