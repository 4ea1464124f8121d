#pragma once

#include "display/ui/clan/chat/DonationPopup.h"
#include "display/ui/kit/ProductPicker.h"

namespace verdalune::display::ui {

/// Gives one unit of a product that the player chooses to another member's donation request.
class DonationProductSelectMenu : public DonationPopup
{
public:
    bool init();

    void setReceiverPlayerID(int playerId) { receiverId_ = playerId; }

private:
    void buildPicker();
    void buildOkButton();
    void productSelected(const kit::ProductPicker::Choice& choice, Node& cell);
    void clearChoice();
    void removeMarker();
    void donate();

    int receiverId_ = 0;
    std::optional<kit::ProductPicker::Choice> choice_;
    WeakRef<Node> marker_;
};

} // namespace verdalune::display::ui
