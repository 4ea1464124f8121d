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

    using SlotHandler = std::function<void(Node& slot)>;

    FactoryQueue(SlotHandler onRunningSlot, SlotHandler onBuySlot);

    /// Replaces every slot, and with them whatever was armed.
    void show(const Contents& contents);
    /// The screen point of the place that the next order takes.
    Vec2 firstEmptyPlace() const;

private:
    void addRunningSlot(const std::string& productId, int skipPrice);
    void addWaitingSlot(const std::string& productId);
    Node* addEmptySlot();
    void addBuySlot(int price);
    void fixSlotsPosition();

    SlotHandler onRunningSlot_;
    SlotHandler onBuySlot_;
    Node* firstEmptySlot_ = nullptr;
};

/// The name by which the tutorial finds a product's icon in the factory menu; empty for most.
std::string factoryIconName(const std::string& productId);

} // namespace verdalune::display::ui
