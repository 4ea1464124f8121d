/*
 * Shows amounts and remaining time: a count on a plate, a bar whose width follows a share, and a
 * time bar that joins such a bar to a clock text. The time bar does not tick by itself;
 * startCountdown runs a caller's function on the owner's timers under a key.
 */
#include "display/ui/kit/Gauges.h"

namespace verdalune::display::ui::kit {

CountBadge::CountBadge(const std::string& picture, float fontSize)
    : back_(sprite(*this, picture)), label_(caption(*back_, "", plain(fontSize, colors::kWhite).inNumberFont()))
{
    cascadeLook(*this);
    setCount(0);
}

void CountBadge::setCount(int count)
{
    count_ = count;
    label_->setText(std::to_string(count));
    fitWidth(*label_, back_->size().width - 4);
    // A negative count hides the badge too, though count() still returns it.
    setVisible(count > 0);
}

FillBar::FillBar(const std::string& picture, Size fullSize, float minimumWidth)
    : NineSlice(engine::pictures::get(picture)), fullSize_(fullSize), minimumWidth_(minimumWidth)
{
    setAnchor(kLeft);
    setShare(0);
}

void FillBar::setShare(float share)
{
    // std::clamp would let a NaN through into the bar's size, so it is caught first.
    share_ = std::isnan(share) ? 0 : std::clamp(share, 0.f, 1.f);
    // A bar 72 wide at a share of 0.25 is 18 wide, or 20 if that is its minimum; the minimum holds
    // even at 0.
    setSize({std::max(fullSize_.width * share_, minimumWidth_), fullSize_.height});
}

TimeBar::TimeBar(Vec2 labelPosition, const char* font, float clockRise)
{
    sprite(*this, "ui/time_bar.png");
    fill_ = place(*this, create<FillBar>("ui/time_bar_fill.png", Size(72, 8)), {-36, -4}, kBottomLeft);
    sprite(*this, "ui/time_icon.png", {-44, clockRise});
    label_ = label(*this, "", outlined(17).with(&TextStyle::font, font), labelPosition);
    cascadeLook(*this);
}

void TimeBar::setTime(std::int64_t secondsLeft, std::int64_t secondsInAll)
{
    // The bar shows the time passed: 30 seconds left of 120 fill 90 / 120 = 0.75. Once the time is
    // over, the share is clamped to a full bar.
    fill_->setProgress(static_cast<double>(secondsInAll - secondsLeft), static_cast<double>(secondsInAll));
    label_->setText(clockText(secondsLeft));
}

std::string clockText(std::int64_t seconds)
{
    return utils::StringUtils::secondToFormatedTime(std::max<std::int64_t>(seconds, 0));
}

void startCountdown(Node& owner, std::function<bool()> tick, const std::string& key)
{
    const auto step = [&owner, key, tick = std::move(tick)] {
        if (!tick())
            stopCountdown(owner, key);
    };
    stopCountdown(owner, key);
    owner.timers().every(key, 1, step);
    // Runs after the timer is registered, so that a first tick that gives false finds a timer to
    // cancel.
    step();
}

void stopCountdown(Node& owner, const std::string& key)
{
    owner.timers().cancel(key);
}

} // namespace verdalune::display::ui::kit
