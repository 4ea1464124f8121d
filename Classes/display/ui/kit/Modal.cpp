/*
 * Makes a panel modal through one touch listener that claims touches while the panel is shown.
 */
#include "display/ui/kit/Modal.h"

#include "display/ui/kit/Touches.h"

namespace verdalune::display::ui::kit {

void takeTouchesWhileShown(Node& panel, const Node& area, std::function<void()> onOutside)
{
    // Both nodes are captured by reference, so area must live as long as the listener.
    const auto began = [&panel, &area, onOutside = std::move(onOutside)](const Touch& touch) {
        if (!panel.isShown())
            return false;
        // A wheel movement outside is swallowed but does not count as a tap there.
        if (!touch.isWheel() && !hits(area, touch.location()))
            onOutside();
        return true;
    };
    panel.addTouchListener({.began = began});
}

} // namespace verdalune::display::ui::kit
