#pragma once

#include "display/ui/account/ServerNotice.h"

namespace verdalune::display::ui {

/// Tells the player that the server is down for maintenance.
class MaintenancePopup : public ServerNotice
{
public:
    bool init()
    {
        build("maintenance_text", /*lineBytes=*/80, /*y=*/0);
        return true;
    }
};

} // namespace verdalune::display::ui
