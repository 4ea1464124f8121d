#pragma once

#include "core/events/StoreEvents.h"
#include "display/Shorthands.h"

namespace verdalune::display::ui {

/// Dims the screen and says how a store purchase is going. Touches pass through while it is under way; once it is
/// done, a tap dismisses the overlay.
class PurchaseStatus : public Node, private EventListener
{
public:
    bool init();

    void open() { setVisible(true); }
    void close() { setVisible(false); }

private:
    void onOpenMessage(const messages::openPurchaseStatusOverlayMessage& message);

    Label* status_ = nullptr;
    bool isDone_ = false;
};

} // namespace verdalune::display::ui
