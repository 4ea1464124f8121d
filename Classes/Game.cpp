#include "Game.h"

namespace verdalune {

Game& Game::getInstance()
{
    static Game instance;
    return instance;
}

void Game::advance(float seconds)
{
    // The sum is taken in integers: a float cannot hold the milliseconds of a session of some hours.
    clock += static_cast<int>(seconds * 1000);
    tweener.step(clock);
}

void Game::reset()
{
    clock = 0;
    tweener.reset();
}

} // namespace verdalune
