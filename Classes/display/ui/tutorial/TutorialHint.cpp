/*
 * Places the panel and its blinking arrow, and keeps their visibility up to date on every frame.
 * Each way of showing the hint ends in `showAt`, which stores the two places, and `layOut` applies
 * them. Set the text first, because the places above a target are worked out from the panel's
 * measured size.
 */
#include "display/ui/tutorial/TutorialHint.h"

#include "display/ui/kit/BuildingMenu.h"
#include "display/ui/kit/Nodes.h"
#include "display/ui/tutorial/TutorialDescriptionPanel.h"

namespace verdalune::display::ui {
namespace {

constexpr Vec2 kArrowTip{0.14f, 0};
constexpr float kPanelGap = 50;
constexpr float kBlinkSeconds = 0.5f;
constexpr int kDimmedOpacity = 100;

} // namespace

bool TutorialHint::init()
{
    panel_ = add<TutorialDescriptionPanel>();
    flash_ = kit::sprite(*this, "ui/flash.png", {}, kArrowTip);
    flash_->setName("tutorial_arrow");
    flash_->runAction(
        act::forever(act::sequence({act::fadeTo(kBlinkSeconds, kDimmedOpacity), act::fadeTo(kBlinkSeconds, 255)})));
    setVisible(false);
    scheduleUpdate();
    return true;
}

void TutorialHint::setText(const std::string& text)
{
    panel_->setText(text);
}

void TutorialHint::showAbove(const Rect& target)
{
    const Vec2 top{target.centre().x, target.maxY()};
    // The place is the panel's middle, hence the half height: a panel 72 high is centred 50 + 36 =
    // 86 above the target.
    showAt(top + Vec2(0, kPanelGap + panel_->cascadeBox().height / 2), top);
}

void TutorialHint::showAboveRight(const Rect& target)
{
    const Vec2 corner{target.maxX(), target.maxY()};
    showAt(corner + Vec2(kPanelGap, kPanelGap) + panel_->cascadeBox().size().centre(), corner);
}

void TutorialHint::showAt(Vec2 panel, std::optional<Vec2> arrow)
{
    // Placing the hint drops the followed layer, so `follow` has to be called after it.
    followed_ = nullptr;
    panelPlace_ = panel;
    flashPlace_ = arrow.value_or(Vec2());
    hasArrow_ = arrow.has_value();
    setVisible(true);
    layOut();
}

void TutorialHint::follow(const Node& layer)
{
    followed_ = &layer;
    followedFrom_ = layer.position();
}

void TutorialHint::update(float)
{
    panel_->setVisible(!isCovered_());
    flash_->setVisible(isArrowShown());
    if (followed_ && isVisible())
        layOut();
}

bool TutorialHint::isArrowShown() const
{
    if (!hasArrow_ || isCovered_())
        return false;
    const Node* crossed = findCrossed_();
    // A missing or hidden node never hides the arrow.
    return !crossed || !crossed->isShown() || !crossed->cascadeBox().intersects(flash_->cascadeBox());
}

void TutorialHint::layOut()
{
    flash_->setVisible(isArrowShown());
    // A layer that stood at x = 100 when `follow` was called and is now at 130 shifts both parts
    // by 30. Only the panel is then pushed back into the screen; the arrow stays on its target.
    const Vec2 slide = followed_ ? followed_->position() - followedFrom_ : Vec2();
    flash_->setPosition(flashPlace_ + slide);
    panel_->setPosition(panelPlace_ + slide);
    panel_->moveBy(kit::offsetIntoScreen(panel_->cascadeBox()));
}

} // namespace verdalune::display::ui
