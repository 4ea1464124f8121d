/*
 * Builds a server notice with one button, which opens the update address from the configuration.
 */
#include "display/ui/account/ForceUpdatePopup.h"

#include "core/Config.h"
#include "core/PlatformHelper.h"
#include "display/ui/kit/Text.h"
#include "display/ui/kit/Touches.h"

namespace verdalune::display::ui {
namespace {

constexpr Vec2 kButtonPosition{0, -50};
constexpr Color kCaptionColor{113, 255, 157};

} // namespace

bool ForceUpdatePopup::init()
{
    build("force_update_text", /*lineBytes=*/70, /*y=*/38);
    Sprite* button = kit::sprite(*this, "ui/yes_btn.png", kButtonPosition);
    button->setName("update_button");
    // Keeps a long translation within the button, with 8 units to spare on either side.
    kit::fitWidth(*kit::caption(*button, kit::text("update"), kit::plain(22, kCaptionColor)),
                  button->size().width - 16);
    // The address is read at the tap, not here, so a value set later still counts.
    kit::onTap(
        *button, [] { PlatformHelper::openUrl(core::Config::getInstance().forceUpdateUrl); }, kit::kGreyPress);
    return true;
}

} // namespace verdalune::display::ui
