/*
 * Turns touches on a bar into a whole percentage and the place of its knob. A touch that begins on
 * the visible, unclipped bar passes from `grab` to `follow`, and later moves go to `follow`
 * directly. Both end in `setPercent`, which changes number and knob together.
 */
#include "engine/widgets/Slider.h"

namespace engine {

Slider::Slider(const Picture& bar, const Picture& knob) : Sprite(&bar), knob_(addChild(create<Sprite>(&knob), kKnobZ))
{
    setCascadeColor(true);
    setCascadeOpacity(true);
    setPercent(0);
    addTouchListener({.began = [this](const Touch& touch) { return grab(touch); },
                      .moved = [this](const Touch& touch) { follow(touch); }});
}

Slider* Slider::fromFiles(const std::string& barPath, const std::string& knobPath)
{
    const Picture* bar = pictures::get(barPath);
    const Picture* knob = pictures::get(knobPath);
    return bar && knob ? create<Slider>(*bar, *knob) : nullptr;
}

void Slider::setPercent(int percent)
{
    percent_ = std::clamp(percent, 0, 100);
    knob_->setPosition({size().width * static_cast<float>(percent_) / 100, size().height / 2});
}

bool Slider::grab(const Touch& touch)
{
    if (touch.isWheel() || !isShown() || !cascadeBox().contains(touch.location()) || !isUnclippedAt(touch.location()))
        return false;
    follow(touch);
    return true;
}

void Slider::follow(const Touch& touch)
{
    const int before = percent_;
    // A finger past an end counts as being at that end: on a bar 200 wide, x = 50 gives 25 and x =
    // 230 gives 100.
    setPercent(static_cast<int>(std::lround(std::clamp(toLocal(touch.location()).x / size().width, 0.f, 1.f) * 100)));
    // Calling a copy lets the handler replace itself through `onChange` while it runs.
    if (const auto handler = changeHandler_; handler && percent_ != before)
        handler(percent_);
}

} // namespace engine
