/*
 * Resamples interleaved stereo sound to change its pitch and scales each side for pan and gain.
 */
#include "engine/audio/SoundSettings.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::size_t kSides = 2;
constexpr float kLowestPitch = 0.25f;
constexpr float kHighestPitch = 4;

} // namespace

std::vector<std::int16_t> SoundSettings::applyTo(std::span<const std::int16_t> samples) const
{
    if (pitch == 1 && pan == 0 && gain == 1)
        return {samples.begin(), samples.end()};

    // The lower limit keeps the step above zero, so the loop ends. A pitch of 2 reads every second
    // frame.
    const double step = std::clamp(pitch, kLowestPitch, kHighestPitch);
    const float level = std::clamp(gain, 0.f, 1.f);
    // Pan only turns the far side down: 0.5 gives left 0.5 and right 1 at full gain. No level
    // exceeds 1, so samples cannot overflow.
    const float sideLevels[kSides] = {level * std::clamp(1 - pan, 0.f, 1.f), level * std::clamp(1 + pan, 0.f, 1.f)};
    const std::size_t frames = samples.size() / kSides;

    std::vector<std::int16_t> result;
    for (double position = 0; position < static_cast<double>(frames); position += step) {
        const auto before = static_cast<std::size_t>(position);
        // The last frame blends with itself instead of reading past the end.
        const std::size_t after = std::min(before + 1, frames - 1);
        for (std::size_t side = 0; side < kSides; ++side) {
            const double sample = std::lerp(static_cast<double>(samples[before * kSides + side]),
                                            samples[after * kSides + side], position - std::floor(position));
            result.push_back(static_cast<std::int16_t>(sample * sideLevels[side]));
        }
    }
    return result;
}

} // namespace engine
