#pragma once

#include "display/Menu.h"

namespace verdalune::display::ui {

class SpecialtyMenuProductIcon;

/// Shows every unlocked product with its level, and makes the one that is tapped the farm's specialty.
class SpecialtyMenu : public Menu, private EventListener
{
public:
    bool init();

    /// Also clears the cells' marks, so that they tell what has changed since the player last looked.
    void closeMenu() override;

private:
    void buildCells();
    void onGameLoaded();
    void choose(const SpecialtyMenuProductIcon& cell);
    void mark(const SpecialtyMenuProductIcon& cell);

    std::vector<SpecialtyMenuProductIcon*> cells_;
    Sprite* marker_ = nullptr;
};

} // namespace verdalune::display::ui
