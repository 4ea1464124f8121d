#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

/// Dims a brand-new farm and offers a player who has one elsewhere to bring it here. A touch anywhere but on its button
/// dismisses it for good.
class FirstTimeLoginButtonOverlay : public Node
{
public:
    FirstTimeLoginButtonOverlay();

private:
    bool onTouchBegan(const Touch& touch);
};

} // namespace verdalune::display::ui
