#pragma once

#include "display/ui/kit/Nodes.h"

namespace verdalune::display::ui {

/// A blank, hidden panel for descriptions. No screen has any to show in it.
class DescriptionPanel : public Sprite
{
public:
    bool init()
    {
        kit::plate(*this, "ui/desc_back.png", {300, 200}, {400, 400});
        setVisible(false);
        return true;
    }

    void setInfo() {}
};

} // namespace verdalune::display::ui
