#pragma once

#include "display/Menu.h"

namespace verdalune::display::ui {

/// A notice in the middle of the screen that cannot be closed and lets no touch through.
class ServerNotice : public Menu
{
protected:
    /// `y` is that of the text's middle.
    void build(const std::string& textId, int lineBytes, float y);
};

} // namespace verdalune::display::ui
