#pragma once

#include "core/tween/Tweener.h"
#include "display/Shorthands.h"

namespace verdalune::display::ui {

/// The HUD's count of coins or of rainbow, with the button that buys more. Its origin is the middle of its icon.
class ResourceCounter : public Node
{
public:
    /// The label is named `name` + "_count", the button `name` + "_plus_button".
    ResourceCounter(const std::string& name, const std::string& icon, std::function<void()> onPlus);

    void setAmount(unsigned amount);
    /// Runs from the number that is showing to `amount`, quickly at first.
    void countTo(unsigned amount);

    Label& label() const { return *label_; }

private:
    void show(long long amount);

    Label* label_;
    long long shown_ = 0;
    tween::TweenerParam countUp_;
};

} // namespace verdalune::display::ui
