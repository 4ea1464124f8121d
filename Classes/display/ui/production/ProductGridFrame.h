#pragma once

#include "display/ui/kit/Frame.h"

namespace verdalune::display::ui {

/// The wide window around a grid of products, as the stores and the specialty have it: a well for the cells, a title,
/// a close button and a help button. It hangs from its top-left corner.
class ProductGridFrame : public kit::Frame
{
public:
    /// Without a position the close button sits 10 inside the top-right corner.
    ProductGridFrame(const std::string& titleId, const std::string& helpId, std::function<void()> onClose,
                     std::optional<Vec2> closePosition = std::nullopt);

    /// The y of the middle of the row of buttons along the top.
    float buttonsY() const { return buttonsY_; }

private:
    float buttonsY_;
};

} // namespace verdalune::display::ui
