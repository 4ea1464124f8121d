/*
 * Draws a factory's queue as a centred row and keeps a copy of what it last drew. show() builds
 * the row from nothing, while update() compares new contents with that copy and, for a single
 * appended order, swaps one empty slot for a filled one. A slot's place doubles as its z-order,
 * and fixSlotsPosition() lays the row out again after either change. Taps go to the two handlers
 * given at construction.
 */
#include "display/ui/production/FactoryQueue.h"

#include "NolvAssert.h"
#include "display/ui/kit/Resources.h"
#include "display/ui/kit/Text.h"
#include "display/ui/kit/Touches.h"

namespace verdalune::display::ui {
namespace {

constexpr const char* kEmptySlot = "ui/factory_empty_slot.png";
constexpr float kGap = 10;
/// Behind every place of the queue.
constexpr int kBuySlotPlace = std::numeric_limits<int>::max();

/// Adds a picture to a slot, offset from its middle.
Sprite* decorate(Node& slot, const std::string& path, Vec2 offset = {})
{
    return kit::sprite(slot, path, kit::middleOf(slot) + offset);
}

void onSlotTap(Node& slot, const FactoryQueue::SlotHandler& handler)
{
    // The tap keeps its own copy of the handler but only a reference to the slot it sits on.
    kit::onTap(slot, [&slot, handler] { handler(slot); }, {.greys = false, .onPressed = kit::playClick});
}

} // namespace

FactoryQueue::FactoryQueue(SlotHandler onRunningSlot, SlotHandler onBuySlot)
    : onRunningSlot_(std::move(onRunningSlot)), onBuySlot_(std::move(onBuySlot))
{
}

void FactoryQueue::show(const Contents& contents, EmptyLook emptyLook)
{
    removeAllChildren();
    // These are plain pointers to children that were just removed, so they must go before the row
    // is refilled.
    emptySlots_.clear();
    shown_ = contents;
    emptyLook_ = emptyLook;
    if (std::ssize(contents.productIds) > contents.slotCount)
        nolv_assert("There is not empty slot on factory");

    // With two products and four slots, the running one gets place 0, the waiting one place 1, and
    // the empty slots places 2 and 3.
    int place = 0;
    for (const std::string& productId : contents.productIds) {
        if (place == 0)
            addRunningSlot(productId, contents.skipPrice, place++);
        else
            addWaitingSlot(productId, place++);
    }
    while (place < contents.slotCount)
        emptySlots_.push_back(addEmptySlot(place++, emptyLook));
    if (contents.slotPrice)
        addBuySlot(*contents.slotPrice);
    fixSlotsPosition();
    kit::cascadeLook(*this);
}

void FactoryQueue::update(const Contents& contents)
{
    const auto& before = shown_.productIds;
    const auto& after = contents.productIds;
    // The short way needs a free place, the old products unchanged at the front and the same slots
    // and price. From [A] to [A, B] qualifies; from [A, B] to [B] does not, because another
    // product now runs.
    const bool isOneMoreOrder = !emptySlots_.empty() && after.size() == before.size() + 1 &&
                                std::equal(before.begin(), before.end(), after.begin()) &&
                                contents.slotCount == shown_.slotCount && contents.slotPrice == shown_.slotPrice;
    if (!isOneMoreOrder)
        return show(contents, emptyLook_);

    Node* taken = emptySlots_.front();
    emptySlots_.erase(emptySlots_.begin());
    // The place is read before the removal, since the node may not outlive it. The new slot
    // inherits it and so stands where the empty one stood.
    const int place = taken->zOrder();
    taken->removeFromParent();
    Node* slot =
        before.empty() ? addRunningSlot(after.back(), contents.skipPrice, place) : addWaitingSlot(after.back(), place);
    kit::cascadeLook(*slot);
    // `before` refers into shown_, so the copy is replaced only after before.empty() has chosen
    // the kind of slot.
    shown_ = contents;
    fixSlotsPosition();
}

Vec2 FactoryQueue::firstEmptyPlace() const
{
    // A full queue has no such place, and the middle of the row stands in for it.
    return emptySlots_.empty() ? kit::centreOf(*this) : kit::centreOf(*emptySlots_.front());
}

Node* FactoryQueue::addRunningSlot(const std::string& productId, int skipPrice, int place)
{
    Sprite* slot = kit::sprite(*this, "ui/crop_menu/icon_bg_blue.png");
    slot->setZOrder(place);
    const std::string iconName = factoryIconName(productId);
    slot->setName(iconName.empty() ? "factory_menu_running_slot" : iconName + "_in_progress");
    decorate(*slot, kit::productIconPath(productId), {0, 5});
    decorate(*slot, "ui/rainbw_time.png", {10, -14})->setScale(0.8f);
    kit::label(*slot, std::to_string(skipPrice), kit::outlined(18), kit::middleOf(*slot) + Vec2(10, -20), kit::kRight);
    onSlotTap(*slot, onRunningSlot_);
    return slot;
}

Node* FactoryQueue::addWaitingSlot(const std::string& productId, int place)
{
    Sprite* slot = kit::sprite(*this, kEmptySlot);
    slot->setZOrder(place);
    decorate(*slot, kit::productIconPath(productId))->setScale(0.5f);
    return slot;
}

Node* FactoryQueue::addEmptySlot(int place, EmptyLook look)
{
    Sprite* slot = kit::sprite(*this, kEmptySlot);
    slot->setZOrder(place);
    if (look == EmptyLook::DOTTED)
        decorate(*slot, "ui/storage_menu/dotdotdot.png");
    return slot;
}

void FactoryQueue::addBuySlot(int price)
{
    Sprite* slot = kit::sprite(*this, kEmptySlot);
    slot->setZOrder(kBuySlotPlace);
    slot->setName("factory_menu_buy_slot");
    decorate(*slot, "ui/rainbow_upgrade.png");
    kit::label(*slot, std::to_string(price), kit::outlined(20), kit::middleOf(*slot) + Vec2(-10, 0), kit::kRight);
    onSlotTap(*slot, onBuySlot_);
}

void FactoryQueue::fixSlotsPosition()
{
    // Starting at minus one gap cancels the gap that the loop counts too many. Three slots 60 wide
    // give -10 + 3 * 70 = 200, so the row starts at -100 and the middles fall at -70, 0 and 70.
    float width = -kGap;
    for (const auto& slot : children())
        width += slot->size().width + kGap;
    float left = -width / 2;
    // Positions follow the order of children(), so that order has to agree with the places.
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
