#pragma once

#include "display/Shorthands.h"
#include "engine/scene/Sprite.h"

namespace verdalune::display::ui {

/// A product in a production menu, about its origin. It follows the player's progress: an unlocked product is in
/// colour, the next one to unlock is grey and disabled, and later ones are not shown.
class ProductIcon : public Sprite, private EventListener
{
public:
    enum class BACKGROUND_TYPE
    {
        NONE,
        BLUE,
        PLAIN,
    };

    ProductIcon(std::string productId, BACKGROUND_TYPE background, bool showLevel);
    bool init();

    const std::string& productId() const { return productId_; }
    bool isEnabled() const { return enabled_; }

    /// The picture alone, while a copy of it is dragged.
    void hideIcon() { picture_->setVisible(false); }
    void showIcon() { picture_->setVisible(true); }
    /// Only a wish: a product that is still far off stays hidden.
    void setVisible(bool visible);

private:
    void buildLevelStar();
    void refreshLock();
    void fixVisiblity() { Sprite::setVisible(wantedVisible_ && allowed_); }

    std::string productId_;
    BACKGROUND_TYPE background_;
    bool showLevel_;
    Sprite* picture_ = nullptr;
    Node* levelStar_ = nullptr;
    bool enabled_ = true;
    bool wantedVisible_ = true;
    bool allowed_ = true;
};

} // namespace verdalune::display::ui
