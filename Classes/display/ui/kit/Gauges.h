#pragma once

#include "display/ui/kit/Text.h"

namespace verdalune::display::ui::kit {

/// A number on a small plate, hidden while it is 0.
class CountBadge : public Node
{
public:
    explicit CountBadge(const std::string& picture = "ui/social_feed_new_item_count_back.png", float fontSize = 15);

    int count() const { return count_; }
    void setCount(int count);

private:
    Sprite* back_;
    Label* label_;
    int count_ = 0;
};

/// A nine-slice that grows to the right with a share from 0 to 1. It is anchored at its left edge.
class FillBar : public NineSlice
{
public:
    /// It never gets narrower than `minimumWidth`, which keeps its rounded ends whole.
    FillBar(const std::string& picture, Size fullSize, float minimumWidth = 0);

    float share() const { return share_; }
    void setShare(float share);
    /// An empty bar when `whole` is 0.
    void setProgress(double part, double whole) { setShare(whole > 0 ? static_cast<float>(part / whole) : 0); }

private:
    Size fullSize_;
    float minimumWidth_;
    float share_ = 0;
};

/// How long something on the farm still needs: a clock, a bar about the origin, and the time left.
class TimeBar : public Node
{
public:
    /// The time is written at `labelPosition` in `font`; the clock stands `clockRise` above the bar's middle.
    explicit TimeBar(Vec2 labelPosition, const char* font = kTextFont, float clockRise = 0);

    void setTime(std::int64_t secondsLeft, std::int64_t secondsInAll);

private:
    FillBar* fill_;
    Label* label_;
};

/// "01 : 05 : 09"; a time that is over shows as zero.
std::string clockText(std::int64_t seconds);

/// Calls `tick` now and then once a second, until it gives false, `stopCountdown` is called or the owner is removed.
/// Starting again under the same key replaces the earlier countdown.
void startCountdown(Node& owner, std::function<bool()> tick, const std::string& key = "countdown");
void stopCountdown(Node& owner, const std::string& key = "countdown");

} // namespace verdalune::display::ui::kit
