#pragma once

#include "display/ui/kit/BuildingMenu.h"

namespace verdalune::display::ui {

namespace kit {
class FloatingText;
class TimeBar;
} // namespace kit

/// Shows how long a crop, a fruit, a construction or an animal still needs, with the rainbow price of finishing now.
/// It does not know what it times: its opener hands it the operation that a confirmed tap calls.
class CropProgressMenu : public kit::BuildingMenu
{
public:
    CropProgressMenu() : BuildingMenu(Transition::NONE) {}
    bool init();

    /// Call it once the menu is open. It closes by itself when the time is over. The name is given unshaped.
    void setParams(std::int64_t startTime, std::int64_t endTime, const std::string& name, int price,
                   std::function<void()> skip);

private:
    void onClosing() override;
    void buildRainbowButton();
    /// False when the time is over.
    bool updateTime();

    kit::TimeBar* bar_ = nullptr;
    Label* name_ = nullptr;
    Label* price_ = nullptr;
    kit::FloatingText* confirmation_ = nullptr;
    std::int64_t startTime_ = 0;
    std::int64_t endTime_ = 0;
    std::function<void()> skip_;
};

} // namespace verdalune::display::ui
