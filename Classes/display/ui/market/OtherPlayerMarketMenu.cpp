/*
 * Shows another player's stall and lets the player buy from it. `setParams` asks for the slots,
 * which arrive later and fill tiles made once in `init`. A tap goes through a check, then a
 * purchase that ends in one of two callbacks, and both lead to `finishBuyFlow` and a reload. As
 * answers can outlive the opening they belong to, the callbacks hold weak references and loads are
 * matched by a request number.
 */
#include "display/ui/market/OtherPlayerMarketMenu.h"

#include "NolvAssert.h"
#include "display/events/ResourceFlowMessage.h"
#include "display/ui/kit/Lists.h"
#include "display/ui/kit/Touches.h"
#include "display/ui/market/MarketSlot.h"
#include "display/ui/market/MarketWindow.h"
#include "gameplay/Gameplay.h"
#include "gameplay/MechanicCheck.h"
#include "gameplay/WorldState.h"
#include "utils/ScreenTrace.h"

namespace verdalune::display::ui {
namespace {

using gameplay::MECHANIC_CHECK_RESULT;
using gameplay::WorldState;

// Only slots on sale or already sold are expected in a foreign stall; any other state trips the
// assertion.
void showSlot(MarketSlot& tile, const records::OwnMarketSlot& slot)
{
    tile.setSlotId(slot.slotId);
    if (slot.getState() == records::MarketSlotState::ON_SALE)
        tile.goToShowProductState(slot.productId, slot.level, slot.count, slot.price);
    else if (slot.getState() == records::MarketSlotState::FINISHED)
        tile.goToSoldState(slot.productId, slot.level, slot.count, slot.price);
    else
        nolv_assert("invalid other player market slot state");
}

// Lack of coins and a full storage are explained at the given position; any other refusal is
// silent.
bool allowedOrExplained(MECHANIC_CHECK_RESULT result, Vec2 position)
{
    if (result == MECHANIC_CHECK_RESULT::COIN_NEEDED)
        kit::flash(kit::rawText("not_enough_coin"), position);
    else if (result == MECHANIC_CHECK_RESULT::SECONDARY_STORAGE_FULL)
        kit::flash(kit::rawText("secondary_storage_is_full"), position);
    return result == MECHANIC_CHECK_RESULT::VALID;
}

/// A `kit::ResourceFlow` for an operation that ends later: call the result once it has succeeded.
std::function<void()> beginResourceFlow(Vec2 origin)
{
    WorldState& world = WorldState::getInstance();
    // Throws away the changes recorded so far, so that the later reading does not include them.
    world.getProductsChangeRecordAndResetIt();
    // The resources are copied now and subtracted later: 500 coins before and 470 after give a
    // flow of -30.
    return [&world, origin, before = world.getCurrentCoreResourcesState()] {
        dispatchEvent(messages::VisaulizeResourceFlowMessage{world.getProductsChangeRecordAndResetIt().changes,
                                                             world.getCurrentCoreResourcesState() - before,
                                                             {},
                                                             origin});
    };
}

} // namespace

bool OtherPlayerMarketMenu::init()
{
    setBackground(market_window::addFrame(*this));
    const std::vector<kit::TabStrip::Tab> onlyTab{{"market_menu_sell_tab_title", market_window::kFirstTabLeft}};
    add<kit::TabStrip>(onlyTab, market_window::kTabLayout);
    market_window::addBackButton(*this, {45, -70}, [this] { closeMenu(); });

    tiles_ = market_window::addSlotGrid(*kit::scrollArea(*this, market_window::kListArea), "stall_slot_");
    for (MarketSlot* tile : tiles_) {
        // Tested by the touch handling and again before the buying starts, so that a tile whose
        // state has changed in between starts no purchase.
        const auto isBuyable = [this, tile] {
            return !isBuying_ && tile->getState() == MarketSlot::State::SHOWING_PRODUCT;
        };
        const auto buy = [this, tile, isBuyable] {
            if (isBuyable())
                startBuyFlow(*tile);
        };
        kit::onTap(*tile, buy, {.when = isBuyable});
    }
    showSlots({});
    takeAllTouches(OutsideTouch::CLOSES_ON_PRESS);
    return true;
}

void OtherPlayerMarketMenu::setParams(std::int64_t playerId)
{
    playerId_ = playerId;
    // The request number is copied when asking. If the menu closes while the answer is under way,
    // the number goes from, say, 4 to 5, and the answer for 4 is dropped.
    const auto onLoaded = [self = WeakRef<OtherPlayerMarketMenu>(this), asked = requestNumber_](const auto& slots) {
        if (self && self->requestNumber_ == asked)
            self->showSlots(slots);
    };
    WorldState::getInstance().loadOtherPlayerMarket(playerId, onLoaded);
}

// Raising the number disowns loads still under way, and hiding the tiles keeps this stall from
// showing at the next opening.
void OtherPlayerMarketMenu::closeMenu()
{
    Menu::closeMenu();
    ++requestNumber_;
    showSlots({});
}

// With 10 tiles and 7 slots, tiles 0 to 6 are filled and 7 to 9 hidden. Slots beyond the last tile
// are not shown.
void OtherPlayerMarketMenu::showSlots(const std::vector<records::OwnMarketSlot>& slots)
{
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        tiles_[i]->setVisible(i < slots.size());
        if (i < slots.size())
            showSlot(*tiles_[i], slots[i]);
    }
}

void OtherPlayerMarketMenu::startBuyFlow(const MarketSlot& tile)
{
    const Vec2 centre = kit::centreOf(tile);
    if (!allowedOrExplained(gameplay::MechanicCheck::getInstance().checkBuyMarketProduct(tile.getSlotId()), centre))
        return;

    // Set before the request goes out: a callback that came at once would otherwise clear the flag
    // too early, and it would then stay set.
    isBuying_ = true;
    const WeakRef<OtherPlayerMarketMenu> self(this);
    // The capture calls `beginResourceFlow` here, before the purchase, so its starting amounts are
    // the old ones. The flow is shown even if the menu is gone by then.
    const auto onBought = [self, showFlow = beginResourceFlow(centre)] {
        if (self)
            self->finishBuyFlow();
        showFlow();
    };
    // The reload that follows replaces the outdated tile with the stall's current state.
    const auto onRefused = [self] {
        utils::writeToScreenLog(utils::kViewLogLevel, "slot already bought by someone else, sorry!");
        if (self)
            self->finishBuyFlow();
    };
    gameplay::Gameplay::getInstance().buyMarketProduct(tile.getSlotId(), onBought, onRefused);
}

// Must run after either outcome, since no tile can be bought from while the flag is set.
void OtherPlayerMarketMenu::finishBuyFlow()
{
    isBuying_ = false;
    // Slots loaded into a closed menu would pass for those of the next stall.
    if (isOpen())
        setParams(playerId_);
}

} // namespace verdalune::display::ui
