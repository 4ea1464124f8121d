#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

/// A square cell, about its origin, that shows a product with its stock and follows the product's level by itself.
class StorageMenuProductIcon : public Node, private EventListener
{
public:
    static constexpr Size kSize{81, 81};

    bool init();

    /// An empty id gives an empty cell.
    void setParams(const std::string& productId, unsigned count);
    const std::string& getProductId() const { return productId_; }

    /// The cell's screen box without the star, which sticks out.
    Rect boundingBox() const override;

private:
    void showProduct();

    std::string productId_;
    Sprite* icon_ = nullptr;
    Label* countLabel_ = nullptr;
    Sprite* star_ = nullptr;
    Label* levelLabel_ = nullptr;
};

} // namespace verdalune::display::ui
