/*
 * Draws one square cell with a picture, a star with a level and a price, and switches between its
 * looks. init() builds all parts once; both setParams() go through showLook(), which sets mode_
 * and shows the star or the price only where the look needs it. A confirmed tap buys the next
 * place, but only in the BUY_SLOT mode.
 */
#include "display/ui/widgets/ReceivedProductsMenuSlot.h"

#include "display/ui/kit/Resources.h"
#include "display/ui/kit/Text.h"
#include "display/ui/kit/Touches.h"
#include "gameplay/Gameplay.h"
#include "gameplay/MechanicCheck.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui {

using Mode = ReceivedProductsMenuSlot::ALTERNATE_DISPLAY_MODE;

bool ReceivedProductsMenuSlot::init()
{
    kit::plate(*this, "ui/storage_menu/storage_slot.png", {81, 81});
    icon_ = kit::place(*this, create<Sprite>(), {});
    star_ = kit::sprite(*this, "ui/crop_menu/star.png", {0, -30});
    levelLabel_ = kit::caption(*star_, "", kit::outlined(20).inNumberFont());
    priceLabel_ = kit::label(*this, "", kit::outlined(22).withOutline({40, 20, 0}, 3), {0, -10});
    star_->setVisible(false);
    priceLabel_->setVisible(false);
    kit::cascadeLook(*this);

    // Registered once for all looks; the condition reads mode_ afresh, so showLook() only has to
    // keep that current.
    kit::onConfirmedTap(*this, [this] { buyNextPlace(); }, {},
                        {.scale = 1, .when = [this] { return mode_ == Mode::BUY_SLOT; }});
    return true;
}

void ReceivedProductsMenuSlot::setParams(const std::string& productId, int level)
{
    productId_ = productId;
    level_ = level;
    levelLabel_->setText(std::to_string(level));
    showLook(Mode::PRODUCT, kit::productIconPath(productId));
}

void ReceivedProductsMenuSlot::setParams(Mode mode)
{
    if (mode == Mode::BUY_SLOT) {
        // The price is read now; a later change shows only after another call.
        priceLabel_->setText(std::to_string(gameplay::WorldState::getInstance().getNextReceivedProductsSlotPrice()));
        showLook(mode, "ui/rainbow_upgrade.png");
    } else {
        showLook(mode, mode == Mode::LOCKED ? "ui/lock.png" : "ui/storage_menu/dotdotdot.png");
    }
}

void ReceivedProductsMenuSlot::showLook(Mode mode, const std::string& picture)
{
    mode_ = mode;
    icon_->setFile(picture);
    star_->setVisible(mode == Mode::PRODUCT);
    priceLabel_->setVisible(mode == Mode::BUY_SLOT);
}

void ReceivedProductsMenuSlot::buyNextPlace()
{
    if (!kit::allowedOrOfferRainbow(gameplay::MechanicCheck::getInstance().checkBuySecondaryStorageSlot()))
        return;
    // Has a name so that it lives until the purchase call has returned.
    const kit::ResourceFlow flow{kit::centreOf(*this)};
    gameplay::Gameplay::getInstance().buySecondaryStorageSlot();
}

} // namespace verdalune::display::ui
