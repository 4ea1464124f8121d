/*
 * Shows one of several looks according to three facts: whether the player has a clan, whether
 * their own request is on the board, and how much of the cool-down is left. updatePerSec() derives
 * the whole look from these facts, and setTimer() has it repeated while seconds remain. tapped()
 * does not rely on the look but asks for the facts again before it chooses what to do.
 */
#include "display/ui/clan/chat/DonationRequestButton.h"

#include "core/Config.h"
#include "core/events/MenuMessages.h"
#include "data/GameData.h"
#include "display/ui/kit/Gauges.h"
#include "display/ui/kit/Touches.h"
#include "gameplay/Gameplay.h"
#include "gameplay/MechanicCheck.h"
#include "gameplay/WorldState.h"
#include "gameplay/events/SkipMessage.h"
#include "net/ServerBridge.h"
#include "utils/commonutils.h"

namespace verdalune::display::ui {
namespace {

using gameplay::WorldState;

constexpr Size kSize{307, 58};
constexpr Vec2 kMiddle{kSize.width / 2, -kSize.height / 2};
constexpr Vec2 kSkipIconPosition{kSize.width - 30, kMiddle.y};

std::int64_t secondsOfCoolDownLeft()
{
    const WorldState& world = WorldState::getInstance();
    if (!world.hasClan())
        return 0;
    // With the last request at 1000, a cool-down of 3600 and the time now 4000, 600 seconds are
    // left. Once it is over the result is zero or negative, so callers test for more than zero.
    const std::int64_t end =
        world.getLastDonationRequestTime() + data::GameData::getInstance().getDonationCoolDownTime();
    return end - utils::commonutils::getTimeStamp();
}

bool isOwnRequestOnBoard()
{
    return WorldState::getInstance().donationRequestIsActive(
        static_cast<int>(net::ServerBridge::getInstance().getPlayerId()));
}

} // namespace

bool DonationRequestButton::init()
{
    setName("donation_request_button");
    face_ = kit::plate(*this, "ui/chat_menu_donate_button_back.png", kSize, kMiddle);
    greyFace_ = kit::plate(*this, "ui/chat_menu_donate_button_back_gray.png", kSize, kMiddle);
    greyFace_->setName("donation_request_grey");
    title_ = kit::label(*this, "", kit::plain(26), kMiddle);
    title_->setName("donation_request_title");
    countdown_ = kit::label(*this, "", kit::plain(26), kMiddle);
    countdown_->setName("donation_countdown");
    skipIcon_ = kit::sprite(*this, "ui/skip_icon.png", kSkipIconPosition);
    skipIcon_->setName("donation_skip_icon");

    // Only one face is visible at a time, and both lead to the same handler, which sorts out the
    // case itself.
    kit::onTap(
        *face_, [this] { tapped(); }, kit::kGreyPress);
    kit::onTap(
        *greyFace_, [this] { tapped(); }, kit::kQuietPress);
    setTimer();
    return true;
}

void DonationRequestButton::setTimer()
{
    kit::startCountdown(*this, [this] { return updatePerSec(); });
}

bool DonationRequestButton::updatePerSec()
{
    const std::int64_t secondsLeft = secondsOfCoolDownLeft();
    const bool coolsDown = secondsLeft > 0;
    const bool isOnBoard = isOwnRequestOnBoard();

    // The faces follow the request and the texts follow the cool-down, independently of each
    // other: a grey face may carry a countdown.
    face_->setVisible(!isOnBoard);
    greyFace_->setVisible(isOnBoard);
    title_->setVisible(!coolsDown);
    title_->setText(kit::text(WorldState::getInstance().hasClan() ? "clan_chat_menu_donation_request_button"
                                                                  : "clan_chat_menu_no_clan_button_title"));
    countdown_->setVisible(coolsDown);
    countdown_->setText(kit::clockText(secondsLeft));
    // While the own request is on the board no skip is offered, even though the countdown runs.
    skipIcon_->setVisible(coolsDown && !isOnBoard);
    return coolsDown;
}

void DonationRequestButton::tapped()
{
    // The look may be a second behind, or still wait for the echo of a request.
    const bool offeredSkip = skipIcon_->isVisible();
    setTimer();

    // The order matters: a missing clan comes before all else, and a request on the board comes
    // before the skip, just as in the look.
    if (!WorldState::getInstance().hasClan()) {
        dispatchEvent(messages::GO_TO_MAKE_CLAN{});
        closePanel_();
    } else if (isOwnRequestOnBoard()) {
        kit::flash(kit::rawText("donation_is_active"), kit::centreOf(*this));
    } else if (secondsOfCoolDownLeft() > 0) {
        // If a skip was on offer but the cool-down has run out since, neither this branch nor the
        // next applies. The tap then only refreshes the look, so the player does not get a window
        // they did not ask for.
        offerSkip();
    } else if (!offeredSkip) {
        dispatchEvent(messages::OPEN_DONATION_MESSAGE_POPUP{});
    }
}

void DonationRequestButton::offerSkip()
{
    const auto skip = [](bool paidByAdvert) {
        gameplay::Gameplay::getInstance().skipDonationCoolDownTime(paidByAdvert);
    };
    // The weak reference lets the popup call back safely even if the button has been destroyed by
    // then.
    const auto onSkipCoolDownTime = [button = WeakRef<DonationRequestButton>(this)] {
        if (button)
            button->setTimer();
    };

    kit::playCancel();
    closePanel_();
    // Price and check result are taken at the moment of the tap and handed over with the message.
    dispatchEvent(messages::OPEN_SKIP_POPUP{.price = WorldState::getInstance().getSkipDonationCooldownRainbowPrice(),
                                            .text = kit::rawText("skip_menu_title"),
                                            .adPlacement = core::Config::getInstance().donationSkipAdZone,
                                            .onSkip = skip,
                                            .onDone = onSkipCoolDownTime,
                                            .checkResult = gameplay::MechanicCheck::getInstance().checkSkipDonation()});
}

} // namespace verdalune::display::ui
