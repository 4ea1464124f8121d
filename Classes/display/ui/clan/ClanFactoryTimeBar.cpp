/*
 * Shows the time left between two timestamps: setParams() stores them, start() shows the bar and
 * begins the countdown, and stop() ends both.
 */
#include "display/ui/clan/ClanFactoryTimeBar.h"

#include "utils/commonutils.h"

namespace verdalune::display::ui {
namespace {

constexpr Vec2 kBarPosition{0, 40};
constexpr Vec2 kTimeOnBar{0, 12};

} // namespace

ClanFactoryTimeBar::ClanFactoryTimeBar() : bar_(kit::place(*this, create<kit::TimeBar>(kTimeOnBar), kBarPosition)) {}

void ClanFactoryTimeBar::setParams(std::int64_t startTime, std::int64_t endTime)
{
    startTime_ = startTime;
    endTime_ = endTime;
    showTime();
}

void ClanFactoryTimeBar::start()
{
    setVisible(true);
    kit::startCountdown(*this, [this] {
        showTime();
        // showTime() hides the bar through stop() when the time is up, so this then gives false
        // and the countdown is not carried on.
        return isVisible();
    });
}

void ClanFactoryTimeBar::stop()
{
    kit::stopCountdown(*this);
    setVisible(false);
}

void ClanFactoryTimeBar::showTime()
{
    // A bar that is not shown is left as it is; start() brings it up to date.
    if (!isShown())
        return;
    const std::int64_t secondsLeft = endTime_ - utils::commonutils::getTimeStamp();
    bar_->setTime(secondsLeft, endTime_ - startTime_);
    if (secondsLeft <= 0)
        stop();
}

} // namespace verdalune::display::ui
