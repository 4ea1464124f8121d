#pragma once

#include "display/Shorthands.h"
#include "engine/scene/Layer.h"

namespace verdalune::display::ui {

/// A black screen over which the lines of "credits.txt" rise. It removes itself after a minute, or at a touch.
class CreditsScene : public engine::ColorLayer
{
public:
    CreditsScene();

private:
    void update(float dt) override;
    void showLabel(const std::string& text, float delay);
    bool onTouchBegan();

    float elapsed_ = 0;
};

} // namespace verdalune::display::ui
