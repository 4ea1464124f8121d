#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that can be pressed. It swells a little under the finger, refuses touches while it or an ancestor is
/// hidden or clipped, and lets a scroll view around it take over when the finger drags.
class Button : public Sprite
{
public:
    enum class Phase
    {
        BEGAN,
        MOVED,
        ENDED,     ///< released on the button
        CANCELLED, ///< released elsewhere, or taken away
    };

    explicit Button(const Picture* picture = nullptr);

    /// Null, with a log line, when the picture is missing.
    static Button* fromFile(const std::string& path);

    /// Called for every phase of a press.
    void onTouch(std::function<void(Phase)> handler) { touchHandler_ = std::move(handler); }
    /// Called after a release on the button.
    void onClick(std::function<void()> handler) { clickHandler_ = std::move(handler); }
    /// The finger of the current or last press.
    const Touch* touch() const { return touch_; }

    /// A button takes touches only while it is both enabled and touch-enabled. Neither changes its look.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    /// A button that is not bright is drawn in grey and can still be pressed.
    bool isBright() const { return bright_; }
    void setBright(bool bright) { bright_ = bright; }
    void setSwallowsTouches(bool swallows) { swallows_ = swallows; }
    /// How much larger the picture is drawn while pressed; 0 for not at all.
    void setPressSwell(float share) { pressSwell_ = share; }
    /// Draws the picture as a nine-slice of that size.
    void setSlicedSize(Size size);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    void onExit() override;

private:
    bool isUnder(Vec2 point) const;
    bool press(const Touch& touch);
    void follow(const Touch& touch);
    void release(const Touch& touch, bool lifted);
    void report(Phase phase) const;

    std::function<void(Phase)> touchHandler_;
    std::function<void()> clickHandler_;
    Ref<const Touch> touch_;
    float pressSwell_ = 0.06f;
    bool enabled_ = true;
    bool touchEnabled_ = true;
    bool bright_ = true;
    bool swallows_ = true;
    bool isSliced_ = false;
    bool isHeld_ = false;
    bool isPressed_ = false;
};

} // namespace engine
