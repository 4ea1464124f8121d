#pragma once

#include "display/Menu.h"

namespace verdalune::display::ui {

class DailyAchievmentSlot;

/// The missions of the day with the time left for them. At the deadline it drops them and asks for the next.
class DailyAchievmentMenu : public Menu, private EventListener
{
public:
    bool init();

    void openMenu() override;
    int getClaimableMissionsNumber() const;

private:
    void updateMenu();
    void updatePerSec();
    /// Writes the time until the deadline and gives it in seconds.
    std::int64_t showTimeLeft();
    void removeRows();

    ScrollView* list_ = nullptr;
    Label* countdown_ = nullptr;
    std::vector<DailyAchievmentSlot*> rows_;
};

} // namespace verdalune::display::ui
