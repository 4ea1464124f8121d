/*
 * Creates a fixed number of slots from the game data and reuses them for as long as the grid
 * lives. Each RECEIVED_PRODUCTS_CHANGED event makes refill assign all of them again from the first
 * to the last, so nothing is left over from the earlier contents. The constructor calls refill
 * once itself to show the present store.
 */
#include "display/ui/social/ReceivedProductsGrid.h"

#include "core/events/ResourceEvents.h"
#include "data/GameData.h"
#include "display/ui/kit/Lists.h"
#include "display/ui/kit/ProductInfo.h"
#include "display/ui/widgets/ReceivedProductsMenuSlot.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui {
namespace {

constexpr kit::Grid kGrid{.first = {45.5f, 43}, .pitch = {88, 88}, .columns = 7, .rowHeight = 90, .minimumHeight = 330};

} // namespace

ReceivedProductsGrid::ReceivedProductsGrid(const Rect& area)
{
    ScrollView* view = kit::scrollArea(*this, area);
    for (int i = 0; i < data::GameData::getInstance().getReceivedProductsMaxSlotCount(); ++i)
        addSlot(view->content());
    kit::layOut(*view, kGrid);
    addListener<events::RECEIVED_PRODUCTS_CHANGED>([this] { refill(); });
    refill();
}

void ReceivedProductsGrid::addSlot(Node& parent)
{
    auto* slot = parent.add<ReceivedProductsMenuSlot>();
    // Passed as a function because refill gives the same slot different products over time.
    kit::showInfoWhileHeld(*slot, [slot] { return slot->showsProduct() ? slot->getIcon().productId : ""; });
    slots_.push_back(slot);
}

void ReceivedProductsGrid::refill()
{
    using enum ReceivedProductsMenuSlot::ALTERNATE_DISPLAY_MODE;
    const auto& world = gameplay::WorldState::getInstance();
    // One iterator runs through all the stages, so each goes on where the last one stopped. With
    // 12 slots, a capacity of 10 and two products of 3 and 2 units, 5 slots are filled, 5 are
    // empty, 1 is for sale and 1 is locked. Units beyond the last slot are not shown.
    auto slot = slots_.begin();
    for (const auto& product : world.getReceivedProducts()) {
        for (unsigned unit = 0; unit < product.count && slot != slots_.end(); ++unit)
            (*slot++)->setParams(product.typeId, product.level);
    }
    while (slot != slots_.end() && slot - slots_.begin() < world.getReceivedProducsCapacity())
        (*slot++)->setParams(EMPTY);
    if (slot != slots_.end())
        (*slot++)->setParams(BUY_SLOT);
    while (slot != slots_.end())
        (*slot++)->setParams(LOCKED);
}

} // namespace verdalune::display::ui
