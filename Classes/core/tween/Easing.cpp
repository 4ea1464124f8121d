/*
 * Turns a tween's elapsed time into a value along a curve. The three public operations scale time
 * to a progress between 0 and 1, ask the family's private rise for a fraction, and stretch that
 * fraction over the move. Easing out and easing in and out are built from the same rise, so a
 * family has to describe only its way in. The families hold no state, which lets easingOf hand out
 * one shared constant object for each.
 */
#include "core/tween/Easing.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace tween {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kElasticPeriod = 0.3;
constexpr double kOvershoot = 1.70158;

double spring(double progress, double period)
{
    if (progress == 0 || progress == 1)
        return progress;
    const double left = progress - 1;
    return -std::pow(2, 10 * left) * std::sin((left - period / 4) * 2 * kPi / period);
}

// Negative until progress passes overshoot / (overshoot + 1), then climbs to exactly 1. With
// 1.70158 it dips to about -0.1, a tenth of the move backwards.
double windUp(double progress, double overshoot)
{
    return progress * progress * ((overshoot + 1) * progress - overshoot);
}

/// A fall and three ever lower bounces, each an arc of the same parabola.
double bounceDown(double progress)
{
    const double x = progress * 2.75;
    // Neighbouring arcs meet at the value 1, so the curve has no jumps: at x = 2 both (0.5)² +
    // 0.75 and (-0.25)² + 0.9375 give 1.
    const auto arc = [x](double top, double height) { return (x - top) * (x - top) + height; };
    if (x < 1)
        return arc(0, 0);
    if (x < 2)
        return arc(1.5, 0.75);
    return x < 2.5 ? arc(2.25, 0.9375) : arc(2.625, 0.984375);
}

template <class Family>
const Family kShared{};

} // namespace

float Easing::easeIn(float t, float b, float c, float d) const
{
    return b + c * static_cast<float>(rise(t / d));
}

float Easing::easeOut(float t, float b, float c, float d) const
{
    return b + c * static_cast<float>(1 - rise(1.0 - t / d));
}

float Easing::easeInOut(float t, float b, float c, float d) const
{
    // Halves runs from 0 to 2. For Quad at t = 75 of d = 100 it is 1.5, so the result is 1 - 0.25
    // / 2 = 0.875 of the change.
    const double halves = 2 * t / d;
    return b + c * static_cast<float>(halves < 1 ? halfRise(halves) / 2 : 1 - halfRise(2 - halves) / 2);
}

double Linear::rise(double progress) const
{
    return progress;
}

double Sine::rise(double progress) const
{
    return 1 - std::cos(progress * kPi / 2);
}

double Quint::rise(double progress) const
{
    return std::pow(progress, 5);
}

double Quart::rise(double progress) const
{
    return std::pow(progress, 4);
}

double Quad::rise(double progress) const
{
    return progress * progress;
}

double Expo::rise(double progress) const
{
    // The power alone would give 2^-10 at progress 0, a small jump at the start.
    return progress == 0 ? 0 : std::pow(2, 10 * (progress - 1));
}

double Elastic::rise(double progress) const
{
    return spring(progress, kElasticPeriod);
}

double Elastic::halfRise(double progress) const
{
    return spring(progress, kElasticPeriod * 1.5);
}

double Cubic::rise(double progress) const
{
    return std::pow(progress, 3);
}

double Circ::rise(double progress) const
{
    // Progress must stay within -1 and 1; beyond that the root is of a negative number and the
    // result is NaN.
    return 1 - std::sqrt(1 - progress * progress);
}

double Bounce::rise(double progress) const
{
    return 1 - bounceDown(1 - progress);
}

double Back::rise(double progress) const
{
    return windUp(progress, kOvershoot);
}

double Back::halfRise(double progress) const
{
    // The larger overshoot makes up for easeInOut halving the result: the dip stays about a tenth
    // of the whole move.
    return windUp(progress, kOvershoot * 1.525);
}

const Easing* easingOf(int transition)
{
    // The order must match the Transition enum, whose values index this table.
    static const Easing* const kFamilies[] = {&kShared<Linear>, &kShared<Sine>,   &kShared<Quint>,   &kShared<Quart>,
                                              &kShared<Quad>,   &kShared<Expo>,   &kShared<Elastic>, &kShared<Cubic>,
                                              &kShared<Circ>,   &kShared<Bounce>, &kShared<Back>};
    return transition >= 0 && transition < std::ssize(kFamilies) ? kFamilies[transition] : nullptr;
}

} // namespace tween
