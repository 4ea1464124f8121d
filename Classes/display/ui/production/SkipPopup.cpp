#include "display/ui/production/SkipPopup.h"

#include "core/PlatformHelper.h"
#include "core/events/StoreEvents.h"
#include "display/ui/kit/Frame.h"
#include "display/ui/kit/Resources.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui {
namespace {

constexpr Size kFrameSize{670, 314};
constexpr Vec2 kTextPosition{0, 48};
constexpr Size kTextRoom{570, 110};
constexpr Vec2 kRainbowButtonPosition{165, -55};
constexpr Vec2 kVideoButtonPosition{-120, -55};
const kit::TextStyle kButtonText = kit::TextStyle{22}.withShadow({90, 90, 90});

constexpr int kClosingTag = 1;
constexpr float kClosingDelay = 0.5f;
constexpr float kAdvertReadyDelay = 1;

void addButtonText(Button& button, const std::string& text)
{
    constexpr float kClearOfIcon = 14;
    kit::fitWidth(*kit::caption(button, text, kButtonText, {kClearOfIcon, 2}), button.size().width - 4 * kClearOfIcon);
}

} // namespace

bool SkipPopup::init()
{
    auto* frame = add<kit::Frame>(kFrameSize, kit::kCentre);
    frame->addBody({653, 297});
    frame->addHighlight({670, 150}, 51);
    frame->addPanel({617, 255});
    frame->addCloseButton([this] { closeMenu(); });
    setBackground(frame);

    textLabel_ = kit::label(*this, kit::text("skip_menu_title"), kit::plain(24).withLineHeight(37), kTextPosition);
    buildRainbowButton();
    buildVideoButton();
    setAdvertReady(false);
    kit::centreOnScreen(*this);
    takeAllTouches();

    addListener<messages::VIDEO_AD_IS_AVAILABLE>(
        [this] { runAction(act::after(kAdvertReadyDelay, [this] { setAdvertReady(true); })); });
    addListener<events::AD_VIEWED_COMPLETELY>([this](const auto& event) {
        if (event.skipMode)
            onAdvertWatched();
    });
    return true;
}

void SkipPopup::setParameter(messages::OPEN_SKIP_POPUP offer)
{
    priceLabel_->setText(std::to_string(offer.price));
    textLabel_->setText(kit::shaped(offer.text));
    kit::fitInto(*textLabel_, kTextRoom);
    offer_ = std::move(offer);
}

void SkipPopup::openMenu()
{
    armed_ = false;
    stopActions(kClosingTag);
    if (offer_)
        PlatformHelper::loadAd(offer_->adPlacement);
    Menu::openMenu();
}

void SkipPopup::closeMenu()
{
    stopActions(kClosingTag);
    kit::playCancel();
    Menu::closeMenu();
}

void SkipPopup::buildRainbowButton()
{
    rainbowButton_ =
        kit::button(*this, "ui/skip_menu_button_back.png", kRainbowButtonPosition, [this] { onRainbowTapped(); });
    rainbowButton_->setName("skip_rainbow_button");
    const Vec2 middle = kit::middleOf(*rainbowButton_);
    kit::sprite(*rainbowButton_, "ui/skip_menu_rainbow_icon.png", middle + Vec2(-90, 10));
    priceLabel_ = kit::label(*rainbowButton_, "", kit::outlined(40, 3), middle + Vec2(-88, -22));
    priceLabel_->setRotation(-20);
    addButtonText(*rainbowButton_, kit::text("skip_menu_rainbow_button_label"));
}

void SkipPopup::buildVideoButton()
{
    videoButton_ =
        kit::button(*this, "ui/skip_menu_button_back.png", kVideoButtonPosition, [this] { onVideoTapped(); });
    videoButton_->setName("skip_video_button");
    videoIcon_ =
        kit::sprite(*videoButton_, "ui/skip_menu_video_ad_icon.png", kit::middleOf(*videoButton_) + Vec2(-90, 20));
    addButtonText(*videoButton_, kit::text("skip_menu_video_button_label"));
}

void SkipPopup::setAdvertReady(bool ready)
{
    videoButton_->setBright(ready);
    kit::setGrey(*videoIcon_, !ready);
}

void SkipPopup::onRainbowTapped()
{
    if (!offer_)
        return;
    const Vec2 centre = kit::centreOf(*rainbowButton_);
    if (!std::exchange(armed_, true))
        return kit::flash(kit::rawText("rainbow_consume_confirm_message"), centre);

    const auto offer = *std::exchange(offer_, std::nullopt);
    runAction(act::after(kClosingDelay, [this] { closeMenu(); }), kClosingTag);
    if (!kit::allowedOrOfferRainbow(offer.checkResult))
        return;
    {
        const kit::ResourceFlow flow{centre};
        offer.onSkip(false);
    }
    offer.onDone();
}

void SkipPopup::onVideoTapped()
{
    if (!offer_)
        return;
    if (!videoButton_->isBright())
        return kit::flash(kit::rawText("no_video_ad"), kit::centreOf(*videoButton_));
    // The mode tells this advert from the billboard's, which brings a gift instead.
    gameplay::WorldState::getInstance().setSkipMode(true);
    PlatformHelper::showAd(offer_->adPlacement);
}

void SkipPopup::onAdvertWatched()
{
    setAdvertReady(false);
    if (const auto offer = std::exchange(offer_, std::nullopt)) {
        offer->onSkip(true);
        offer->onDone();
        closeMenu();
    }
}

} // namespace verdalune::display::ui
