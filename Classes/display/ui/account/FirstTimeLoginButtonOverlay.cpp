/*
 * Dims the screen and puts a pulsing button in its top-right corner. The button opens a migration
 * popup that is created hidden as a child of the overlay, so removing the overlay takes the popup
 * with it. Touches that reach the overlay's own listener are consumed.
 */
#include "display/ui/account/FirstTimeLoginButtonOverlay.h"

#include "display/ui/account/EnterMigrationCode.h"
#include "display/ui/kit/Dimmer.h"
#include "display/ui/kit/Text.h"
#include "display/ui/kit/Touches.h"

namespace verdalune::display::ui {
namespace {

constexpr Size kButtonSize{200, 57};
constexpr float kMargin = 10;
constexpr kit::Pulse kPulse{0.97f, 0.3f};

} // namespace

FirstTimeLoginButtonOverlay::FirstTimeLoginButtonOverlay()
{
    setName("first_login_overlay");
    kit::dimmer(*this, 100);

    // Twice the centre's y is the full height: on a screen 640 high the corner lies at y 630. The
    // plate is placed by its centre, so it moves in by a further 100 and 28.5.
    const Vec2 corner{kit::screenWidth() - kMargin, kit::screenCentre().y * 2 - kMargin};
    NineSlice* button =
        kit::plate(*this, "ui/daily_login_claim_reward_btn.png", kButtonSize, corner - kButtonSize.centre());
    button->setName("have_account_button");
    Label* caption = kit::caption(*button, kit::text("already_have_account_button_label"), kit::plain(22, {0, 70, 4}));
    kit::fitWidth(*caption, kButtonSize.width - 2 * kMargin);
    button->runAction(kit::pulsing(kPulse));

    auto* popup = add<EnterMigrationCode>();
    popup->setVisible(false);
    kit::onTap(
        *button, [popup] { popup->openMenu(); }, kit::kGreyPress);
    addTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); }});
}

bool FirstTimeLoginButtonOverlay::onTouchBegan(const Touch& touch)
{
    // Turning the wheel is consumed as well, but does not dismiss the overlay.
    if (!touch.isWheel())
        removeFromParent();
    return true;
}

} // namespace verdalune::display::ui
