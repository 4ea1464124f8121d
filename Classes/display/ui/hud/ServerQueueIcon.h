#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

/// Pulses in the middle of the screen while requests pile up on their way to the server.
class ServerQueueIcon : public Node, private EventListener
{
public:
    bool init();

private:
    void onQueueLengthChanged(int length);
};

} // namespace verdalune::display::ui
