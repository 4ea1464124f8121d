#include "display/ui/production/FactoryQueue.h"

#include "NolvAssert.h"
#include "display/ui/kit/Resources.h"
#include "display/ui/kit/Text.h"
#include "display/ui/kit/Touches.h"

namespace verdalune::display::ui {
namespace {

constexpr const char* kEmptySlot = "ui/factory_empty_slot.png";
constexpr float kGap = 10;

/// Adds a picture to a slot, offset from its middle.
Sprite* decorate(Node& slot, const std::string& path, Vec2 offset = {})
{
    return kit::sprite(slot, path, kit::middleOf(slot) + offset);
}

void onSlotTap(Node& slot, const FactoryQueue::SlotHandler& handler)
{
    kit::onTap(slot, [&slot, handler] { handler(slot); }, {.greys = false, .onPressed = kit::playClick});
}

} // namespace

FactoryQueue::FactoryQueue(SlotHandler onRunningSlot, SlotHandler onBuySlot)
    : onRunningSlot_(std::move(onRunningSlot)), onBuySlot_(std::move(onBuySlot))
{
}

void FactoryQueue::show(const Contents& contents)
{
    removeAllChildren();
    firstEmptySlot_ = nullptr;
    if (std::ssize(contents.productIds) > contents.slotCount)
        nolv_assert("There is not empty slot on factory");

    for (const std::string& productId : contents.productIds) {
        if (children().empty())
            addRunningSlot(productId, contents.skipPrice);
        else
            addWaitingSlot(productId);
    }
    while (std::ssize(children()) < contents.slotCount) {
        Node* slot = addEmptySlot();
        if (!firstEmptySlot_)
            firstEmptySlot_ = slot;
    }
    if (contents.slotPrice)
        addBuySlot(*contents.slotPrice);
    fixSlotsPosition();
    kit::cascadeLook(*this);
}

Vec2 FactoryQueue::firstEmptyPlace() const
{
    return firstEmptySlot_ ? kit::centreOf(*firstEmptySlot_) : kit::centreOf(*this);
}

void FactoryQueue::addRunningSlot(const std::string& productId, int skipPrice)
{
    Sprite* slot = kit::sprite(*this, "ui/crop_menu/icon_bg_blue.png");
    const std::string iconName = factoryIconName(productId);
    slot->setName(iconName.empty() ? "factory_menu_running_slot" : iconName + "_in_progress");
    decorate(*slot, kit::productIconPath(productId), {0, 5});
    decorate(*slot, "ui/rainbw_time.png", {16, -20})->setScale(0.8f);
    kit::caption(*slot, std::to_string(skipPrice), kit::outlined(18), {16, -30});
    onSlotTap(*slot, onRunningSlot_);
}

void FactoryQueue::addWaitingSlot(const std::string& productId)
{
    decorate(*kit::sprite(*this, kEmptySlot), kit::productIconPath(productId))->setScale(0.75f);
}

Node* FactoryQueue::addEmptySlot()
{
    Sprite* slot = kit::sprite(*this, kEmptySlot);
    decorate(*slot, "ui/storage_menu/dotdotdot.png");
    return slot;
}

void FactoryQueue::addBuySlot(int price)
{
    Sprite* slot = kit::sprite(*this, kEmptySlot);
    slot->setName("factory_menu_buy_slot");
    decorate(*slot, "ui/rainbow_upgrade.png", {0, 6});
    kit::caption(*slot, std::to_string(price), kit::outlined(20), {0, -14});
    onSlotTap(*slot, onBuySlot_);
}

void FactoryQueue::fixSlotsPosition()
{
    float width = -kGap;
    for (const auto& slot : children())
        width += slot->size().width + kGap;
    float left = -width / 2;
    for (const auto& slot : children()) {
        slot->setPositionX(left + slot->size().width / 2);
        left += slot->size().width + kGap;
    }
}

std::string factoryIconName(const std::string& productId)
{
    if (productId == "factory_bakery_product_bread")
        return "factory_menu_bread_icon";
    if (productId == "factory_animal_food_product_chicken_feed")
        return "factory_menu_chicken_feed_icon";
    return {};
}

} // namespace verdalune::display::ui
