/*
 * Shows the time left until the global market may be renewed and picks what a press or tap does
 * from the same clock reading. While the wait is long enough, a press opens the skip popup; once
 * the time has passed, a tap renews the list.
 */
#include "display/ui/market/MarketRefreshButton.h"

#include "core/Config.h"
#include "display/ui/kit/Gauges.h"
#include "display/ui/kit/Touches.h"
#include "gameplay/Gameplay.h"
#include "gameplay/MechanicCheck.h"
#include "gameplay/WorldState.h"
#include "gameplay/events/SkipMessage.h"
#include "utils/commonutils.h"

namespace verdalune::display::ui {
namespace {

using gameplay::WorldState;

/// A wait of this many seconds or fewer is not worth an offer.
constexpr int kShortWait = 5;
constexpr float kCountdownOverlap = 5;

// Turns negative once the refresh time has passed.
std::int64_t secondsLeft()
{
    return WorldState::getInstance().getGlobalMarket().refreshTime - utils::commonutils::getTimeStamp();
}

// The price and the check result are taken when the popup opens, not when the player accepts.
void offerSkip()
{
    if (secondsLeft() <= kShortWait)
        return;
    dispatchEvent(messages::OPEN_SKIP_POPUP{
        .price = WorldState::getInstance().getGlobalMarketRefreshTimeRainbowConst(),
        .text = kit::rawText("skip_menu_title"),
        .adPlacement = core::Config::getInstance().marketRefreshAdZone,
        .onSkip = [](bool paidByAdvert) { gameplay::Gameplay::getInstance().forceRefreshMarket(paidByAdvert); },
        .onDone = [] {},
        .checkResult = gameplay::MechanicCheck::getInstance().checkForceRefreshMarket()});
}

void renewIfFree()
{
    // Exactly 0 is still too early, so between 0 and 5 seconds neither this nor `offerSkip` acts.
    if (secondsLeft() < 0)
        WorldState::getInstance().refreshGlobalMarket();
}

} // namespace

bool MarketRefreshButton::init()
{
    setName("market_refresh_button");
    const Sprite* picture = kit::sprite(*this, "ui/refresh_button_disabled.png");
    // Our skip picture is large: at full size it would hide the button.
    skipIcon_ = kit::sprite(*this, "ui/skip_icon.png", {18, -15});
    skipIcon_->setScale(0.7f);
    countdown_ =
        kit::label(*this, "", kit::outlined(17), {0, picture->size().height / 2 - kCountdownOverlap}, kit::kBottom);
    kit::cascadeLook(*this);

    // Both handlers are always attached, and their conditions exclude each other: with 120 seconds
    // left only the offer opens, with 3 nothing happens, and at -1 only the renewal runs.
    kit::onTap(*this, renewIfFree, {.scale = 1, .onPressed = offerSkip});
    // The countdown goes on past zero, because a renewal can set a new refresh time for the same
    // button to show.
    kit::startCountdown(*this, [this] {
        updatePerSec();
        return true;
    });
    return true;
}

// Minutes are not carried into hours: 3725 seconds read "62:05".
void MarketRefreshButton::updatePerSec()
{
    const auto remaining = static_cast<int>(secondsLeft());
    countdown_->setVisible(remaining > 0);
    skipIcon_->setVisible(remaining > 0);
    if (remaining > 0)
        countdown_->setText(utils::StringUtils::stringFormat("%02d:%02d", remaining / 60, remaining % 60));
}

} // namespace verdalune::display::ui
