/*
 * Springs a window open and shrinks it away in the middle of the room beside the chat. A derived
 * window calls standOn() before it is first opened, because scaleBetween() measures the background
 * set there.
 */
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
    // This has to follow scaleBetween(), which stops all running actions and would drop it. In the
    // same way, reopening the window during the shrinking cancels the hiding.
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
    // On a screen 800 wide the room is 390, so a plate of 485 is shown at about 0.8 of its size.
    const float room = kit::screenWidth() - kWidthOfChat;
    const Rect back = background()->boundingBox();
    const Vec2 middle{std::floor(room / 2), kit::screenCentre().y};
    // On a narrow screen the window stays as small as the room beside the chat.
    const auto scaleAboutMiddle = [=, this, fullScale = std::min(1.f, room / back.width)](float share) {
        setScale(share * fullScale);
        // Keeps the plate's centre in place at each scale, wherever the window's origin lies.
        setPosition(middle - back.centre() * share * fullScale);
    };
    stopAllActions();
    scaleAboutMiddle(from);
    runAction(act::tween(seconds, from, to, scaleAboutMiddle, std::move(curve)));
}

} // namespace verdalune::display::ui
