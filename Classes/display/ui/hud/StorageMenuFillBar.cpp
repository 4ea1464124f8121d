/*
 * Draws an upright gauge whose fill follows the used share of the capacity, with both numbers as
 * text. init() adds the well, the fill and the frame in that order, so the frame lies on top, and
 * then sets 1 of 1 as a start. setParams() writes to the parts that init() makes, so it must not
 * run earlier.
 */
#include "display/ui/hud/StorageMenuFillBar.h"

#include "display/ui/kit/Text.h"

namespace verdalune::display::ui {
namespace {

constexpr Vec2 kFillCorner{0, -118};
constexpr float kMinimumFill = 21;
constexpr Vec2 kCapacityPosition{-22, -3};
constexpr Vec2 kUsedPosition{12, -135};
constexpr kit::TextStyle kNumberStyle{.size = 20, .outline = 2, .outlineColor = {38, 38, 38}};

} // namespace

bool StorageMenuFillBar::init()
{
    kit::plate(*this, "ui/gauge_well.png", fullSize_, kFillCorner, kit::kBottomLeft);
    fill_ = kit::plate(*this, "ui/storage_menu/storage_fill_bar_fill.png", fullSize_, kFillCorner, kit::kBottomLeft);
    fill_->setName("store_fill");
    kit::sprite(*this, "ui/storage_menu/storage_fill_bar_back.png");
    capacityLabel_ = kit::label(*this, "", kNumberStyle, kCapacityPosition);
    capacityLabel_->setName("store_capacity");
    usedLabel_ = kit::label(*this, "", kNumberStyle, kUsedPosition);
    usedLabel_->setName("store_used");
    setParams(1, 1);
    return true;
}

void StorageMenuFillBar::setParams(int capacity, int used)
{
    capacityLabel_->setText(std::to_string(capacity));
    usedLabel_->setText(std::to_string(used));
    // An overfull store, such as 150 of 100, counts as full although its label still says 150. A
    // capacity of 0 gives an empty share instead of a division by zero.
    const float share = capacity > 0 ? static_cast<float>(std::min(used, capacity)) / static_cast<float>(capacity) : 0;
    // At the default height of 236, 50 of 100 gives 118, while 5 of 100 would give 11.8 and is
    // raised to 21.
    fill_->setSize({fullSize_.width, std::max(kMinimumFill, share * fullSize_.height)});
}

} // namespace verdalune::display::ui
