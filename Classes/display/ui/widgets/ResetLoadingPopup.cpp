/*
 * Builds a framed loading notice, centres it on the screen and makes it visible on every
 * RESTART_GAME message; the listener never hides it again.
 */
#include "display/ui/widgets/ResetLoadingPopup.h"

#include "core/events/LifecycleEvents.h"
#include "display/ui/kit/Frame.h"

namespace verdalune::display::ui {

bool ResetLoadingPopup::init()
{
    kit::Frame::addPopup(*this, {485, 250}, kit::Frame::Sheen{146, 50});
    kit::label(*this, kit::text("loading"), kit::plain(23).withLineHeight(37));
    kit::centreOnScreen(*this);
    addListener<messages::RESTART_GAME>([this] { setVisible(true); });
    return true;
}

} // namespace verdalune::display::ui
