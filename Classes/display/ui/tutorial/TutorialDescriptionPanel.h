#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

/// The plate on which the grandmother says what to do next. It fits its text, and its origin is its middle.
class TutorialDescriptionPanel : public Node
{
public:
    bool init();

    /// Takes the text unshaped.
    void setText(const std::string& text);

private:
    NineSlice* background_ = nullptr;
    Label* label_ = nullptr;
    Sprite* speaker_ = nullptr;
};

} // namespace verdalune::display::ui
