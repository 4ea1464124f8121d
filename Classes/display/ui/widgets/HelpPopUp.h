#pragma once

#include "display/Menu.h"
#include "display/events/PopupMessages.h"

namespace verdalune::display::ui {

/// The help window of every menu: a scrolling text that opens itself on `ShowHelpPopUp`.
class HelpPopUp : public Menu, private EventListener
{
public:
    bool init();
    void openMeun() { openMenu(); }

private:
    void onShowHelpPopUpMessage(const messages::ShowHelpPopUp& message);

    ScrollView* scrollView_ = nullptr;
    Label* text_ = nullptr;
};

} // namespace verdalune::display::ui
