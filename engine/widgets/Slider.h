#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A bar with a knob that the finger sets to a whole percentage. It has the bar's size. Children added to it stand
/// behind the knob.
class Slider : public Sprite
{
public:
    static constexpr int kKnobZ = 1;

    Slider(const Picture& bar, const Picture& knob);

    /// Null, with a log line, when a picture is missing.
    static Slider* fromFiles(const std::string& barPath, const std::string& knobPath);

    int percent() const { return percent_; }
    void setPercent(int percent);
    /// Called when the finger changes the percentage.
    void onChange(std::function<void(int)> handler) { changeHandler_ = std::move(handler); }

private:
    bool grab(const Touch& touch);
    void follow(const Touch& touch);

    Sprite* knob_;
    int percent_ = 0;
    std::function<void(int)> changeHandler_;
};

} // namespace engine
