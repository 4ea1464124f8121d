#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

/// The standard push button: a blue plate about its origin with one line of text or an arrow.
class BlueButton : public Node
{
public:
    enum class ICON_TYPE
    {
        ARROW_LEFT,
        ARROW_RIGHT,
        NO_ICON,
    };

    explicit BlueButton(ICON_TYPE icon) : iconType_(icon) {}
    /// The text is already shaped. The plate takes its width from it.
    explicit BlueButton(std::string text) : text_(std::move(text)) {}

    bool init();

    void setWidth(float width);
    void setText(const std::string& text, bool resize);
    /// A grey button takes no touches.
    void setGrayOut(bool grey);
    bool isGrayOut() const;
    /// Runs when a press is released on the button.
    void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }
    /// Runs as soon as a press begins.
    void setTouchBeganCallback(std::function<void()> callback) { touchBeganCallback_ = std::move(callback); }

private:
    void addArrow();
    void fitText();

    std::string text_;
    ICON_TYPE iconType_ = ICON_TYPE::NO_ICON;
    NineSlice* normalPlate_ = nullptr;
    NineSlice* greyPlate_ = nullptr;
    Label* label_ = nullptr;
    std::function<void()> callback_;
    std::function<void()> touchBeganCallback_;
};

} // namespace verdalune::display::ui
