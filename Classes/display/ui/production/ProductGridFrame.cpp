#include "display/ui/production/ProductGridFrame.h"

namespace verdalune::display::ui {

ProductGridFrame::ProductGridFrame(const std::string& titleId, const std::string& helpId, std::function<void()> onClose)
    : Frame({800, 360})
{
    kit::plate(*this, "ui/storage_menu/storage_menu_layer_2.png", {738, 278}, {area().centre().x, -50}, kit::kTop);
    addHighlight({794, 150}, 51);
    addTitle(titleId, -40);
    addCloseButton(std::move(onClose), Vec2(770, kButtonsY));
    addHelpButton(titleId, helpId, Sound::NONE);
}

} // namespace verdalune::display::ui
