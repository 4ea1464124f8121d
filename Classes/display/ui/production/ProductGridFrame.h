#pragma once

#include "display/ui/kit/Frame.h"

namespace verdalune::display::ui {

/// The wide window around a grid of products, as the stores and the specialty have it: a well for the cells, a title,
/// a close button and a help button. It hangs from its top-left corner.
class ProductGridFrame : public kit::Frame
{
public:
    /// The y of the row of buttons along the top.
    static constexpr float kButtonsY = -29;

    ProductGridFrame(const std::string& titleId, const std::string& helpId, std::function<void()> onClose);
};

} // namespace verdalune::display::ui
