#pragma once

#include "display/ui/kit/BuildingMenu.h"
#include "display/ui/kit/DragOut.h"

namespace verdalune::display::ui {

namespace kit {
class PagedArc;
}
class ProductIcon;
class RecipeBox;

/// The ring of crops over an empty plot, six to a page. It plants nothing itself: it reports the crop that is dragged
/// out of it and every movement of the finger, and the ground does the rest.
class CropMenu : public kit::BuildingMenu
{
public:
    CropMenu() : BuildingMenu(Transition::POP, OffScreen::CLOSES, WhileOpening::HOLDS_STILL) {}
    bool init();

    /// In radians, for an index from 1. Each page lies a whole turn beyond the one before.
    static float getAngleByIndex(int index);
    /// The scale of an icon at an angle in radians: icons shrink to nothing towards the gap in the ring, and grow
    /// again beyond it, in steps of whole degrees.
    static float iconSizeAt(float angle);

private:
    void onOpening() override;
    void onClosing() override { deselect(); }

    void buildIcons();
    void buildArrows();
    void countPages();
    void setListPosition(float rotation);
    static void setIconPosition(ProductIcon& icon, float angle);

    bool press(const Touch& touch);
    bool pickUp(const Touch& touch);
    void release(bool hasDragged);
    void deselect();

    Sprite* background_ = nullptr;
    kit::PagedArc* ring_ = nullptr;
    std::vector<ProductIcon*> icons_;
    RecipeBox* infoBox_ = nullptr;
    ProductIcon* selected_ = nullptr;
    kit::DragOut drag_;
};

} // namespace verdalune::display::ui
