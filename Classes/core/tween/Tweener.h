#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace tween {

enum Transition : short
{
    LINEAR,
    SINE,
    QUINT,
    QUART,
    QUAD,
    EXPO,
    ELASTIC,
    CUBIC,
    CIRC,
    BOUNCE,
    BACK
};

enum Equation : short
{
    EASE_IN,
    EASE_OUT,
    EASE_IN_OUT
};

struct TweenerProperty
{
    std::function<void(float)> setter;
    float finalValue = 0;
    float initialValue = 0;
};

/// One tween: the numbers it drives, for how long and along which curve. Its last step falls short of the final value.
struct TweenerParam
{
    TweenerParam() = default;
    TweenerParam(float duration, short curve, short ease, float wait = 0)
        : time(duration), transition(curve), equation(ease), delay(wait)
    {
    }

    void addProperty(std::function<void(float)> setter, float initialValue, float finalValue);

    std::vector<TweenerProperty> properties;
    /// In milliseconds, or in steps when `useMilliseconds` is off; so are the delay and the time count.
    float time = 0;
    short transition = LINEAR;
    short equation = EASE_IN;
    float delay = 0;
    float timeCount = 0;
    bool useMilliseconds = true;
    bool started = false;
    bool delayFinished = true;
    /// Every repetition runs the other way.
    bool reverse = false;
    /// The repetitions left; -1 for none.
    int repeat = -1;
    int reverseCount = -1;
    std::function<void()> onComplete;
    std::function<void()> onStep;
    /// Given by `addTween`, so that `removeTween` can find the running copy.
    unsigned id = 0;
};

class TweenerListener
{
public:
    virtual ~TweenerListener() = default;
    virtual void tweenStarted(TweenerParam& param) = 0;
    virtual void tweenStepped(TweenerParam& param) = 0;
    virtual void tweenCompleted(TweenerParam& param) = 0;
};

/// Runs tweens by a clock that its owner supplies. Setters and callbacks may add and remove tweens.
class Tweener
{
public:
    enum EventKind : short
    {
        STARTED,
        STEPPED,
        COMPLETED
    };

    /// Runs a copy of `param`.
    void addTween(TweenerParam& param);
    void removeTween(const TweenerParam& param);
    std::size_t tweenCount() const { return tweens_.size(); }

    /// The listener stays the caller's.
    void addListener(TweenerListener* listener);
    void removeListener(TweenerListener* listener);

    void setFunction(short function);
    short currentFunction() const { return currentFunction_; }

    /// Advances every tween to the clock value `now`.
    void step(long now);

    /// Drops all tweens and listeners and forgets the clock.
    void reset();

    /// The value at time `t` of a curve from `b` to `b + c` that lasts `d`; 0 for an unknown curve.
    static float runEquation(int transition, int equation, float t, float b, float c, float d);

    void dispatchEvent(TweenerParam& param, short kind);

private:
    void advance(TweenerParam& tween, float elapsed);
    void endLeg(TweenerParam& tween);

    short currentFunction_ = LINEAR;
    long lastTime_ = 0;
    unsigned lastId_ = 0;
    std::vector<std::shared_ptr<TweenerParam>> tweens_;
    std::vector<TweenerListener*> listeners_;
};

} // namespace tween
