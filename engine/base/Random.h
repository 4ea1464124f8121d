#pragma once

#include <cstdint>

/// The one source of randomness. The host seeds it, so that a test gets the same game every time.
namespace engine::random {

void seed(std::uint64_t value);

/// A whole number from `low` to `high`, both included; `low` when the range is empty.
int between(int low, int high);

/// A number from `low` up to, but not including, `high`.
float real(float low = 0, float high = 1);

} // namespace engine::random
