/*
 * Lets the player drag a product out of a bubble to plant it. setParams() finds the tree's fruit
 * and creates the icon of the product it requires; drag_ then reports the touch to press(),
 * pickUp() and release() in turn. Movements are passed on as events, so the planting itself is
 * left to whoever listens.
 */
#include "display/ui/production/TreePlantMenu.h"

#include "core/events/GroundEvents.h"
#include "data/GameData.h"
#include "display/events/DragEvents.h"
#include "display/ui/kit/Resources.h"
#include "display/ui/kit/Touches.h"
#include "display/ui/production/ProductIcon.h"
#include "display/ui/production/RecipeBox.h"

namespace verdalune::display::ui {
namespace {

constexpr Vec2 kBubble{-50, 50};

} // namespace

bool TreePlantMenu::init()
{
    setCascadeOpacity(true);
    background_ = kit::sprite(*this, "ui/harvest_back.png", kBubble);
    infoBox_ = addChild(create<RecipeBox>(), 1);

    // The event carries a pointer to the touch, so a listener that needs the touch later should
    // copy what it uses.
    const auto report = [](const Touch& touch) { dispatchEvent(events::TreeMenuProductIconMovedEvent{&touch}); };
    drag_.attach(*this, {.pressed = [this](const Touch& touch) { return press(touch); },
                         .picksUp = [this](const Touch& touch) { return pickUp(touch); },
                         .dragged = report,
                         .released = [this](bool) { release(); }});
    addListener<messages::CLOSE_TREE_MENU>([this] { closeMenu(); });
    return true;
}

void TreePlantMenu::setParams(const std::string& treeItemId)
{
    // Clears icon_ along with removing the node. If the tree has no fruit, icon_ stays null and
    // press() refuses the touch.
    if (icon_)
        std::exchange(icon_, nullptr)->removeFromParent();
    const data::GdFruit* fruit = data::GameData::getInstance().getTreeFruit(treeItemId);
    if (!fruit)
        return;
    fruitId_ = fruit->id;
    icon_ = add<ProductIcon>(fruit->requirementProductId, ProductIcon::BACKGROUND_TYPE::NONE, false);
    icon_->setPosition(kBubble);
    icon_->setName("tree_menu_product_icon");
}

bool TreePlantMenu::press(const Touch& touch)
{
    // pickUp() and release() use icon_ without a check and rely on this refusal.
    if (!isActive() || !icon_ || !kit::hits(*background_, touch.location()))
        return false;
    if (kit::hits(*icon_, touch.location())) {
        infoBox_->showAbove(*icon_, fruitId_);
        kit::playClick();
        kit::squashAndHop(*icon_);
    }
    return true;
}

bool TreePlantMenu::pickUp(const Touch& touch)
{
    // While the finger is still on the icon the recipe stays up; the drag begins once it has left
    // the icon.
    if (kit::hits(*icon_, touch.location()))
        return false;
    drag_.carry(kit::productIconPath(icon_->productId()));
    icon_->setVisible(false);
    dispatchEvent(events::TreeMenuProductIconSelectedToPlantEvent{fruitId_});
    return true;
}

void TreePlantMenu::release()
{
    infoBox_->hide();
    icon_->setVisible(true);
}

} // namespace verdalune::display::ui
