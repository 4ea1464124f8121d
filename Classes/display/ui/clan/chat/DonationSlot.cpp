/*
 * Shows one place of a donation request and moves it between three states. setSlot() takes it from
 * EMPTY to GIVEN, or straight to CLAIMED for a gift collected earlier. The buttons only ask the
 * gameplay layer to claim or discard; the state changes when DonationHandled comes back, to
 * CLAIMED or to EMPTY again. enter() sets what can be seen and touched in each state and expects
 * an icon and a star in all but EMPTY.
 */
#include "display/ui/clan/chat/DonationSlot.h"

#include "core/events/ActionEvents.h"
#include "core/events/MenuMessages.h"
#include "display/ui/kit/Resources.h"
#include "display/ui/kit/Text.h"
#include "gameplay/Gameplay.h"
#include "gameplay/MechanicCheck.h"

namespace verdalune::display::ui {
namespace {

using gameplay::Gameplay;

constexpr float kAcceptButtonY = -17;
constexpr Vec2 kStarPosition{10, 63};
// Lets handleSlot() stop this one action by name.
constexpr int kAttentionTag = 2703;

/// A squash and a hop every two seconds.
engine::Action callingForAttention()
{
    constexpr float kBeat = 0.1f;
    constexpr float kHop = 15;
    // Squash and hop take 0.3 seconds each and run side by side. The hop waits for the first
    // squash, rises 15 and falls 15, so a full round ends where it began.
    const auto squash =
        act::sequence({act::scaleTo(kBeat, Vec2(1.2f, 0.8f), ease::sineIn),
                       act::scaleTo(kBeat, Vec2(0.8f, 1.2f), ease::sineOut), act::scaleTo(kBeat, 1, ease::sineOut)});
    const auto hop = act::sequence({act::delay(kBeat), act::moveBy(kBeat, {0, kHop}, ease::sineOut),
                                    act::moveBy(kBeat, {0, -kHop}, ease::sineIn)});
    return act::forever(act::sequence({act::delay(2), act::spawn({squash, hop})}));
}

} // namespace

bool DonationSlot::init()
{
    slotButton_ = kit::button(
        *this, "ui/crop_menu/icon_bg.png", {}, [this] { askToGive(); }, kit::kBottomLeft);
    slotButton_->setName("donation_place");
    const Size size = slotButton_->size();

    acceptButton_ =
        kit::button(*this, "ui/chat_menu_accept_btn.png", {size.width / 2, kAcceptButtonY}, [this] { claim(); });
    acceptButton_->setName("donation_accept_button");
    kit::caption(*acceptButton_, kit::text("clan_chat_menu_donation_request_accept_button"), kit::plain(14));

    discardButton_ = kit::button(
        *this, "ui/quest_discard_button.png", {size.width, size.height}, [this] { discard(); }, kit::kTopRight);
    discardButton_->setName("donation_discard_button");

    // The buttons have to exist by now, since enter() sets each of them.
    enter(State::EMPTY);
    addListener<messages::DonationHandled>([this](const auto& handled) {
        // unit_ keeps its old id after a discard, so the state is checked too; otherwise an empty
        // place could answer to it.
        if (state_ == State::GIVEN && handled.donationSlotId == unit_.detailId)
            handleSlot(handled.claimed);
    });
    return true;
}

void DonationSlot::setSlot(const records::ClanDonationSlot& unit)
{
    unit_ = unit;
    // Comes before enter(), which animates or greys the icon.
    setIcon();
    enter(unit.claimed ? State::CLAIMED : State::GIVEN);
}

void DonationSlot::setIcon()
{
    icon_ = kit::productSprite(*slotButton_, unit_.productId, kit::middleOf(*slotButton_));
    icon_->setName("donated_" + unit_.productId);
    star_ = kit::sprite(*slotButton_, "ui/crop_menu/star.png", kStarPosition);
    kit::caption(*star_, std::to_string(unit_.level), kit::outlined(18).inNumberFont());
}

void DonationSlot::enter(State state)
{
    state_ = state;
    // An empty place invites other members to give; the requester cannot tap it.
    slotButton_->setTouchEnabled(state == State::EMPTY && !isOwn_);
    for (Button* button : {acceptButton_, discardButton_}) {
        button->setVisible(isOwn_);
        button->setEnabled(state == State::GIVEN);
        button->setBright(state == State::GIVEN);
    }

    // Only the requester can act on a gift, so it hops for nobody else.
    if (state == State::GIVEN && isOwn_)
        icon_->runAction(callingForAttention(), kAttentionTag);
    if (state == State::CLAIMED) {
        kit::setGrey(*icon_, true);
        kit::setGrey(*star_, true);
    }
}

void DonationSlot::askToGive() const
{
    kit::playClick();
    dispatchEvent(messages::OPEN_DONATION_PRODUCT_SELECT_MENU{requesterId_});
}

void DonationSlot::claim() const
{
    using enum gameplay::MECHANIC_CHECK_RESULT;
    kit::playClick();
    const Vec2 centre = kit::centreOf(*this);
    const auto result = gameplay::MechanicCheck::getInstance().checkClaimDonation();
    // A full storage is explained to the player; other failed checks end without a message.
    if (result == SECONDARY_STORAGE_FULL)
        kit::flash(kit::rawText("donation_storage_full_error"), centre);
    if (result != VALID)
        return;
    // A named variable, so that it lives until handleDonation() has returned.
    const kit::ResourceFlow flow{centre};
    Gameplay::getInstance().handleDonation(unit_.detailId, unit_.productId, unit_.level, true);
}

void DonationSlot::discard() const
{
    kit::playCancel();
    Gameplay::getInstance().handleDonation(unit_.detailId, unit_.productId, unit_.level, false);
}

void DonationSlot::handleSlot(bool claimed)
{
    // The action may be stopped in mid-hop or half squashed, so place and scale are put back by
    // hand.
    icon_->stopActions(kAttentionTag);
    icon_->setPosition(kit::middleOf(*slotButton_));
    icon_->setScale(1);
    // Clears the icon and star before the place counts as empty and can take the next gift.
    if (!claimed)
        discardProduct();
    enter(claimed ? State::CLAIMED : State::EMPTY);
}

void DonationSlot::discardProduct()
{
    // The icon sees itself out, since the place may be filled again before it is gone.
    constexpr float kSeconds = 0.5f;
    const auto tumble =
        act::spawn({act::rotateBy(kSeconds, -180), act::moveBy(kSeconds, {-50, -50}), act::fadeOut(kSeconds)});
    // The member is emptied at once while the old icon plays on and removes itself. A gift
    // arriving within that half second gets an icon of its own.
    std::exchange(icon_, nullptr)->runAction(act::sequence({tumble, act::removeSelf()}));
    std::exchange(star_, nullptr)->removeFromParent();
}

} // namespace verdalune::display::ui
