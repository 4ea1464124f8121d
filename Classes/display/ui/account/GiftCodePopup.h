#pragma once

#include "display/Menu.h"
#include "gameplay/QuestRecords.h"
#include "net/ServerTypes.h"

namespace engine {
class EditBox;
}

namespace verdalune::display::ui {

/// Sends a promotional code to the server. A granted one becomes a `GiftCodeRewardReceivedEvent`; for a refused one the
/// popup says why. It stays open either way.
class GiftCodePopup : public Menu
{
public:
    GiftCodePopup();

private:
    void sendCode();
    void onSuccess(int amount, records::DAILY_QUEST_GIFT_TYPE giftType, int status);
    void onFailure(net::GIFT_CODE_ERROR error);
    void handleStatusCode(int status);

    engine::EditBox* entry_;
    Label* error_;
};

} // namespace verdalune::display::ui
