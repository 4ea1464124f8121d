#pragma once

#include "engine/scene/Scene.h"

#include <functional>

namespace verdalune::display {

/// The scene that is shown while the game loads. A second after it has entered it calls the hand-over, once.
class SplashScene : public engine::Scene
{
public:
    explicit SplashScene(std::function<void()> handOver) : handOver_(std::move(handOver)) {}

private:
    void onEnter() override;
    void update(float dt) override;

    std::function<void()> handOver_;
};

} // namespace verdalune::display
