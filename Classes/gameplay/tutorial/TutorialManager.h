#pragma once

#include "gameplay/tutorial/StepContext.h"
#include "gameplay/tutorial/TutorialScript.h"

namespace verdalune::display {
class TouchPanZoomLayer;
}

namespace verdalune::gameplay {

/// Leads a new player through the script, one step at a time. While it runs, the camera is locked, buildings cannot be
/// moved and only the touches that the step allows reach the game. It stores nothing: it starts on a farm with no
/// experience and nothing growing, when the opening dialogue ends.
class TutorialManager : private core::events::EventListener
{
public:
    /// Call it before the ground and the menus subscribe, so that it can keep events from them. The layer must lie
    /// above the user interface.
    void init(engine::Layer* layer, display::Ground* ground, display::TouchPanZoomLayer* camera);
    void start();

    /// Whether the tutorial holds the input.
    bool isRunning() const { return step_ != kNoStep; }
    /// Counted from 1; 0 while the tutorial is not running.
    int stepNumber() const { return step_; }

private:
    static constexpr int kNoStep = 0;
    static constexpr int kNoTouch = -1;

    void listenForTouches(engine::Layer& layer);
    void listenForEvents();
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void forget(const engine::Touch& touch);

    const tutorial::TutorialStep& currentStep() const { return script_.at(static_cast<std::size_t>(step_ - 1)); }
    void startStep(int number);
    void onStepEnded(tutorial::StepContext::Outcome outcome);
    void cleanStep();

    display::TouchPanZoomLayer* camera_ = nullptr;
    std::vector<tutorial::TutorialStep> script_;
    std::optional<tutorial::StepContext> context_;
    int step_ = kNoStep;
    int trackedTouch_ = kNoTouch;
    bool isArmed_ = false;
};

} // namespace verdalune::gameplay
