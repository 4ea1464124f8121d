#pragma once

#include "display/ui/kit/BuildingMenu.h"
#include "display/ui/kit/DragOut.h"

namespace verdalune::display::ui {

class ProductIcon;
class RecipeBox;

/// The bubble over a bare tree. It holds the product that the tree consumes to bear fruit, which the player drags over
/// the trees of that kind.
class TreePlantMenu : public kit::BuildingMenu
{
public:
    TreePlantMenu() : BuildingMenu(Transition::POP) {}
    bool init();

    void setParams(const std::string& treeItemId);

private:
    bool press(const Touch& touch);
    bool pickUp(const Touch& touch);
    void release();

    Sprite* background_ = nullptr;
    ProductIcon* icon_ = nullptr;
    RecipeBox* infoBox_ = nullptr;
    std::string fruitId_;
    kit::DragOut drag_;
};

} // namespace verdalune::display::ui
