/*
 * Sends a typed gift code to the server and shows the reason if it is turned down. The outcome
 * comes back in one of two ways: an answer with a status, or a failure with an error.
 * handleStatusCode translates known statuses into errors, so that both ways share the texts in
 * onFailure. A granted gift is only announced by an event, and the popup stays open.
 */
#include "display/ui/account/GiftCodePopup.h"

#include "display/ui/account/PopupParts.h"
#include "gameplay/events/RewardEvents.h"
#include "net/ServerBridge.h"

namespace verdalune::display::ui {
namespace {

using net::GIFT_CODE_ERROR;

// These are statuses within an answer, not values of GIFT_CODE_ERROR. An expired code has none
// here, so its text appears only through the failure callback.
constexpr int kGranted = 0;
constexpr int kWrong = 1;
constexpr int kUsed = 2;

} // namespace

GiftCodePopup::GiftCodePopup()
{
    setName("gift_code_popup");
    kit::Frame* frame = addEntryFrame(*this, 250);
    setBackground(frame);
    const Rect area = frame->area();
    frame->addCloseButton([this] { closeMenu(); }, Vec2(area.x + 460, area.maxY() - 30));

    const Vec2 middle = frame->panel()->boundingBox().centre();
    kit::label(*this, kit::text("gift_code_text"), kit::plain(20), middle + Vec2(0, 70));
    entry_ = addTextEntry(*this, middle);
    // Starts empty and is reused for each message, so setting an empty text is how an error is
    // taken away.
    error_ = kit::label(*this, {}, kit::plain(14, kEntryError.color), middle - Vec2(0, 60));
    error_->setName("error");
    Button* button = kit::button(*this, "ui/Invitation_Button.png", middle - Vec2(0, 100), [this] { sendCode(); });
    button->setName("get_gift");
    kit::caption(*button, kit::text("get_gift"), kit::plain(20));

    setPosition(kit::screenCentre());
    takeAllTouches();
}

/// A press is not held back while an answer is outstanding, because some failures are never reported here.
void GiftCodePopup::sendCode()
{
    // Cleared before the length check, so even an entry that is too short to be sent removes the
    // previous error.
    error_->setText({});
    if (entry_->text().size() < kShortestEntry)
        return;
    // The callbacks can outlive the popup, so each tests this reference before it touches a
    // member.
    const WeakRef<GiftCodePopup> self(this);
    net::ServerBridge::getInstance().useGiftCode(
        entry_->text(),
        [self](int amount, records::DAILY_QUEST_GIFT_TYPE giftType, int status) {
            if (self)
                self->onSuccess(amount, giftType, status);
        },
        [self](GIFT_CODE_ERROR error) {
            if (self)
                self->onFailure(error);
        });
}

void GiftCodePopup::onSuccess(int amount, records::DAILY_QUEST_GIFT_TYPE giftType, int status)
{
    if (status == kGranted)
        dispatchEvent(events::GiftCodeRewardReceivedEvent{amount, giftType});
    else
        handleStatusCode(status);
}

void GiftCodePopup::onFailure(GIFT_CODE_ERROR error)
{
    switch (error) {
    case GIFT_CODE_ERROR::WRONG: error_->setText(kit::text("code_is_wrong")); break;
    case GIFT_CODE_ERROR::USED: error_->setText(kit::text("code_is_used")); break;
    case GIFT_CODE_ERROR::EXPIRED: error_->setText(kit::text("code_is_expired")); break;
    }
}

void GiftCodePopup::handleStatusCode(int status)
{
    switch (status) {
    case kWrong: onFailure(GIFT_CODE_ERROR::WRONG); break;
    case kUsed: onFailure(GIFT_CODE_ERROR::USED); break;
    // A status without a text of its own leaves the line blank instead of giving a wrong reason.
    default: error_->setText({});
    }
}

} // namespace verdalune::display::ui
