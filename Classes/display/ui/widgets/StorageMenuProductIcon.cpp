/*
 * Shows a product with its count and level on a plate, or an empty cell for an empty id.
 * setParams() rebuilds the look through showProduct() only when the id changes, while the count is
 * written on each call. In between, the level label follows ProductLevelChangedEvent.
 */
#include "display/ui/widgets/StorageMenuProductIcon.h"

#include "core/events/ResourceEvents.h"
#include "display/ui/kit/Resources.h"
#include "display/ui/kit/Text.h"
#include "gameplay/WorldState.h"
#include "utils/plexoutils.h"

namespace verdalune::display::ui {
namespace {

constexpr Vec2 kProductPosition{0, 9};
constexpr Size kProductRoom{56, 54};

} // namespace

bool StorageMenuProductIcon::init()
{
    kit::plate(*this, "ui/storage_menu/storage_slot.png", kSize);
    icon_ = kit::place(*this, create<Sprite>(), {});
    countLabel_ = kit::label(*this, "0", kit::outlined(20).withOutline({62, 61, 39}, 3), {0, -26});
    star_ = kit::sprite(*this, "ui/crop_menu/star.png", {-28, 34});
    levelLabel_ = kit::caption(*star_, "", kit::outlined(20).inNumberFont());
    kit::cascadeLook(*this);
    // The id is still empty here, so the cell starts as an empty one.
    showProduct();

    addListener<events::ProductLevelChangedEvent>([this](const auto& event) {
        if (event.productKey == productId_)
            levelLabel_->setText(std::to_string(event.newLevel));
    });
    return true;
}

void StorageMenuProductIcon::setParams(const std::string& productId, unsigned count)
{
    // The exchange stores the new id before showProduct() reads it, and returns the old one for
    // the comparison.
    if (std::exchange(productId_, productId) != productId)
        showProduct();
    countLabel_->setText(std::to_string(count));
}

Rect StorageMenuProductIcon::boundingBox() const
{
    return utils::plexoutils::getCascadeBoundingBoxWithIgnore(this, {star_});
}

void StorageMenuProductIcon::showProduct()
{
    const bool hasProduct = !productId_.empty();
    icon_->setFile(hasProduct ? kit::productIconPath(productId_) : "ui/storage_menu/dotdotdot.png");
    icon_->setPosition(hasProduct ? kProductPosition : Vec2());
    // Comes after setFile(), since the scale depends on the size of the new picture.
    kit::fitInto(*icon_, kProductRoom);
    countLabel_->setVisible(hasProduct);
    star_->setVisible(hasProduct);
    if (hasProduct)
        levelLabel_->setText(std::to_string(gameplay::WorldState::getInstance().getProductLevel(productId_)));
}

} // namespace verdalune::display::ui
