/*
 * Runs the popup that lets a player skip something for rainbow or an advert. An offer is set first
 * and the menu opened after it, because opening loads the advert for the offer's placement. The
 * rainbow way needs two taps, the advert way a completed viewing. Either way takes the offer out
 * of offer_ before calling back, so one offer cannot be used twice.
 */
#include "display/ui/production/SkipPopup.h"

#include "core/PlatformHelper.h"
#include "core/events/StoreEvents.h"
#include "display/ui/kit/Frame.h"
#include "display/ui/kit/Resources.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui {
namespace {

constexpr Size kFrameSize{670, 314};
constexpr Size kBodySize{653, 297};
/// The text hangs from a line this far below the top of the body.
constexpr float kTextInset = 85;
constexpr float kCloseDrop = 20;
constexpr Size kTextRoom{570, 110};
/// How far the buttons stand in from the frame's sides and from its bottom.
constexpr float kRainbowButtonInset = 95;
constexpr float kVideoButtonInset = 160;
constexpr float kButtonsInset = 80;
const kit::TextStyle kButtonText = kit::TextStyle{22}.withShadow({90, 90, 90});

// Marks the delayed close, so that it can be stopped without stopping other actions such as the
// wait before the advert button lights up.
constexpr int kClosingTag = 1;
constexpr float kClosingDelay = 0.5f;
constexpr float kAdvertReadyDelay = 1;

void addButtonText(Button& button, const std::string& text)
{
    constexpr float kClearOfIcon = 14;
    // The text moves 14 to the right to clear the icon and gives up 4 * 14 = 56 of width: a button
    // 200 wide leaves it 144.
    kit::fitWidth(*kit::caption(button, text, kButtonText, {kClearOfIcon, 2}), button.size().width - 4 * kClearOfIcon);
}

} // namespace

bool SkipPopup::init()
{
    auto* frame = add<kit::Frame>(kFrameSize, kit::kCentre);
    frame->addBody(kBodySize);
    frame->addHighlight({670, 150}, 51);
    frame->addPanel({617, 255});
    // Its top-right corner lies at the body's width from the frame's left edge and 20 below its top.
    Button* close = frame->addCloseButton([this] { closeMenu(); });
    const Rect area = frame->area();
    close->setPosition({area.x + kBodySize.width, area.maxY() - kCloseDrop});
    setBackground(frame);

    textLabel_ = kit::label(*this, "", kit::plain(24).withLineHeight(37));
    showText(kit::text("skip_menu_title"));
    buildRainbowButton();
    buildVideoButton();
    setAdvertReady(false);
    kit::centreOnScreen(*this);
    takeAllTouches();

    // The video button lights up one second after the advert is reported available.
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
    showText(kit::shaped(offer.text));
    // Moved last, since the lines above still read the price and the text.
    offer_ = std::move(offer);
}

void SkipPopup::showText(const std::string& shapedText)
{
    textLabel_->setText(shapedText);
    kit::fitInto(*textLabel_, kTextRoom);
    // Keeps the top of the text at 297 / 2 - 85 = 63.5 above the middle. A text 74 high is centred
    // at 63.5 - 37 = 26.5. The scale counts because fitInto() may have shrunk the label.
    textLabel_->setPositionY(kBodySize.height / 2 - kTextInset - textLabel_->size().height * textLabel_->scaleY() / 2);
}

void SkipPopup::openMenu()
{
    // A reopened popup asks for confirmation again, and the delayed close of the previous offer
    // must not shut it.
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
    rainbowButton_ = kit::button(*this, "ui/skip_menu_button_back.png", {}, [this] { onRainbowTapped(); });
    rainbowButton_->setName("skip_rainbow_button");
    const Size size = rainbowButton_->size();
    // Measured from the popup's middle: a button 200 wide has its centre at 335 - 95 - 100 = 140.
    rainbowButton_->setPosition({kFrameSize.width / 2 - kRainbowButtonInset - size.width / 2,
                                 -kFrameSize.height / 2 + kButtonsInset + size.height / 2});
    const Vec2 middle = kit::middleOf(*rainbowButton_);
    kit::sprite(*rainbowButton_, "ui/skip_menu_rainbow_icon.png", middle + Vec2(-90, 10));
    priceLabel_ = kit::label(*rainbowButton_, "", kit::outlined(40, 3), middle + Vec2(-120, -20));
    priceLabel_->setRotation(-20);
    addButtonText(*rainbowButton_, kit::text("skip_menu_rainbow_button_label"));
}

void SkipPopup::buildVideoButton()
{
    videoButton_ = kit::button(*this, "ui/skip_menu_button_back.png", {}, [this] { onVideoTapped(); });
    videoButton_->setName("skip_video_button");
    const Size size = videoButton_->size();
    videoButton_->setPosition({-kFrameSize.width / 2 + kVideoButtonInset + size.width / 2,
                               -kFrameSize.height / 2 + kButtonsInset + size.height / 2});
    videoIcon_ =
        kit::sprite(*videoButton_, "ui/skip_menu_video_ad_icon.png", kit::middleOf(*videoButton_) + Vec2(-90, 20));
    addButtonText(*videoButton_, kit::text("skip_menu_video_button_label"));
}

void SkipPopup::setAdvertReady(bool ready)
{
    // The brightness is also the state that onVideoTapped() reads. A dim button still answers a
    // tap, with a message that there is no advert.
    videoButton_->setBright(ready);
    kit::setGrey(*videoIcon_, !ready);
}

void SkipPopup::onRainbowTapped()
{
    if (!offer_)
        return;
    const Vec2 centre = kit::centreOf(*rainbowButton_);
    // The first tap only arms the button and asks for confirmation; exchange returns the old
    // value, so the second tap gets past this.
    if (!std::exchange(armed_, true))
        return kit::flash(kit::rawText("rainbow_consume_confirm_message"), centre);

    // Emptied at once, so more taps during the half second before closing do nothing.
    const auto offer = *std::exchange(offer_, std::nullopt);
    // Scheduled ahead of the check and the callbacks: the popup closes even when the check fails,
    // and a callback that reopens it can still cancel this close.
    runAction(act::after(kClosingDelay, [this] { closeMenu(); }), kClosingTag);
    if (!kit::allowedOrOfferRainbow(offer.checkResult))
        return;
    {
        // The flow lives only while onSkip runs and is gone before onDone.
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
    // The offer stays in place here, because only a completed viewing uses it up.
    PlatformHelper::showAd(offer_->adPlacement);
}

void SkipPopup::onAdvertWatched()
{
    setAdvertReady(false);
    // With no offer left, a completed advert only dims the button. The true passed to onSkip
    // stands for the advert, as false does for rainbow.
    if (const auto offer = std::exchange(offer_, std::nullopt)) {
        offer->onSkip(true);
        offer->onDone();
        closeMenu();
    }
}

} // namespace verdalune::display::ui
