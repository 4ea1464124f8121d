/*
 * Shows a number beside an icon and lets it jump or run to a new value. Both ways pass through
 * show(), which records the number on display, so a run that starts in the middle of another
 * begins at the number last drawn. The one tween is a member, and it is taken off the shared
 * tweener before either way writes, so that an old run cannot overwrite a newer amount.
 */
#include "display/ui/hud/ResourceCounter.h"

#include "Game.h"
#include "display/ui/kit/Text.h"

namespace verdalune::display::ui {
namespace {

constexpr float kCountMilliseconds = 2000;
constexpr float kLabelWidth = 108;
constexpr float kLabelDrop = 5;

} // namespace

ResourceCounter::ResourceCounter(const std::string& name, const std::string& icon, std::function<void()> onPlus)
{
    const float width = kit::sprite(*this, "ui/hud_coin_rainbow_back.png", {}, kit::kRight)->size().width;
    kit::sprite(*this, icon);
    label_ = kit::label(*this, "1234", kit::outlined(40).inNumberFont(), {-width / 2, -kLabelDrop});
    label_->setName(name + "_count");
    kit::button(*this, "ui/plus_icon.png", {-width, 0}, std::move(onPlus))->setName(name + "_plus_button");
}

void ResourceCounter::setAmount(unsigned amount)
{
    Game::getInstance().tweener.removeTween(countUp_);
    show(amount);
}

void ResourceCounter::countTo(unsigned amount)
{
    tween::Tweener& tweener = Game::getInstance().tweener;
    tweener.removeTween(countUp_);

    // The tweener belongs to the game and may outlive this node, so the callbacks hold a weak
    // reference and do nothing once the node is gone.
    const auto write = [self = WeakRef<ResourceCounter>(this)](long long value) {
        if (self)
            self->show(value);
    };
    countUp_ = {kCountMilliseconds, tween::CIRC, tween::EASE_OUT};
    countUp_.addProperty([write](float value) { write(std::llround(value)); }, static_cast<float>(shown_),
                         static_cast<float>(amount));
    // A float holds each whole number exactly only up to 16,777,216, so the end writes the integer
    // itself; a run to 16,777,217 would otherwise stop one short.
    countUp_.onComplete = [write, amount] { write(amount); };
    tweener.addTween(countUp_);
}

void ResourceCounter::show(long long amount)
{
    shown_ = amount;
    label_->setText(std::to_string(amount));
    kit::fitWidth(*label_, kLabelWidth);
}

} // namespace verdalune::display::ui
