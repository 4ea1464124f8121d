/*
 * Derives most easing curves from a few basic ones by turning them round or joining two halves.
 * Plain functions can serve as an Ease directly, while those that take a parameter return a
 * closure holding it.
 */
#include "engine/actions/Ease.h"

#include "engine/base/Geometry.h"

namespace engine::ease {
namespace {

template <class Curve>
float mirrored(const Curve& curve, float t)
{
    return 1 - curve(1 - t);
}

template <class Curve>
float bothEnds(const Curve& curve, float t)
{
    return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

} // namespace

// clang-format off
float sineIn(float t) { return 1 - std::cos(t * kPi / 2); }
float sineOut(float t) { return mirrored(sineIn, t); }
float sineInOut(float t) { return bothEnds(sineIn, t); }
float quadIn(float t) { return t * t; }
float quadOut(float t) { return mirrored(quadIn, t); }
float quadInOut(float t) { return bothEnds(quadIn, t); }
float cubicIn(float t) { return t * t * t; }
float cubicOut(float t) { return mirrored(cubicIn, t); }
float cubicInOut(float t) { return bothEnds(cubicIn, t); }
// The power alone would start at 2 to the -10, about 0.001, so 0 is given separately.
float exponentialIn(float t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }
float exponentialOut(float t) { return mirrored(exponentialIn, t); }
float exponentialInOut(float t) { return bothEnds(exponentialIn, t); }
float backOut(float t) { return mirrored(backIn, t); }
float bounceIn(float t) { return mirrored(bounceOut, t); }
// clang-format on

float backIn(float t)
{
    constexpr float kOvershoot = 1.70158f; // dips a tenth below the start
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float bounceOut(float t)
{
    // A fall and three hops, each half as long as the one before; time is counted in falls.
    const float time = t * 2.75f;
    // A parabola with its lowest point at `top`, `height` below 1. hop(1.5, 0.25) is 1 at times 1
    // and 2 and 0.75 between them, so neighbouring pieces join.
    const auto hop = [time](float top, float height) { return (time - top) * (time - top) + 1 - height; };
    if (time < 1)
        return hop(0, 1);
    if (time < 2)
        return hop(1.5f, 0.25f);
    return time < 2.5f ? hop(2.25f, 0.0625f) : hop(2.625f, 0.015625f);
}

Ease in(float rate)
{
    return [rate](float t) { return std::pow(t, rate); };
}

Ease out(float rate)
{
    return in(1 / rate);
}

Ease inOut(float rate)
{
    return [curve = in(rate)](float t) { return bothEnds(curve, t); };
}

Ease elasticOut(float period)
{
    return [period](float t) { return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / period); };
}

Ease elasticIn(float period)
{
    return [curve = elasticOut(period)](float t) { return mirrored(curve, t); };
}

} // namespace engine::ease
