#include "display/ui/clan/chat/DonationPopup.h"

#include "core/events/ClanStateEvents.h"
#include "display/ui/kit/Nodes.h"
#include "display/ui/kit/Touches.h"

#include <cmath>

namespace verdalune::display::ui {
namespace {

constexpr float kWidthOfChat = 410;
constexpr float kOpeningSeconds = 1;
constexpr float kClosingSeconds = 0.3f;

} // namespace

void DonationPopup::openMenu()
{
    Menu::openMenu();
    scaleBetween(0, 1, kOpeningSeconds, ease::elasticOut());
}

void DonationPopup::closeMenu()
{
    if (!isActive())
        return;
    Menu::closeMenu();
    setVisible(true); // until it has shrunk away
    scaleBetween(1, 0, kClosingSeconds, ease::exponentialOut);
    runAction(act::sequence({act::delay(kClosingSeconds), act::hide()}));
}

void DonationPopup::standOn(Node* back)
{
    setBackground(back);
    addTouchListener(
        {.began = [this](const Touch& touch) { return isActive() && kit::hits(*this, touch.location()); }});
    addListener<events::LEFT_CLAN>([this] { closeMenu(); });
}

void DonationPopup::cancel()
{
    kit::playCancel();
    closeMenu();
}

void DonationPopup::scaleBetween(float from, float to, float seconds, engine::Ease curve)
{
    const auto scaleAboutMiddle = [this](float scale) {
        const Vec2 middle{std::floor((kit::screenWidth() - kWidthOfChat) / 2), kit::screenCentre().y};
        setScale(scale);
        setPosition(middle - background()->boundingBox().centre() * scale);
    };
    stopAllActions();
    scaleAboutMiddle(from);
    runAction(act::tween(seconds, from, to, scaleAboutMiddle, std::move(curve)));
}

} // namespace verdalune::display::ui
