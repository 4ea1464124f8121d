/*
 * Advances and draws the running scene. `runScene` only queues a scene in `nextScene_`; `step`
 * swaps it in after posted work, actions and timers have run, so these can ask for the change
 * while the old scene is still whole. `leaveScene` takes the old scene down for both `step` and
 * `shutDown`.
 */
#include "engine/scene/Director.h"

#include "engine/base/MainThread.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {

Director& Director::instance()
{
    // Never destroyed: services that die with the process still cancel their timers.
    static auto* director = new Director;
    return *director;
}

void Director::setDesignHeight(float height)
{
    // The display must be set first. A frame of 1920 by 1080 and a height of 640 give 1137.78, cut
    // to a width of 1137.
    const Size frame = display_->frameSize();
    designSize_ = {std::trunc(frame.width / frame.height * height), height};
}

float Director::pixelScale() const
{
    if (!display_ || !display_->isOpen())
        return 1;
    const Size frame = display_->frameSize();
    return std::min(frame.width / designSize_.width, frame.height / designSize_.height);
}

void Director::runScene(Scene* scene)
{
    keepUntilFrameEnd(nextScene_);
    nextScene_ = scene;
}

void Director::step(float dt)
{
    pollMainThread();
    actions_.update(dt);
    scheduler_.update(dt);
    releaseFrameObjects();

    if (nextScene_) {
        leaveScene();
        // Emptied before `enter`, so a scene that calls `runScene` while entering queues its
        // successor for the next step.
        scene_ = std::exchange(nextScene_, nullptr);
        scene_->enter();
        releaseFrameObjects();
    }
}

void Director::draw(Renderer& renderer)
{
    renderer.begin(designSize_);
    if (scene_)
        scene_->visit(renderer, {});
}

void Director::shutDown()
{
    leaveScene();
    nextScene_ = nullptr;
    actions_.stopAll();
    actions_.update(0);
    scheduler_.unscheduleAll();
    scheduler_.update(0);
    releaseFrameObjects();
    hasEnded_ = false;
}

void Director::leaveScene()
{
    if (!scene_)
        return;
    input_.cancelAllTouches();
    scene_->exit();
    scene_->stopBranch();
    releaseFrameObjects();
    scene_ = nullptr;
}

} // namespace engine
