/*
 * Turns the share of time between two keys into the share of the value's change.
 */
#include "engine/skeleton/Timeline.h"

namespace engine {
namespace {

constexpr int kBisections = 12;

float bezier(float handle1, float handle2, float t)
{
    const float rest = 1 - t;
    return 3 * rest * t * (rest * handle1 + t * handle2) + t * t * t;
}

} // namespace

float Curve::ease(float progress) const
{
    if (kind != Kind::BEZIER)
        return kind == Kind::LINEAR ? progress : 0;

    // Bisects for the t whose x is `progress`, halving the step each round; x must not fall as t
    // grows.
    float t = 0.5f;
    float step = 0.25f;
    for (int i = 0; i < kBisections; ++i, step /= 2)
        t += bezier(x1, x2, t) < progress ? step : -step;
    return bezier(y1, y2, t);
}

} // namespace engine
