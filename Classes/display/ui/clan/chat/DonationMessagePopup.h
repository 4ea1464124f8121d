#pragma once

#include "display/ui/clan/chat/DonationPopup.h"

namespace engine {
class EditBox;
}

namespace verdalune::display::ui {

/// Asks the clan for donations with a short message, which it keeps for the next time.
class DonationMessagePopup : public DonationPopup
{
public:
    bool init();

private:
    void send();

    engine::EditBox* editBox_ = nullptr;
};

} // namespace verdalune::display::ui
