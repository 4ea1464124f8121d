/*
 * Grows a gift out of the middle of the screen while the background darkens, then keeps the glow
 * turning behind it. The end of the first touch reverses the growth, and when the shrinking is
 * over closeMenu() calls back and takes the box out of the scene.
 */
#include "display/ui/quests/GiftBox.h"

#include "core/events/EffectMessages.h"
#include "display/ui/kit/Dimmer.h"
#include "display/ui/kit/Nodes.h"

namespace verdalune::display::ui {
namespace {

constexpr float kScaleSeconds = 0.5f;
constexpr float kSecondsPerTurn = 15;
constexpr float kBurstSeconds = 5;
/// The glow would be lost on a cream menu.
constexpr float kShadeOpacity = 150;

} // namespace

GiftBox::GiftBox(const std::string& picturePath, std::function<void()> onOpened)
    : shade_(kit::dimmer(*this, 0)), gift_(kit::group(*this, kit::screenCentre())),
      glow_(kit::sprite(*gift_, "ui/gift_box_glow.png")), onOpened_(std::move(onOpened))
{
    setName("gift_box");
    glow_->setBlend(engine::Blend::ADDITIVE);
    kit::sprite(*gift_, "ui/gift_box_ui.png");
    kit::sprite(*gift_, picturePath);
    gift_->setScale(0);
    growTo(1);
    // The turning runs on glow_, so the stopAllActions() that growTo() calls on gift_ leaves it
    // alone.
    glow_->runAction(act::after(kScaleSeconds, [this] { rotateLight(); }));

    addTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                      .ended = [this](const Touch&) { onTouchEnded(); }});
}

void GiftBox::closeMenu()
{
    // Called before the removal, which may destroy the box and the callback with it.
    onOpened_();
    removeFromParent();
}

void GiftBox::growTo(float scale)
{
    // A tap during the growth stops it, and the box shrinks from the size it has reached. The
    // shade follows the same scale: 1 gives an opacity of 150, 0 gives none.
    gift_->stopAllActions();
    gift_->runAction(act::scaleTo(kScaleSeconds, scale));
    shade_->stopAllActions();
    shade_->runAction(act::fadeTo(kScaleSeconds, static_cast<int>(scale * kShadeOpacity)));
}

void GiftBox::rotateLight()
{
    glow_->runAction(act::forever(act::rotateBy(kSecondsPerTurn, 360)));
}

bool GiftBox::onTouchBegan(const Touch& touch)
{
    if (!isShown())
        return false;
    if (!isOpening_ && !touch.isWheel())
        dispatchEvent(
            core::events::effecte_messages::SpawnParicleSystemEvent{"gift box", kit::screenCentre(), kBurstSeconds});
    return true;
}

void GiftBox::onTouchEnded()
{
    // The exchange returns the old value, so the first touch passes and later ones stop here.
    // Without it the callback could be scheduled twice.
    if (std::exchange(isOpening_, true))
        return;
    growTo(0);
    // Waits exactly as long as the shrinking takes.
    runAction(act::after(kScaleSeconds, [this] { closeMenu(); }));
}

} // namespace verdalune::display::ui
