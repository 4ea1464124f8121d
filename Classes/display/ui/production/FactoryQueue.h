#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

/// The row of slots in the factory menu, centred on its origin: the product being made, those that wait, the empty
/// places, and the offer of one more place. It shows what it is given and reports taps.
class FactoryQueue : public Node
{
public:
    struct Contents
    {
        std::vector<std::string> productIds; ///< the running one first
        int slotCount = 0;
        int skipPrice = 0;
        std::optional<int> slotPrice; ///< none once the queue cannot grow
    };

    /// An empty place shows dots, except in the row that a finished product leaves.
    enum class EmptyLook
    {
        DOTTED,
        BARE,
    };

    using SlotHandler = std::function<void(Node& slot)>;

    FactoryQueue(SlotHandler onRunningSlot, SlotHandler onBuySlot);

    /// Replaces every slot, and with them whatever was armed.
    void show(const Contents& contents, EmptyLook emptyLook = EmptyLook::DOTTED);
    /// Shows the contents after one more order: only the place that the order took changes, so that a tap that waits
    /// for its confirmation still counts. Anything else that differs from what is shown replaces every slot.
    void update(const Contents& contents);
    /// The screen point of the place that the next order takes.
    Vec2 firstEmptyPlace() const;

private:
    /// Places are drawn from left to right in the order of `place`.
    Node* addRunningSlot(const std::string& productId, int skipPrice, int place);
    Node* addWaitingSlot(const std::string& productId, int place);
    Node* addEmptySlot(int place, EmptyLook look);
    void addBuySlot(int price);
    void fixSlotsPosition();

    SlotHandler onRunningSlot_;
    SlotHandler onBuySlot_;
    Contents shown_;
    EmptyLook emptyLook_ = EmptyLook::DOTTED;
    std::vector<Node*> emptySlots_;
};

/// The name by which the tutorial finds a product's icon in the factory menu; empty for most.
std::string factoryIconName(const std::string& productId);

} // namespace verdalune::display::ui
