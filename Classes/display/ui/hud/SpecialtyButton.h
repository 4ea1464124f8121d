#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

namespace kit {
class FillBar;
}

/// The HUD's button, about its origin, that shows the player's specialty with its level and progress.
class SpecialtyButton : public Node, private EventListener
{
public:
    explicit SpecialtyButton(std::function<void()> onPress);

    Button& button() const { return *button_; }
    void onSpecialtyChanged(const std::string& productId);

private:
    void onProductXpChanged(const std::string& productId);
    void showLevelOf(const std::string& productId);

    Button* button_;
    Sprite* icon_;
    Label* level_;
    kit::FillBar* fill_;
};

} // namespace verdalune::display::ui
