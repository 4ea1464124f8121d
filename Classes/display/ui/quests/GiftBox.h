#pragma once

#include "display/Shorthands.h"
#include "engine/scene/Layer.h"

namespace verdalune::display::ui {

/// Reveals a reward in the middle of the screen. A tap anywhere opens the box, which shrinks away, calls back and
/// removes itself. Add it to a layer that covers the screen and forget it.
class GiftBox : public Layer
{
public:
    GiftBox(const std::string& picturePath, std::function<void()> onOpened);

    void closeMenu();

private:
    void growTo(float scale);
    void rotateLight();
    bool onTouchBegan(const Touch& touch);
    void onTouchEnded();

    Sprite* shade_;
    Node* gift_;
    Sprite* glow_;
    std::function<void()> onOpened_;
    bool isOpening_ = false;
};

} // namespace verdalune::display::ui
