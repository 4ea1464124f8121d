/*
 * Shows the progress of a store purchase over a dimmed screen. Messages set the text and the done
 * flag and open the overlay; a tap closes it once the flag is set.
 */
#include "display/ui/market/PurchaseStatus.h"

#include "display/ui/kit/Dimmer.h"
#include "display/ui/kit/Text.h"

namespace verdalune::display::ui {

bool PurchaseStatus::init()
{
    setPosition(kit::screenCentre());
    // Twice the centre's height is the full height of the screen.
    NineSlice* shade = kit::plate(*this, "ui/black_pixel.png", {kit::screenWidth(), 2 * kit::screenCentre().y});
    shade->setOpacity(200);
    // The chat's handle, drawn above the farm's screens, would otherwise stay bright over it.
    kit::coversScreen(*shade);
    status_ = kit::label(*this, "", kit::outlined(27));
    status_->setName("purchase_status");
    close();

    addListener<messages::openPurchaseStatusOverlayMessage>([this](const auto& message) { onOpenMessage(message); });
    addTouchListener({.began = [this](const Touch&) { return isShown() && isDone_; },
                      .ended =
                          [this](const Touch&) {
                              // Asked again at the lift, because a message that came since the
                              // press may have started another wait.
                              if (isDone_)
                                  close();
                          }});
    return true;
}

void PurchaseStatus::onOpenMessage(const messages::openPurchaseStatusOverlayMessage& message)
{
    status_->setText(kit::shaped(message.text));
    isDone_ = message.done;
    open();
}

} // namespace verdalune::display::ui
