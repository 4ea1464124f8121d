#pragma once

#include "display/ui/account/ServerNotice.h"

namespace verdalune::display::ui {

/// Tells the player that the server no longer takes this version, and leads to the store's page of the new one.
class ForceUpdatePopup : public ServerNotice
{
public:
    bool init();
};

} // namespace verdalune::display::ui
