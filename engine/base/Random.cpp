/*
 * Both functions draw from one shared 64-bit Mersenne Twister, so each draw shifts what later
 * calls return.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine::random {
namespace {

std::mt19937_64& generator()
{
    static std::mt19937_64 instance;
    return instance;
}

} // namespace

void seed(std::uint64_t value)
{
    generator().seed(value);
}

int between(int low, int high)
{
    // The distribution needs `low <= high`; the early return also draws nothing, so the sequence
    // stays where it was.
    return high <= low ? low : std::uniform_int_distribution<int>(low, high)(generator());
}

float real(float low, float high)
{
    return high <= low ? low : std::uniform_real_distribution<float>(low, high)(generator());
}

} // namespace engine::random
