#pragma once

namespace engine {

/// What a piece of music or an animation does at its end.
enum class Playback
{
    ONCE,
    LOOP,
};

} // namespace engine
