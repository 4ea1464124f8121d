#pragma once

#include "display/Shorthands.h"
#include "engine/scene/Scene.h"

namespace engine {
class LoadingBar;
}

namespace verdalune::display {

namespace ui {
class YesNoDialog;
}

/// The scene that is shown while the game loads: the maker's logo for a second, then the game's with a loading bar and
/// a hint. After that second it calls the hand-over, once. It drives the game clock and shows why a start has failed.
class SplashScene : public engine::Scene, private EventListener
{
public:
    /// A quiet one has no maker's logo and says nothing of loading.
    SplashScene(bool quiet, std::function<void()> handOver) : quiet_(quiet), handOver_(std::move(handOver)) {}
    bool init();

    void setProgress(float fraction);

private:
    void update(float dt) override;

    void buildGameLogo();
    void buildLoadingBar();
    void getHints();
    void setPositionAndText();
    void showMakersLogo();
    void fillLoadingBar();
    void buildFailureDialogs();
    void onNetworkError();
    void onOpenMaintenance();
    void onOpenForceUpdatePopup();

    bool quiet_;
    std::function<void()> handOver_;
    Label* hintLabel_ = nullptr;
    engine::LoadingBar* loadingBar_ = nullptr;
    std::vector<std::string> hints_;
    Node* shade_ = nullptr;
    ui::YesNoDialog* dialog_ = nullptr;
};

} // namespace verdalune::display
