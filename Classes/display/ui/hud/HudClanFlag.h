#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

/// The small flag, about its origin, at the end of a clan's level bar.
class HudClanFlag : public Node
{
public:
    bool init();

    /// A pattern without a picture is left out.
    void setParams(Color fillColor, Color patternColor, const std::string& patternPath);

private:
    Sprite* fill_ = nullptr;
    Sprite* pattern_ = nullptr;
};

} // namespace verdalune::display::ui
