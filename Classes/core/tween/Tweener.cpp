/*
 * Keeps a list of running tweens and moves them on whenever the owner calls step with a clock
 * value. Each step passes every tween through advance, which reports to the listeners, counts the
 * delay down, and then feeds the eased value to the setters. When a leg's time is up, endLeg
 * either starts the next leg or completes and removes the tween. Callbacks may change both lists
 * in the middle of a step, so the loops walk over copies and check that an entry is still listed
 * before using it.
 */
#include "core/tween/Tweener.h"

#include "core/tween/Easing.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace tween {

namespace {

constexpr short kFunctionLimit = 12;

template <class T>
bool contains(const std::vector<T>& list, const T& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

void TweenerParam::addProperty(std::function<void(float)> setter, float initialValue, float finalValue)
{
    properties.push_back({std::move(setter), finalValue, initialValue});
}

void Tweener::addTween(TweenerParam& param)
{
    // The id is written to the caller's object before the copy is made, so both carry it. Ids
    // start at 1, so a param that was never added, with id 0, matches nothing in removeTween.
    param.id = ++lastId_;
    param.timeCount = 0;
    if (param.delay > 0)
        param.delayFinished = false;
    tweens_.push_back(std::make_shared<TweenerParam>(param));
}

void Tweener::removeTween(const TweenerParam& param)
{
    std::erase_if(tweens_, [id = param.id](const auto& tween) { return tween->id == id; });
}

void Tweener::addListener(TweenerListener* listener)
{
    listeners_.push_back(listener);
}

void Tweener::removeListener(TweenerListener* listener)
{
    if (const auto found = std::find(listeners_.begin(), listeners_.end(), listener); found != listeners_.end()) {
        listeners_.erase(found);
        std::fputs("\n-Listener removed", stdout);
    }
}

void Tweener::setFunction(short function)
{
    if (function < kFunctionLimit)
        currentFunction_ = function;
}

void Tweener::step(long now)
{
    // The first step after construction or reset has no earlier clock value and counts as no time,
    // rather than as the whole clock reading.
    const long elapsed = lastTime_ == 0 ? 0 : now - lastTime_;
    lastTime_ = now;
    // The copied pointers keep a tween alive while its own callback removes it. Tweens added
    // during the step wait for the next one.
    for (const auto& tween : std::vector(tweens_))
        if (contains(tweens_, tween))
            advance(*tween, tween->useMilliseconds ? static_cast<float>(elapsed) : 1);
}

void Tweener::advance(TweenerParam& tween, float elapsed)
{
    if (!std::exchange(tween.started, true))
        dispatchEvent(tween, STARTED);
    // Sent before the time is added, and during the delay as well.
    dispatchEvent(tween, STEPPED);
    if (tween.onStep)
        tween.onStep();
    tween.timeCount += elapsed;

    if (!tween.delayFinished) {
        tween.delayFinished = tween.timeCount > tween.delay;
        // Time beyond the delay is dropped. With a delay of 100 and steps of 16, the seventh step
        // reaches 112 and ends the delay; the move counts from 0 on the next step.
        if (tween.delayFinished)
            tween.timeCount = 0;
        return;
    }

    // Both times are cut to whole numbers, so a duration below 1 becomes 0 and the leg ends at
    // once.
    const auto t = static_cast<float>(static_cast<int>(tween.timeCount));
    const auto d = static_cast<float>(static_cast<int>(tween.time));
    if (t >= d || tween.properties.empty()) {
        endLeg(tween);
        return;
    }
    for (const TweenerProperty& property : tween.properties) {
        const float change = property.finalValue - property.initialValue;
        property.setter(runEquation(tween.transition, tween.equation, t, property.initialValue, change, d));
    }
}

void Tweener::endLeg(TweenerParam& tween)
{
    // With reverseCount at -1, a repeat of 1 runs two legs: the first end leaves 0, the second
    // leaves -1 and completes the tween.
    if (tween.repeat >= 0 || tween.reverseCount >= 0) {
        tween.timeCount = 0;
        // Lets the next leg send STARTED again.
        tween.started = false;
        for (TweenerProperty& property : tween.properties) {
            if (tween.reverse)
                std::swap(property.initialValue, property.finalValue);
            // After a swap this is the old final value, so a reversing leg does land on its
            // target; otherwise the value jumps back to the start.
            property.setter(property.initialValue);
        }
        --(tween.repeat < tween.reverseCount ? tween.reverseCount : tween.repeat);
    }
    if (tween.repeat < 0) {
        dispatchEvent(tween, COMPLETED);
        if (tween.onComplete)
            tween.onComplete();
        removeTween(tween);
    }
}

void Tweener::reset()
{
    lastTime_ = 0;
    listeners_.clear();
    tweens_.clear();
}

float Tweener::runEquation(int transition, int equation, float t, float b, float c, float d)
{
    const Easing* easing = easingOf(transition);
    if (!easing)
        return 0;
    switch (equation) {
    case EASE_IN: return easing->easeIn(t, b, c, d);
    case EASE_OUT: return easing->easeOut(t, b, c, d);
    case EASE_IN_OUT: return easing->easeInOut(t, b, c, d);
    default: return 0;
    }
}

void Tweener::dispatchEvent(TweenerParam& param, short kind)
{
    for (TweenerListener* listener : std::vector(listeners_)) {
        // An earlier listener may have removed this one, whose object may be gone by now.
        if (!contains(listeners_, listener))
            continue;
        switch (kind) {
        case STARTED: listener->tweenStarted(param); break;
        case STEPPED: listener->tweenStepped(param); break;
        case COMPLETED: listener->tweenCompleted(param); break;
        default: std::fputs("Event not found!!", stdout);
        }
    }
}

} // namespace tween
