#include "display/ui/quests/GiftBox.h"

#include "core/events/EffectMessages.h"
#include "display/ui/kit/Nodes.h"

namespace verdalune::display::ui {
namespace {

constexpr float kScaleSeconds = 0.5f;
constexpr float kSecondsPerTurn = 15;
constexpr float kBurstSeconds = 5;
constexpr int kGrowTag = 1;

} // namespace

GiftBox::GiftBox(const std::string& picturePath, std::function<void()> onOpened)
    : glow_(kit::sprite(*this, "ui/gift_box_glow.png", kit::screenCentre())), onOpened_(std::move(onOpened))
{
    setName("gift_box");
    glow_->setBlend(engine::Blend::ADDITIVE);
    kit::sprite(*this, "ui/gift_box_ui.png", kit::screenCentre());
    kit::sprite(*this, picturePath, kit::screenCentre());
    for (const auto& part : children()) {
        part->setScale(0);
        part->runAction(act::scaleTo(kScaleSeconds, 1), kGrowTag);
    }
    glow_->runAction(act::after(kScaleSeconds, [this] { rotateLight(); }));

    addTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                      .ended = [this](const Touch&) { onTouchEnded(); }});
}

void GiftBox::closeMenu()
{
    onOpened_();
    removeFromParent();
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
    if (std::exchange(isOpening_, true))
        return;
    for (const auto& part : children()) {
        part->stopActions(kGrowTag);
        part->runAction(act::scaleTo(kScaleSeconds, 0));
    }
    runAction(act::after(kScaleSeconds, [this] { closeMenu(); }));
}

} // namespace verdalune::display::ui
