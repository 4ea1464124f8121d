/*
 * Builds the rating question in one go, in the constructor: a frame with two answer buttons, the
 * hostess, the stars and the message, over a shade that sets it off from what lies behind. The
 * answer buttons run lambdas that call back into the dialog, and both ways end in
 * removeFromParent(). The accepting one goes through rate(), which first asks for the store's
 * prompt and tells the gameplay layer.
 */
#include "display/ui/account/RateUsDialog.h"

#include "core/PlatformHelper.h"
#include "display/ui/kit/Dimmer.h"
#include "display/ui/kit/Frame.h"
#include "display/ui/kit/Touches.h"
#include "gameplay/Gameplay.h"

namespace verdalune::display::ui {
namespace {

constexpr Size kButtonSize{340, 50};
constexpr int kShadeOpacity = 110;
constexpr float kFontSize = 21;
constexpr float kHostessOverhang = 60;
/// The middle of the room beside her.
constexpr float kContentX = 55;

} // namespace

RateUsDialog::RateUsDialog()
{
    setName("rate_us_dialog");
    auto* frame = add<kit::Frame>(Size(611, 330), kit::kCentre);
    const Rect area = frame->area();
    frame->addBody({600, 308});
    frame->addPanel({560, 160}, 30);
    frame->addHighlight({600, 215}, 30);

    addAnswer("ui/green_wide_button.png", "rete_us_ok", -20, [this] { rate(); });
    addAnswer("ui/red_wide_button.png", "rete_us_no", -80, [this] { removeFromParent(); });
    kit::sprite(*this, "ui/tesmira_rate_us_menu.png", {area.x - kHostessOverhang, 0}, kit::kLeft);
    kit::sprite(*this, "ui/rate_us_stars.png", {kContentX, area.maxY()}, kit::kTop);
    constexpr float kMessageDepth = 100;
    kit::fitWidth(*kit::label(*this, kit::text("rete_us_message"), kit::plain(kFontSize),
                              {kContentX, area.maxY() - kMessageDepth}, kit::kTop),
                  430);

    kit::centreOnScreen(*this);

    // It comes up over the order board, whose frame looks like its own.
    Sprite* shade = kit::dimmer(*this, kShadeOpacity);
    // Takes the dialog's own offset back out of the shade, which is its child. With the dialog at
    // (480, 320) the shade moves by (-480, -320), so this must follow centreOnScreen().
    shade->moveBy(Vec2() - position());
    shade->setZOrder(-1);
    addTouchListener({.began = [this](const Touch&) { return isShown(); }});
}

void RateUsDialog::addAnswer(const std::string& picture, const std::string& captionId, float y,
                             std::function<void()> action)
{
    NineSlice* button = kit::plate(*this, picture, kButtonSize, {kContentX, y});
    button->setName(captionId);
    kit::caption(*button, kit::text(captionId),
                 kit::plain(kFontSize, colors::kWhite).withShadow({0, 0, 0, 130}, {0, -1}));
    kit::onTap(*button, std::move(action), kit::kGreyPress);
}

void RateUsDialog::rate()
{
    PlatformHelper::showRateUs();
    gameplay::Gameplay::getInstance().playerRatedGame();
    // Removal comes last, since it may destroy the dialog.
    removeFromParent();
}

} // namespace verdalune::display::ui
