#pragma once

#include "display/Menu.h"

namespace verdalune::display::ui {

class DailyChainPopup;
class DailyLoginReward;

/// Greets the returning player with the calendar of login rewards and, above it, the chain. It is open from the start
/// and removes itself a moment after today's reward is claimed.
class DailyLoginPopup : public Menu
{
public:
    DailyLoginPopup();

    /// The first time that a chain reward would be left behind, it points to that reward and stays.
    void closeMenu() override;

private:
    void buildCalendar();
    void setItems();
    void onButtonTouched();
    void claimToday();
    void enableButton(bool enabled);

    NineSlice* calendar_ = nullptr;
    Button* claimButton_ = nullptr;
    DailyChainPopup* chain_ = nullptr;
    DailyLoginReward* claimable_ = nullptr; ///< Today's cell, until it is claimed.
    bool takesTouches_ = true;
};

} // namespace verdalune::display::ui
