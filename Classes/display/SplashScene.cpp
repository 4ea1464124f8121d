#include "display/SplashScene.h"

#include "Game.h"

namespace verdalune::display {

namespace {

constexpr float kHandOverDelay = 1;

} // namespace

void SplashScene::onEnter()
{
    scheduleUpdate();
    timers().after("hand-over", kHandOverDelay, handOver_);
}

void SplashScene::update(float dt)
{
    Game::getInstance().advance(dt);
}

} // namespace verdalune::display
