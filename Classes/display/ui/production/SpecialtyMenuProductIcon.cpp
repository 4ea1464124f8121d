/*
 * Draws one product cell and keeps its level current. setParams() picks the product and redraws
 * the whole cell, while an experience event for that product redraws the level and the bar alone.
 * shownLevel_ holds the level last drawn, and comparing it with the new one decides which mark
 * appears. init() has to come first, because the other methods use the nodes it creates.
 */
#include "display/ui/production/SpecialtyMenuProductIcon.h"

#include "core/events/ResourceEvents.h"
#include "display/ui/kit/Gauges.h"
#include "display/ui/kit/Resources.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui {
namespace {

using gameplay::WorldState;

constexpr Size kSlotSize{81, 81};
constexpr Size kTapSize{73, 73};
constexpr Vec2 kPicturePosition{0, 7};
constexpr Vec2 kStarPosition{-24, -24};
constexpr Vec2 kLevelOffset{0, -3};
constexpr Vec2 kMarkPosition{27, 32};
constexpr Size kBarSize{65, 10};
constexpr float kBarY = -25;

} // namespace

bool SpecialtyMenuProductIcon::init()
{
    kit::plate(*this, "ui/storage_menu/storage_slot.png", kSlotSize);
    tapArea_ = kit::place(*this, create<Node>(), {});
    tapArea_->setSize(kTapSize);
    picture_ = kit::place(*this, create<Sprite>(), {});

    levelDetails_ = kit::group(*this);
    kit::sprite(*levelDetails_, "ui/specialty/specialty_menu_item_prog_back.png", {0, kBarY});
    bar_ = levelDetails_->add<kit::FillBar>("ui/specialty/specialty_menu_item_level_fill.png", kBarSize);
    bar_->setPosition({-33, kBarY});
    Sprite* star = kit::sprite(*levelDetails_, "ui/crop_menu/star.png", kStarPosition);
    levelLabel_ = kit::caption(*star, "", kit::outlined(18, 1).withShadow(colors::kBlack, {1, -1}), kLevelOffset);

    levelUpMark_ = kit::sprite(*this, "ui/specialty/specialty_menu_item_level_up.png", kMarkPosition);
    levelUpMark_->setName("level_up_mark");
    levelDownMark_ = kit::sprite(*this, "ui/specialty/specialty_menu_item_level_down.png", kMarkPosition);
    levelDownMark_->setName("level_down_mark");
    // productId_ is still empty here, so this draws the empty cell. It needs both marks to exist
    // already, since it hides them.
    showProduct();

    addListener<events::productXpChangedEvent>([this](const auto& event) {
        if (event.productKey == productId_)
            onProductXpChanged();
    });
    return true;
}

void SpecialtyMenuProductIcon::setParams(const std::string& productId)
{
    // std::exchange stores the new id and returns the old one. Setting the same product again
    // therefore redraws nothing and keeps its marks.
    if (std::exchange(productId_, productId) != productId)
        showProduct();
}

void SpecialtyMenuProductIcon::resetLevelChange()
{
    levelUpMark_->setVisible(false);
    levelDownMark_->setVisible(false);
}

void SpecialtyMenuProductIcon::showProduct()
{
    const bool hasProduct = !productId_.empty();
    picture_->setFile(hasProduct ? kit::productIconPath(productId_) : "ui/storage_menu/dotdotdot.png");
    picture_->setPosition(kPicturePosition);
    levelDetails_->setVisible(hasProduct);
    // The marks spoke of the previous product. showLevel() sets shownLevel_ without comparing, so
    // a change of product raises no mark.
    resetLevelChange();
    if (hasProduct)
        showLevel();
}

void SpecialtyMenuProductIcon::showLevel()
{
    shownLevel_ = WorldState::getInstance().getProductLevel(productId_);
    levelLabel_->setText(std::to_string(shownLevel_));
    bar_->setShare(WorldState::getInstance().getProductLevelProgress(productId_));
}

void SpecialtyMenuProductIcon::onProductXpChanged()
{
    // Read before showLevel() overwrites it. Going from 4 to 5 shows the up mark and hides the
    // down mark; experience gained within level 5 leaves both as they are.
    const int levelBefore = shownLevel_;
    showLevel();
    if (shownLevel_ != levelBefore) {
        levelUpMark_->setVisible(shownLevel_ > levelBefore);
        levelDownMark_->setVisible(shownLevel_ < levelBefore);
    }
}

} // namespace verdalune::display::ui
