#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace verdalune::core::events::effecte_messages {

/// Asks for a particle effect at a point of the screen.
struct SpawnParicleSystemEvent
{
    std::string effectName;
    engine::Vec2 position;
    float lifetime = 0; ///< Seconds; only a hint, as each effect lasts as long as its definition says.
};

} // namespace verdalune::core::events::effecte_messages
