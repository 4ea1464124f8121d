#include "display/ui/hud/SpecialOfferPanel.h"

#include "core/events/StoreEvents.h"
#include "display/ui/Align.h"
#include "display/ui/hud/InstantButton.h"
#include "display/ui/kit/Gauges.h"
#include "gameplay/WorldState.h"
#include "utils/commonutils.h"

namespace verdalune::display::ui {
namespace {

constexpr Size kPlateSize{215, 48};
constexpr float kButtonOverhang = 15;                         ///< Of the button beyond the plate's left end.
constexpr Vec2 kCountdownPosition{-kPlateSize.width / 2, -5}; ///< The middle of the plate, a little low.
/// Narrow enough to keep clear of the button on its left, whatever the digits.
constexpr float kCountdownWidth = 114;

} // namespace

SpecialOfferPanel::SpecialOfferPanel(std::function<void()> onPress)
{
    const NineSlice* plate = kit::plate(*this, "ui/hud_coin_rainbow_back.png", kPlateSize, {}, kit::kRight);
    Button* button = instantButton(*this, "ui/special_offer_button.png", "special_offer_button", std::move(onPress));
    Align::inset(plate, button, Align::LEFT, -kButtonOverhang);
    countdown_ = kit::label(*this, "", kit::outlined(25).inNumberFont(), kCountdownPosition);
    countdown_->setName("special_offer_countdown");
    addListener<core::events::iap_events::SPECIAL_OFFER_BOUGHT>([this] { setVisible(false); });
}

void SpecialOfferPanel::refresh()
{
    setVisible(gameplay::WorldState::getInstance().getCurrentSpecialOfferPackage() != nullptr);
    kit::startCountdown(*this, [this] { return tick(); });
}

bool SpecialOfferPanel::tick()
{
    const std::int64_t left =
        gameplay::WorldState::getInstance().getSpecialOfferPackageEndTime() - utils::commonutils::getTimeStamp();
    if (left < 1)
        setVisible(false);
    countdown_->setText(kit::clockText(left));
    kit::fitWidth(*countdown_, kCountdownWidth);
    return isVisible();
}

} // namespace verdalune::display::ui
