#pragma once

#include "engine/actions/ActionRunner.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/Input.h"
#include "engine/scene/Scheduler.h"

#include <string>

namespace engine {

class Renderer;
class Scene;

/// What the picture is shown on. The host provides it.
class Display
{
public:
    virtual ~Display() = default;
    virtual bool isOpen() const = 0;
    /// False, after saying why, when there is nothing to show a window on.
    virtual bool open(const std::string& title) = 0;
    /// The size in pixels.
    virtual Size frameSize() const = 0;
};

/// Runs the scene, one frame at a time, and holds what all nodes share: the scheduler, the actions and the input.
class Director
{
public:
    static Director& instance();

    void setDisplay(Display* display) { display_ = display; }
    Display& display() const { return *display_; }

    /// Fixes the design height; the design width follows from the display's shape now and stays.
    void setDesignHeight(float height);
    Size designSize() const { return designSize_; }
    /// How many pixels a design unit covers on the display as it is now.
    float pixelScale() const;

    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    bool showsStatistics() const { return showsStatistics_; }
    void setShowsStatistics(bool shows) { showsStatistics_ = shows; }

    /// Makes `scene` the running one at the end of the next step. The old scene is destroyed before the new enters.
    void runScene(Scene* scene);
    /// While a scene enters it is already the running one.
    Scene* runningScene() const { return scene_; }
    /// The scene that is about to run, if any.
    Scene* nextScene() const { return nextScene_; }

    /// Asks the host to end the program.
    void end() { hasEnded_ = true; }
    bool hasEnded() const { return hasEnded_; }

    Scheduler& scheduler() { return scheduler_; }
    ActionRunner& actions() { return actions_; }
    Input& input() { return input_; }

    /// Advances the world by one frame: network and posted work, actions, timers, then the change of scene.
    void step(float dt);
    /// Fills the renderer's draw list with the running scene.
    void draw(Renderer& renderer);
    /// Destroys the scenes and stops everything that was running.
    void shutDown();

private:
    Director() = default;

    void leaveScene();

    Display* display_ = nullptr;
    Size designSize_{960, 640};
    float frameInterval_ = 1.f / 60;
    bool showsStatistics_ = false;
    bool hasEnded_ = false;
    Ref<Scene> scene_;
    Ref<Scene> nextScene_;
    Scheduler scheduler_;
    ActionRunner actions_;
    Input input_;
};

} // namespace engine
