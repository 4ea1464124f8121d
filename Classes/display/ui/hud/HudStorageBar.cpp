/*
 * Keeps the gauge parked beyond the right edge and slides it in on request. setParams chooses the
 * icon and fill, while peek only moves the bar, so the values should be set first.
 */
#include "display/ui/hud/HudStorageBar.h"

#include "display/ui/hud/StorageMenuFillBar.h"
#include "display/ui/kit/Nodes.h"

namespace verdalune::display::ui {
namespace {

// From the right edge. It shows clear of the buttons in that corner.
constexpr float kInside = 185;
constexpr float kOutside = 100;
constexpr float kY = 220;
constexpr float kInletY = kY - 35;
constexpr float kStaySeconds = 4;

} // namespace

bool HudStorageBar::init()
{
    fillBar_ = add<StorageMenuFillBar>();
    // The order must match ICON_TYPE, whose values serve as indices here.
    icons_ = {kit::sprite(*this, "ui/icon_storage.png", {-23, -35}), kit::sprite(*this, "ui/silo_icon.png", {-21, -35}),
              kit::sprite(*this, "ui/icon_clan_office.png", {-23, -37})};
    setParams(ICON_TYPE::STORAGE, 1, 1);
    setPosition({kit::screenWidth() + kOutside, kY});
    return true;
}

void HudStorageBar::setParams(ICON_TYPE type, int capacity, int used)
{
    for (std::size_t index = 0; index < icons_.size(); ++index)
        icons_[index]->setVisible(index == static_cast<std::size_t>(type));
    fillBar_->setParams(capacity, used);
}

void HudStorageBar::peek()
{
    setVisible(true);
    // Drops the slide-out still pending from an earlier call, which would otherwise hide the bar
    // too soon.
    stopAllActions();
    runAction(act::moveTo(0.75f, {kit::screenWidth() - kInside, kY}, ease::backOut));
    // Runs alongside the slide in, so the 4 seconds include its 0.75 and the bar rests for about
    // 3.25.
    runAction(act::sequence(
        {act::delay(kStaySeconds), act::moveTo(0.3f, {kit::screenWidth() + kOutside, kY}, ease::backIn), act::hide()}));
}

Vec2 HudStorageBar::inlet()
{
    return {kit::screenWidth() - kInside, kInletY};
}

} // namespace verdalune::display::ui
