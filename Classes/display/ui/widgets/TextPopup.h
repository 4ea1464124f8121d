#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

/// A bubble, about its origin, as wide as its one line of text.
class TextPopup : public Node
{
public:
    bool init();

    /// The text is unshaped.
    void setText(const std::string& text);

private:
    NineSlice* plate_ = nullptr;
    Label* label_ = nullptr;
};

} // namespace verdalune::display::ui
