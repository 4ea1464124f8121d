/*
 * Assembles the window in its constructor, from the plate for the cells up to the buttons, and
 * keeps the height of the close button for its users.
 */
#include "display/ui/production/ProductGridFrame.h"

namespace verdalune::display::ui {

namespace {

/// The title stands this far above the middle of its plate.
constexpr float kTitleRise = 15;

} // namespace

ProductGridFrame::ProductGridFrame(const std::string& titleId, const std::string& helpId, std::function<void()> onClose,
                                   std::optional<Vec2> closePosition)
    : Frame({800, 360})
{
    kit::plate(*this, "ui/storage_menu/storage_menu_layer_2.png", {738, 278}, {area().centre().x, -50}, kit::kTop);
    addHighlight({794, 150}, 51);
    Label* title = addTitle(titleId, -40);
    title->setPositionY(kit::middleOf(*title->parent()).y + kTitleRise);
    const Button* close = addCloseButton(std::move(onClose), closePosition);
    // Read from the placed button, so it holds for the default corner and for a given
    // closePosition alike.
    buttonsY_ = close->boundingBox().centre().y;
    addHelpButton(titleId, helpId, Sound::NONE);
}

} // namespace verdalune::display::ui
