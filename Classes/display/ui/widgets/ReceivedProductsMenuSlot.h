#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

/// One place of the received-products store, a square about its origin: a product, a lock, an empty place or the offer
/// to buy the next place, which it sells itself. Its menu gives it another look after a purchase.
class ReceivedProductsMenuSlot : public Node
{
public:
    enum class ALTERNATE_DISPLAY_MODE
    {
        PRODUCT,
        LOCKED,
        EMPTY,
        BUY_SLOT,
    };

    struct Icon
    {
        ReceivedProductsMenuSlot* slot;
        std::string productId;
    };

    bool init();

    void setParams(const std::string& productId, int level);
    /// Any look but that of a product. The last product's id and level stay stored.
    void setParams(ALTERNATE_DISPLAY_MODE mode);

    ALTERNATE_DISPLAY_MODE displayMode() const { return mode_; }
    bool showsProduct() const { return mode_ == ALTERNATE_DISPLAY_MODE::PRODUCT && !productId_.empty(); }
    int getProductLevel() const { return level_; }
    Icon getIcon() { return {this, productId_}; }

private:
    void showLook(ALTERNATE_DISPLAY_MODE mode, const std::string& picture);
    void buyNextPlace();

    ALTERNATE_DISPLAY_MODE mode_ = ALTERNATE_DISPLAY_MODE::PRODUCT;
    std::string productId_;
    int level_ = 0;
    Sprite* icon_ = nullptr;
    Sprite* star_ = nullptr;
    Label* levelLabel_ = nullptr;
    Label* priceLabel_ = nullptr;
};

} // namespace verdalune::display::ui
