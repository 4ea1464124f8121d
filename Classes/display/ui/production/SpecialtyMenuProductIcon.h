#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

namespace kit {
class FillBar;
}

/// A cell of the specialty menu, about its origin: a product with its level and its way to the next. It follows the
/// product's experience by itself and marks a level that has risen or fallen.
class SpecialtyMenuProductIcon : public Node, private EventListener
{
public:
    bool init();

    /// An empty id gives an empty cell.
    void setParams(const std::string& productId);
    const std::string& getProductId() const { return productId_; }
    void resetLevelChange();

    /// A little smaller than the cell, so that a tap between two cells chooses neither.
    Node& tapArea() const { return *tapArea_; }

private:
    void showProduct();
    void showLevel();
    void onProductXpChanged();

    std::string productId_;
    int shownLevel_ = 0;

    Node* tapArea_ = nullptr;
    Sprite* picture_ = nullptr;
    Node* levelDetails_ = nullptr;
    Label* levelLabel_ = nullptr;
    kit::FillBar* bar_ = nullptr;
    Sprite* levelUpMark_ = nullptr;
    Sprite* levelDownMark_ = nullptr;
};

} // namespace verdalune::display::ui
