/*
 * Lets the player drag a harvest tool or a wand out of a bubble and reports the movement as
 * events. openMenu() resets the parts, and showWand() may then add the wand, so it has to come
 * second. A touch runs through press(), which picks chosen_, then pickUp(), drag() and release(),
 * which all rely on that choice or on what it left visible.
 */
#include "display/ui/production/HarvestMenu.h"

#include "core/events/ServerEvents.h"
#include "display/events/DragEvents.h"
#include "display/ui/kit/Nodes.h"
#include "display/ui/kit/Touches.h"
#include "utils/commonutils.h"

namespace verdalune::display::ui {
namespace {

constexpr Vec2 kBubble{-50, 50};
constexpr Vec2 kToolBesideWand{-75, 40};
constexpr Vec2 kWand{-25, 70};
// Beside the wand both tools are small enough that the middle of the wand is out of the sickle's reach.
constexpr float kPairedScale = 0.75f;
constexpr float kReach = 20;

bool isWithinReach(const Node& tool, Vec2 point)
{
    // The visibility test keeps a hidden wand from being chosen, although it still has a box.
    Rect box = tool.cascadeBox();
    utils::commonutils::extendRect(box, kReach);
    return tool.isVisible() && box.contains(point);
}

} // namespace

bool HarvestMenu::init()
{
    background_ = kit::sprite(*this, "ui/harvest_back.png", kBubble);
    // Sickle and hand share this group, so both are moved, scaled and hit as one tool; openMenu()
    // shows one of them.
    harvestTool_ = kit::group(*this, kBubble);
    harvestTool_->setName("crop_harvest_menu_hand");
    sickle_ = kit::sprite(*harvestTool_, "ui/sickle.png");
    sickle_->setName("sickle");
    hand_ = kit::sprite(*harvestTool_, "ui/harvest_hand.png");
    hand_->setName("hand");
    wand_ = kit::sprite(*this, "ui/wand.png", kWand);
    wand_->setScale(kPairedScale);
    wand_->setName("crop_harvest_menu_wand");

    drag_.attach(*this, {.pressed = [this](const Touch& touch) { return press(touch); },
                         .picksUp = [this](const Touch& touch) { return pickUp(touch); },
                         .dragged = [this](const Touch& touch) { drag(touch); },
                         .released = [this](bool hasDragged) { release(hasDragged); }});
    return true;
}

void HarvestMenu::openMenu(Vec2 point, const Node* anchor, Tool tool)
{
    // A drag hides the parts that were not chosen and release() does not bring them back, so
    // visibility is restored here.
    background_->setVisible(true);
    harvestTool_->setVisible(true);
    harvestTool_->setPosition(kBubble);
    harvestTool_->setScale(1);
    sickle_->setVisible(tool == Tool::SICKLE);
    hand_->setVisible(tool == Tool::HAND);
    wand_->setVisible(false);
    wand_->setPosition(kWand);
    BuildingMenu::openMenu(point, anchor);
}

void HarvestMenu::showWand()
{
    wand_->setVisible(true);
    harvestTool_->setPosition(kToolBesideWand);
    harvestTool_->setScale(kPairedScale);
}

bool HarvestMenu::press(const Touch& touch)
{
    if (!isActive())
        return false;
    const Vec2 point = touch.location();
    // The harvest tool is tested first and wins where the two reaches overlap.
    chosen_ = isWithinReach(*harvestTool_, point) ? harvestTool_ : isWithinReach(*wand_, point) ? wand_ : nullptr;
    if (chosen_)
        kit::playClick();
    return chosen_ || kit::hits(*this, point);
}

bool HarvestMenu::pickUp(const Touch& touch) const
{
    // The harvest tool comes along at once, but the wand waits until the finger is off its
    // picture. With nothing chosen the answer is false, which is why drag() can use chosen_
    // unchecked.
    return chosen_ == harvestTool_ || (chosen_ == wand_ && !kit::hits(*wand_, touch.location()));
}

void HarvestMenu::drag(const Touch& touch)
{
    for (const auto& part : children())
        part->setVisible(part == chosen_);
    chosen_->setPosition(toLocal(touch.location()));
    if (chosen_ == wand_)
        dispatchEvent(events::ReviveWandMovedEvent{&touch});
    else
        dispatchEvent(events::HarvestHandMovedEvent{&touch});
}

void HarvestMenu::release(bool hasDragged)
{
    // Beside the wand the tool stays beside it, so that a tap on the sickle does not put it over the wand.
    harvestTool_->setPosition(wand_->isVisible() && !hasDragged ? kToolBesideWand : kBubble);
    // Positions are reset even after a mere tap; only a real drag closes the bubble and announces
    // the end.
    wand_->setPosition(kWand);
    if (!hasDragged)
        return;
    vanish();
    dispatchEvent(events::CROP_HARVEST_TOUCH_ENDED{});
}

} // namespace verdalune::display::ui
