/*
 * Assembles a bubble with a compact FeedList and animates it in and out. open and close share
 * restPosition_ and isOpen_: opening moves from the slide offset to rest while growing, and
 * closing plays the reverse and then hides the node. setInitialPosition has to come before open,
 * which animates towards that position.
 */
#include "display/ui/social/SocialFeedPopup.h"

#include "display/ui/kit/Frame.h"
#include "display/ui/kit/Modal.h"
#include "display/ui/kit/RowPopup.h"
#include "display/ui/social/FeedList.h"

namespace verdalune::display::ui {
namespace {

constexpr Size kPanelSize{520, 400};
// Puts the panel left of the origin, with its right edge at -270 + 520 / 2 = -10. The arrow starts
// at 252 - 270 = -18 and bridges the gap.
constexpr Vec2 kPanelCentre{-270, 62};
// From the panel's centre.
constexpr Vec2 kArrowPosition{kPanelSize.width / 2 - 8, -66};
constexpr Vec2 kTitleBottom{0, kPanelSize.height / 2 - 40};
constexpr Rect kListArea{-255, -185, 510, 345};

constexpr Vec2 kSlide{70, 0};
constexpr float kSlideSeconds = 0.2f;

} // namespace

SocialFeedPopup::SocialFeedPopup()
{
    setName("social_feed_popup");
    Node* bubble = kit::group(*this, kPanelCentre);
    kit::plate(*bubble, "ui/social_feed_popup_back.png", kPanelSize);
    kit::sprite(*bubble, "ui/social_feed_popup_back_arrow.png", kArrowPosition, kit::kLeft)->setFlippedX(true);
    // The row popup is a child of this node rather than of the bubble, and it is created before
    // the list that receives it.
    bubble->add<FeedList>(kListArea, SocialFeedSlot::Width::COMPACT, add<kit::RowPopup>());
    Sprite* titlePlate = kit::sprite(*bubble, kit::pictures::kTitle, kTitleBottom, kit::kBottom);
    kit::caption(*titlePlate, kit::text("social_feed_popup_title"), kit::title(), {0, 17});
    kit::takeTouchesWhileShown(*this, *bubble, [this] { close(); });
}

void SocialFeedPopup::setInitialPosition(Vec2 position)
{
    restPosition_ = position;
    setPosition(position);
}

void SocialFeedPopup::open()
{
    isOpen_ = true;
    // If the popup is still closing, this also drops the pending hide, which would otherwise make
    // the reopened popup vanish.
    stopAllActions();
    setPosition(restPosition_ + kSlide);
    setScale(0);
    setVisible(true);
    runAction(act::spawn(
        {act::scaleTo(kSlideSeconds, 1, ease::quadOut), act::moveTo(kSlideSeconds, restPosition_, ease::quadOut)}));
}

void SocialFeedPopup::close()
{
    // A second call while closing, or on a closed popup, ends here and does not restart the
    // animation.
    if (!std::exchange(isOpen_, false))
        return;
    stopAllActions();
    // An interrupted opening can leave the node partway. The closing move is relative, so it must
    // start from the rest position to end at the slide offset.
    setPosition(restPosition_);
    setScale(1);
    const engine::Action shrink =
        act::spawn({act::scaleTo(kSlideSeconds, 0, ease::quadIn), act::moveBy(kSlideSeconds, kSlide, ease::quadIn)});
    runAction(act::sequence({shrink, act::hide()}));
}

} // namespace verdalune::display::ui
