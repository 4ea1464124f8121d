#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

class BlueButton;

/// A short list of actions on a plate that points at a row. Its owner adds and places it, and closes it by removing
/// it, which a button's callback may do. The buttons are named "popup_menu_button_0" and so on, from the top.
class PopupMenu : public Node
{
public:
    /// The labels are unshaped; one without a callback gives a button that does nothing.
    PopupMenu(std::vector<std::string> labels, std::vector<std::function<void()>> callbacks, float width,
              bool arrowOnRight);

    bool init();

    /// Which buttons ask for a second tap. Buttons beyond the end of either list stay as they are.
    void setButtonConfirmEnable(std::vector<bool> flags) { needsConfirmation_ = std::move(flags); }
    void setButtonEnable(const std::vector<bool>& flags);

private:
    void addButtons();
    void addArrow(const Node& plate);
    void buttonHandler(std::size_t index);

    std::vector<std::string> labels_;
    std::vector<std::function<void()>> callbacks_;
    std::vector<BlueButton*> buttons_;
    std::vector<bool> needsConfirmation_;
    float width_;
    bool arrowOnRight_;
};

} // namespace verdalune::display::ui
