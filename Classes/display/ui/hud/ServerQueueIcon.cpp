/*
 * Turns a pulsing icon on and off as the length of the server request queue changes.
 */
#include "display/ui/hud/ServerQueueIcon.h"

#include "core/events/ServerEvents.h"
#include "display/ui/kit/Blinking.h"
#include "display/ui/kit/Nodes.h"

namespace verdalune::display::ui {
namespace {

// The gap between the two keeps the icon from flickering.
constexpr int kShownAbove = 5;
constexpr int kHiddenUpTo = 3;

} // namespace

bool ServerQueueIcon::init()
{
    setName("server_queue_icon");
    setCascadeOpacity(true);
    kit::sprite(*this, "ui/wifi.png", kit::screenCentre());
    addListener<core::events::core_events::ServerRequestQueueLengthChangedEvent>(
        [this](const auto& event) { onQueueLengthChanged(event.queueLength); });
    return true;
}

void ServerQueueIcon::onQueueLengthChanged(int length)
{
    // Lengths of 4 and 5 change nothing: a queue that goes 3, 6, 5, 4, 3 shows the icon at 6 and
    // hides it at the last 3. The visibility test keeps a second pulse from starting on top of the
    // first.
    if (length > kShownAbove && !isVisible()) {
        setVisible(true);
        runAction(kit::blinking());
    } else if (length <= kHiddenUpTo) {
        setVisible(false);
        stopAllActions();
    }
}

} // namespace verdalune::display::ui
