/*
 * Ties a product info box to the holding of a cell, by a pair of messages that show and hide it.
 */
#include "display/ui/kit/ProductInfo.h"

#include "display/events/PopupMessages.h"
#include "display/ui/kit/Touches.h"

namespace verdalune::display::ui::kit {

void showInfoWhileHeld(Node& cell, std::function<std::string()> productId)
{
    const auto show = [&cell, productId = std::move(productId)] {
        constexpr float kGap = 20;
        // Measured at each hold, because the cell may have moved since. It is captured by
        // reference and must outlive this callback.
        const Rect box = cell.cascadeBox();
        if (const std::string id = productId(); !id.empty())
            dispatchEvent(messages::ShowProductInfoBoxMessage{id, {box.centre().x, box.maxY() + kGap}});
    };
    whileHeld(cell, show, [] { dispatchEvent(messages::HIDE_PRODUCT_INFO_BOX{}); });
}

} // namespace verdalune::display::ui::kit
