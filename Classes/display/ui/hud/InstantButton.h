#pragma once

#include "display/ui/kit/Nodes.h"

namespace verdalune::display::ui {

/// A named button that acts as soon as a finger lands on it.
inline Button* instantButton(Node& parent, const std::string& picture, const std::string& name,
                             std::function<void()> action)
{
    Button* button = kit::button(parent, picture, {}, {});
    button->setName(name);
    button->onTouch([action = std::move(action)](Button::Phase phase) {
        if (phase == Button::Phase::BEGAN)
            action();
    });
    return button;
}

} // namespace verdalune::display::ui
