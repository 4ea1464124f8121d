/*
 * Runs a countdown between two timestamps and offers to end it early for a price. setParams fills
 * in the texts, the times and the skip operation and then starts the ticking, which closes the
 * menu when nothing is left. The other way out is the button, where a confirmed tap runs the skip
 * operation and closes the menu. Closing stops the countdown.
 */
#include "display/ui/production/CropProgressMenu.h"

#include "display/ui/Align.h"
#include "display/ui/kit/FloatingText.h"
#include "display/ui/kit/Gauges.h"
#include "display/ui/kit/Touches.h"
#include "utils/commonutils.h"

namespace verdalune::display::ui {

namespace {

/// A longer name would run under the price.
constexpr float kNameWidth = 130;
/// Low enough that a long name clears both the bar and the rainbow beside it.
constexpr Vec2 kNamePosition{0, -34};

} // namespace

bool CropProgressMenu::init()
{
    bar_ = add<kit::TimeBar>(Vec2(0, 12));
    name_ = kit::label(*this, "", kit::outlined(25), kNamePosition);
    buildRainbowButton();
    confirmation_ = add<kit::FloatingText>();
    return true;
}

void CropProgressMenu::buildRainbowButton()
{
    Node* button = kit::group(*this);
    button->setName("crop_progress_menu_rainbow_button");
    kit::sprite(*button, "ui/rainbw_time.png");
    Align::afterHor(bar_, button, 0);
    price_ = kit::label(*button, "", kit::outlined(22, 3), {0, -10}, kit::kRight);

    const auto tapped = [this, button] {
        if (!confirmation_->confirmTap(*button))
            return;
        skip_();
        closeMenu();
    };
    kit::onTap(*button, tapped, {.scale = 0.85f, .greys = false, .onPressed = kit::playClick});
}

void CropProgressMenu::setParams(std::int64_t startTime, std::int64_t endTime, const std::string& name, int price,
                                 std::function<void()> skip)
{
    startTime_ = startTime;
    endTime_ = endTime;
    name_->setText(kit::shaped(name));
    kit::fitWidth(*name_, kNameWidth);
    price_->setText(std::to_string(price));
    skip_ = std::move(skip);
    // Comes last, as the tick reads both times.
    kit::startCountdown(*this, [this] { return updateTime(); });
}

bool CropProgressMenu::updateTime()
{
    const std::int64_t left = endTime_ - utils::commonutils::getTimeStamp();
    // Between 1000 and 1600, the bar shows 150 of 600 left at 1450.
    bar_->setTime(left, endTime_ - startTime_);
    if (left <= 0)
        closeMenu();
    return left > 0;
}

void CropProgressMenu::onClosing()
{
    // Needed for a close before the end, when updateTime would otherwise go on ticking in a closed
    // menu.
    kit::stopCountdown(*this);
}

} // namespace verdalune::display::ui
