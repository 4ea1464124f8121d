#pragma once

#include "display/Shorthands.h"

namespace verdalune::display {
class Ground;
}

namespace verdalune::display::ui {

/// The flip and sell buttons that go along under a building while it is being moved.
class BuildingEditButtons : public Node, private EventListener
{
public:
    explicit BuildingEditButtons(const Ground* ground) : ground_(ground) {}
    bool init();

private:
    void onBuildingEditStarted(unsigned buildingId);
    void onBuildingEditMoved(Vec2 mapPosition);
    void onBuildingEditEnded() { setVisible(false); }

    const Ground* ground_;
    Button* flip_ = nullptr;
    Button* sell_ = nullptr;
};

} // namespace verdalune::display::ui
