/*
 * Runs the factories' production queues without a timer: overdue orders are completed when someone
 * asks. Listing the orders, asking whether a factory is busy and counting its free slots all first
 * catch up with the clock, then report completions as events. An order goes from QUEUED to
 * PROCESSING to READY, and its place in the shared vector decides its turn. Even const queries can
 * therefore change order records and raise events.
 */
#include "gameplay/WorldState.h"

#include "core/events/FarmStateEvents.h"
#include "gameplay/SkipPrice.h"
#include "gameplay/state/Helpers.h"

namespace verdalune::gameplay {

using namespace state;

namespace {

/// The factory's oldest order in that state, or null.
FactoryProduct* firstOrder(std::vector<FactoryProduct>& orders, unsigned factoryId, OrderState state)
{
    return findIf(orders, [&](const FactoryProduct& order) {
        return order.buildingInstanceId == factoryId && order.state == state;
    });
}

// Ready orders waiting to be collected do not count, so they take up no slot.
int countUnfinished(const std::vector<FactoryProduct>& orders, unsigned factoryId)
{
    return countIf(orders, [&](const FactoryProduct& order) {
        return order.buildingInstanceId == factoryId && order.state != OrderState::READY;
    });
}

/// Completes every order that is due, each starting the next at the moment it ended, and tells which they were.
std::vector<FactoryProdcutReadyEvent> catchUp(std::vector<FactoryProduct>& orders, unsigned factoryId)
{
    std::vector<FactoryProdcutReadyEvent> completions;
    // Each pass finishes one order and may start the next, which can be overdue as well. With
    // orders of 60 and 30 started at 100, at 200 the first ends at 160, the second runs from 160
    // to 190, and both are ready. Only fields change here, so the pointers into the vector stay
    // valid.
    while (FactoryProduct* order = firstOrder(orders, factoryId, OrderState::PROCESSING)) {
        const std::int64_t end = endOf(order->startTime, factoryProductOf(order->typeId).processTime);
        // An order that ends at this very moment still counts as running.
        if (end >= now())
            break;
        order->state = OrderState::READY;
        // From now on the field holds the end of the work, which the next order takes as its
        // start.
        order->startTime = static_cast<int>(end);
        completions.push_back({factoryId, order->typeId, order->startTime});

        if (FactoryProduct* next = firstOrder(orders, factoryId, OrderState::QUEUED)) {
            next->state = OrderState::PROCESSING;
            next->startTime = order->startTime;
        }
    }
    return completions;
}

/// After the records are complete, for a listener may ask for them again.
void tellCompletions(const std::vector<FactoryProdcutReadyEvent>& completions)
{
    for (const auto& completion : completions)
        dispatchEvent(completion);
}

} // namespace

void WorldState::addFactoryProduct(FactoryProduct order)
{
    // Appending keeps the queue in order, since firstOrder picks the first match in the vector.
    data_.factoryProducts.push_back(std::move(order));
}

std::vector<FactoryProduct> WorldState::getFactoryResources(unsigned factoryId) const
{
    if (itemOf(getBuildingData(factoryId).typeId).type != data::GD_ITEM_TYPE::FACTORY)
        nolv_assert("invalid factory id");
    const auto completions = catchUp(data_.factoryProducts, factoryId);

    std::vector<FactoryProduct> orders;
    for (const FactoryProduct& order : data_.factoryProducts) {
        if (order.buildingInstanceId == factoryId)
            orders.push_back(order);
    }
    // The copies are made first, because a listener may change the orders. The result shows the
    // state before any listener ran.
    tellCompletions(completions);
    return orders;
}

bool WorldState::isFactoryBusy(unsigned factoryId) const
{
    tellCompletions(catchUp(data_.factoryProducts, factoryId));
    return countUnfinished(data_.factoryProducts, factoryId) > 0;
}

void WorldState::removeFirstReadyFactoryProduct(unsigned factoryId)
{
    const FactoryProduct* earliest = nullptr;
    for (const FactoryProduct& order : data_.factoryProducts) {
        const bool isReadyHere = order.buildingInstanceId == factoryId && order.state == OrderState::READY;
        // READY orders are compared by their own `<`; among equals the one stored first is kept.
        if (isReadyHere && (!earliest || order < *earliest))
            earliest = &order;
    }
    eraseRecord(data_.factoryProducts, earliest);
}

void WorldState::skipFactoryProductProcessTime(unsigned factoryId)
{
    if (FactoryProduct* order = firstOrder(data_.factoryProducts, factoryId, OrderState::PROCESSING))
        order->startTime = startOfFinishedWait(factoryProductOf(order->typeId).processTime);
}

int WorldState::getFactoryProductRainbowSkip(unsigned factoryId) const
{
    if (getBuildingState(factoryId) != BUILDING_STATE::WORKING)
        nolv_assert("factory has no product but getFactoryProductRainbowSkip got called");
    const FactoryProduct* order = firstOrder(data_.factoryProducts, factoryId, OrderState::PROCESSING);
    if (!order)
        return 0;
    const data::GdFactoryProduct& product = factoryProductOf(order->typeId);
    // Priced by the time left against the full time: started at 100 with a process time of 60, at
    // 130 there are 30 of 60 left.
    return skipPrice(endOf(order->startTime, product.processTime) - now(), product.processTime, product.rainbowSkip);
}

int WorldState::getFactroySlotCount(unsigned factoryId) const
{
    return data_.factorySlotCounts[factoryId];
}

void WorldState::setFactorySlotCount(unsigned factoryId, int count)
{
    data_.factorySlotCounts[factoryId] = count;
}

int WorldState::getFactoryFreeSlotCount(unsigned factoryId) const
{
    // An order behind work that has ended unnoticed would otherwise be taken to start at that end, as if it had
    // waited in the queue, while the server starts it when it was given.
    tellCompletions(catchUp(data_.factoryProducts, factoryId));
    return getFactroySlotCount(factoryId) - countUnfinished(data_.factoryProducts, factoryId);
}

int WorldState::getFactoryAddSlotRainbow(unsigned factoryId) const
{
    const std::vector<int>& prices = catalogue().getFactorySlotPrices();
    // The price list is indexed by the slots already bought. With 2 initial slots and 3 now, one
    // was bought, so prices[1] is the cost of the next.
    const int bought = getFactroySlotCount(factoryId) - catalogue().getFactoryInitalSlots();
    if (hasIndex(prices, bought))
        return prices[bought];
    nolv_assert("invalid factroy slot count");
    return 0;
}

} // namespace verdalune::gameplay
