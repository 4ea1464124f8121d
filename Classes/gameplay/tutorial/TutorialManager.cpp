/*
 * Runs the script one step at a time. startStep() locks the camera and calls the step's body after
 * a pause; the step reports its outcome to onStepEnded(), which cleans up and picks the next
 * number. Input reaches the step through the context's slots, which the listeners look up at each
 * event, so a step takes control by replacing a slot.
 */
#include "gameplay/tutorial/TutorialManager.h"

#include "core/AnalyticsWrapper.h"
#include "core/events/MenuMessages.h"
#include "display/Ground.h"
#include "display/TouchPanZoomLayer.h"
#include "display/events/BuildingEvents.h"
#include "display/events/DragEvents.h"
#include "gameplay/WorldState.h"

namespace verdalune::gameplay {

using namespace display;
using Outcome = tutorial::StepContext::Outcome;

namespace {

/// Lets the action that ended one step finish before the next looks at the game.
constexpr float kPauseBetweenSteps = 0.1f;

/// Calls a copy, because a step that ends empties the slot that it is running in.
template <class Slot, class... Arguments>
auto forwardTo(Slot slot, const Arguments&... arguments)
{
    return slot(arguments...);
}

} // namespace

void TutorialManager::init(Layer* layer, Ground* ground, TouchPanZoomLayer* camera)
{
    camera_ = camera;
    script_ = tutorial::makeScript();
    // Has to come before listenForEvents(), which keeps a reference to the context's slots.
    context_.emplace(*layer, *ground, [this](Outcome outcome) { onStepEnded(outcome); });
    listenForTouches(*layer);
    listenForEvents();

    const WorldState& world = WorldState::getInstance();
    isArmed_ = world.getXp() == 0 && world.getProcessingResources().empty();
    // Until the first step is over, the end of a dialogue starts the tutorial again from there.
    addListener<events::STORY_DIALOGS_FINISHED>([this] {
        if (isArmed_)
            start();
    });
}

void TutorialManager::start()
{
    // Drops a step already under way, with its pending calls, so that two cannot run side by side.
    cleanStep();
    startStep(1);
}

void TutorialManager::listenForTouches(Layer& layer)
{
    // The first hears the end of every touch, whether or not the second lets it through.
    layer.addTouchListener({.began = [](const Touch&) { return true; },
                            .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                            .cancelled = [this](const Touch& touch) { forget(touch); },
                            .swallows = false});
    layer.addTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); }});
}

void TutorialManager::listenForEvents()
{
    constexpr bool kConsume = true;
    const tutorial::Slots& slots = context_->slots;
    addListener<events::SelectedCropMovedEvent>([&slots] { return forwardTo(slots.selectedCropMoved); }, kConsume);
    addListener<events::HarvestHandMovedEvent>(
        [&slots](const auto& moved) { return moved.touch && forwardTo(slots.harvestHandMoved, *moved.touch); },
        kConsume);
    addListener<events::BuildingClickedEvent>(
        [&slots](const auto& click) { return forwardTo(slots.buildingClicked, click); }, kConsume);
    addListener<events::BuildingSelectedToPlaceEvent>(
        [&slots](const auto& item) { return forwardTo(slots.buildingSelectedToPlace, item); }, kConsume);
}

bool TutorialManager::onTouchBegan(const Touch& touch)
{
    if (!isRunning() || context_->isQuestionOpen())
        return false;
    // Only one finger is followed. A second one is kept from the game without touchBegan hearing
    // of it, though touchEnded still hears it lift.
    if (trackedTouch_ != kNoTouch || touch.isWheel())
        return true;
    trackedTouch_ = touch.id();
    return forwardTo(context_->slots.touchBegan, touch);
}

void TutorialManager::onTouchEnded(const Touch& touch)
{
    // Comes before the slot is called, as the slot may end the step.
    forget(touch);
    forwardTo(context_->slots.touchEnded, touch);
}

void TutorialManager::forget(const Touch& touch)
{
    if (touch.id() == trackedTouch_)
        trackedTouch_ = kNoTouch;
}

void TutorialManager::startStep(int number)
{
    step_ = number;
    camera_->lock();
    context_->ground().disableEditMode();
    // During the pause the slots are at their defaults, so touchBegan already keeps touches from
    // the game. The body is looked up only when the pause is over.
    context_->inStepDelayCall([this] { currentStep().body(*context_); }, kPauseBetweenSteps);
}

void TutorialManager::onStepEnded(Outcome outcome)
{
    // These are read before cleanStep(), which sets step_ to 0 and so leaves currentStep() without
    // a valid index.
    const tutorial::TutorialStep& step = currentStep();
    const int same = step_;
    const int next = step_ + 1;
    isArmed_ = false;
    if (outcome == Outcome::SUCCESS && !step.analyticsName.empty())
        AnalyticsWrapper::trackEvent(step.analyticsName);
    cleanStep();

    // A retry at step 19 goes to its alt, 18. Success at step 50, the last, makes next 51, so the
    // name menu opens instead. FAILURE matches no branch and leaves the tutorial stopped.
    if (outcome == Outcome::RETRY)
        startStep(step.alt);
    else if (outcome == Outcome::AGAIN)
        startStep(same);
    else if (outcome == Outcome::SUCCESS && next <= std::ssize(script_))
        startStep(next);
    else if (outcome == Outcome::SUCCESS || outcome == Outcome::HAND_OVER)
        dispatchEvent(messages::OPEN_ENTER_NAME_MENU{});
}

void TutorialManager::cleanStep()
{
    step_ = kNoStep;
    context_->clean();
    camera_->unlock();
    context_->ground().enableEditMode();
}

} // namespace verdalune::gameplay
