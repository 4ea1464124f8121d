#pragma once

#include "core/tween/Tweener.h"

#include <cstdint>

namespace verdalune {

/// What the whole game shares: its clock, the sizes of the world and of the screen, the player's id and the tweens.
class Game
{
public:
    static constexpr int kDesignHeight = 640;

    static Game& getInstance();

    /// Adds a frame's time, cut to whole milliseconds, to the clock and steps the tweens. The running scene calls it.
    void advance(float seconds);

    /// Zeroes the clock and drops the tweens; all else survives a restart.
    void reset();

    /// In milliseconds.
    int clock = 0;
    int worldWidth = 10560;
    int worldHeight = 5280;
    /// The server's id of the player; 0 before the first login.
    std::int64_t playerId = 0;
    float aspect = 1.5f;
    /// The width of the screen in design units.
    unsigned designWidth = 960;
    tween::Tweener tweener;
};

} // namespace verdalune
