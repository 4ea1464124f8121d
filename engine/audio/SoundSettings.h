#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// How one effect is played.
struct SoundSettings
{
    float pitch = 1; ///< 2 is an octave up, and half as long.
    float pan = 0;   ///< From -1, left, to 1, right.
    float gain = 1;  ///< From 0 to 1, on top of the effects volume.

    /// The sound as it is to be heard. Both are stereo, left and right in turn.
    std::vector<std::int16_t> applyTo(std::span<const std::int16_t> samples) const;
};

} // namespace engine
