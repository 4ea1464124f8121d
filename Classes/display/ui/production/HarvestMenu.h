#pragma once

#include "display/ui/kit/BuildingMenu.h"
#include "display/ui/kit/DragOut.h"

namespace verdalune::display::ui {

/// The bubble over something ripe or withered. It holds the sickle or the hand, and for a withered plot the wand as
/// well. The tool itself follows the finger; the ground harvests or revives what it crosses.
class HarvestMenu : public kit::BuildingMenu
{
public:
    enum class Tool
    {
        SICKLE,
        HAND,
    };

    HarvestMenu() : BuildingMenu(Transition::POP) {}
    bool init();

    void openMenu(Vec2 point, const Node* anchor, Tool tool);
    /// Puts the wand beside the sickle until the bubble next opens.
    void showWand();

private:
    bool press(const Touch& touch);
    bool pickUp(const Touch& touch) const;
    void drag(const Touch& touch);
    void release(bool hasDragged);

    Sprite* background_ = nullptr;
    Node* harvestTool_ = nullptr;
    Sprite* sickle_ = nullptr;
    Sprite* hand_ = nullptr;
    Sprite* wand_ = nullptr;
    Node* chosen_ = nullptr;
    kit::DragOut drag_;
};

} // namespace verdalune::display::ui
