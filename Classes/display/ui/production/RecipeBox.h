#pragma once

#include "display/ui/widgets/ProductInfoBox.h"

namespace verdalune::display::ui {

/// The info box of a production menu, hidden except while a finger rests on an icon.
class RecipeBox : public ProductInfoBox
{
public:
    RecipeBox() { setVisible(false); }

    /// Explains a product above its icon, as far as the screen allows.
    void showAbove(const Node& icon, const std::string& productId);
    void hide() { setVisible(false); }
};

} // namespace verdalune::display::ui
