#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

namespace kit {
class TimeBar;
}

/// The time bar that floats over a working factory. It hides while that factory's menu, which has its own, is open.
class BuildingTimer : public Node, private EventListener
{
public:
    explicit BuildingTimer(unsigned buildingId) : buildingId_(buildingId) {}
    bool init();

    /// Shows the time now and every second from then on.
    void go();

private:
    void onFactoryMenuOpened(unsigned buildingId);
    void onFactoryMenuClosed() { setVisible(true); }
    void updateTime();

    unsigned buildingId_;
    kit::TimeBar* bar_ = nullptr;
};

} // namespace verdalune::display::ui
