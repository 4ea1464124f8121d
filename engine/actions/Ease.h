#pragma once

#include <functional>

namespace engine {

/// Maps the elapsed share of a tween, 0 to 1, to the share of its change. Empty means linear.
using Ease = std::function<float(float)>;

namespace ease {

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float quadIn(float t);
float quadOut(float t);
float quadInOut(float t);
float cubicIn(float t);
float cubicOut(float t);
float cubicInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);
float backIn(float t);
float backOut(float t);
float bounceIn(float t);
float bounceOut(float t);

/// t to the power of `rate`.
Ease in(float rate);
/// t to the power of 1 / `rate`.
Ease out(float rate);
Ease inOut(float rate);
Ease elasticIn(float period = 0.3f);
Ease elasticOut(float period = 0.3f);

} // namespace ease
} // namespace engine
