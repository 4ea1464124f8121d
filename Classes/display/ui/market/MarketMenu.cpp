/*
 * Runs a menu with two tabs: the player's own market slots, and the offers of the global market.
 * Both pages are drawn from WorldState, again in full when their change event arrives. A touch on
 * a tile leads by its state to choosing a product, claiming coins, buying a slot or skipping a
 * cooldown, and the tiles are redrawn after what was carried out. Choosing a product takes a
 * detour: the tile is remembered, another menu is asked for, and the choice comes back as an
 * event.
 */
#include "display/ui/market/MarketMenu.h"

#include "NolvAssert.h"
#include "core/events/FarmStateEvents.h"
#include "core/events/MenuMessages.h"
#include "core/events/SocialStateEvents.h"
#include "data/GameData.h"
#include "display/ui/kit/Lists.h"
#include "display/ui/kit/PlayerEntries.h"
#include "display/ui/kit/Resources.h"
#include "display/ui/kit/Touches.h"
#include "display/ui/market/MarketRefreshButton.h"
#include "display/ui/market/MarketSlot.h"
#include "display/ui/market/MarketToBySlot.h"
#include "display/ui/market/MarketWindow.h"
#include "gameplay/Gameplay.h"
#include "gameplay/MechanicCheck.h"
#include "gameplay/WorldState.h"
#include "utils/commonutils.h"

namespace verdalune::display::ui {
namespace {

using gameplay::Gameplay;
using gameplay::MechanicCheck;
using gameplay::WorldState;
using records::MarketSlotState;

constexpr Vec2 kClosePosition{675, -30};
constexpr Vec2 kRefreshPosition{50, -65};
constexpr kit::Grid kOfferGrid{.first = {440, 54}, .pitch = {0, 97}, .rowHeight = 100};
constexpr float kSellerTapSlop = 20;
constexpr float kSellerPopupInset = 360;
constexpr int kEntranceTag = 1;

/// An offer from the stores has no level of its own until the server sends the slot again.
int shownLevel(const records::OwnMarketSlot& slot)
{
    return slot.level == Gameplay::kOwnProductLevel ? WorldState::getInstance().getProductLevel(slot.productId)
                                                    : slot.level;
}

void showSlot(MarketSlot& tile, const records::OwnMarketSlot& slot)
{
    // claimCoins() and skipCoolDown() read the id back from the tile, so it has to follow the slot
    // shown.
    tile.setSlotId(slot.slotId);
    switch (slot.getState()) {
    case MarketSlotState::EMPTY: return tile.goToEmptyState();
    case MarketSlotState::ON_SALE:
        return tile.goToShowProductState(slot.productId, shownLevel(slot), slot.count, slot.price);
    case MarketSlotState::FINISHED:
        return tile.goToReadyToClaimState(slot.productId, shownLevel(slot), slot.count, slot.price);
    case MarketSlotState::COOLING_DOWN:
        return tile.goToCoolDownState(slot.readyForPutTime - utils::commonutils::getTimeStamp());
    }
}

/// Until the server has sent the slots that every player has, the next one has no price.
bool isAnotherSlotForSale(std::size_t owned)
{
    const data::GdMarketData& market = data::GameData::getInstance().getMarketData();
    // With 6 default slots and a maximum of 10, owning 6 to 9 gives true; 10 leaves nothing to
    // sell.
    return static_cast<int>(owned) >= market.defaultSlots && static_cast<int>(owned) < market.maxSlots;
}

} // namespace

bool MarketMenu::init()
{
    kit::Frame* frame = market_window::addFrame(*this);
    setBackground(frame);
    frame->addCloseButton([this] { closeMenu(); }, kClosePosition);
    frame->addHelpButton("market_menu_title", "market_help");
    frame->addHelpLabel();

    // The pages are built before the strip, which takes pointers to them and hides the one not
    // selected.
    const std::vector<kit::TabStrip::Tab> tabs{
        {"market_menu_sell_tab_title", market_window::kFirstTabLeft, buildSellTab()},
        {"market_menu_buy_tab_title", market_window::kSecondTabLeft, buildBuyTab()}};
    add<kit::TabStrip>(tabs, market_window::kTabLayout);
    popup_ = add<kit::RowPopup>();
    takeAllTouches(OutsideTouch::CLOSES_ON_PRESS);

    addListener<events::productSelectedForMarket>([this](const auto& offer) { onProductSeleteToSell(offer); });
    addListener<events::GAME_LOADED>([this] { onGameLoaded(); });
    addListener<events::GLOBAL_MARKET_CHANGED>([this] { onGlobalMarketChanged(); });
    addListener<events::OWN_MARKET_CHANGED>([this] { onOwnMarketChanged(); });
    // Fills the tiles and offers at once instead of waiting for an event. It comes last because it
    // uses the tiles, the offers, the refresh button and popup_.
    onGameLoaded();
    return true;
}

void MarketMenu::openMenu()
{
    Menu::openMenu();
    iconTransition();
}

Node* MarketMenu::buildSellTab()
{
    ScrollView* stall = kit::scrollArea(*this, market_window::kListArea);
    tiles_ = market_window::addSlotGrid(*stall, "market_slot_");
    for (MarketSlot* tile : tiles_)
        kit::onTap(*tile, [this, tile] { onTileTouched(*tile); }, {.scale = 1, .greys = false, .actsAtOnce = true});
    return stall;
}

Node* MarketMenu::buildBuyTab()
{
    Node* page = kit::group(*this);
    offers_ = kit::scrollArea(*page, market_window::kListArea);
    refreshButton_ = page->add<MarketRefreshButton>();
    refreshButton_->setPosition(kRefreshPosition);
    return page;
}

void MarketMenu::iconTransition()
{
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        // Column and row, by whole division, stagger the entrance: with 4 columns, tile 6 is in
        // column 2 of row 1, both counted from 0, and waits 0.08 + 0.05 = 0.13 seconds.
        const Vec2 cell(i % market_window::kSlotColumns, i / market_window::kSlotColumns);
        MarketSlot& tile = *tiles_[i];
        // A pulse would fight the entrance over the scale, and disarm() may set the scale to 1, so
        // it comes before the scale of 0.
        kit::disarm(tile);
        tile.stopActions(kEntranceTag);
        tile.setScale(0);
        tile.runAction(
            act::sequence({act::delay(0.04f * cell.x + 0.05f * cell.y), act::scaleTo(0.3f, 1, ease::exponentialOut)}),
            kEntranceTag);
    }
}

void MarketMenu::onGameLoaded()
{
    onOwnMarketChanged();
    onGlobalMarketChanged();
}

void MarketMenu::onOwnMarketChanged()
{
    const auto& slots = WorldState::getInstance().getOwnMakretSlots();
    // Tiles below the number of owned slots show them, the next one may be for sale and the rest
    // are locked. With 7 owned and another for sale, tiles 0 to 6 show slots and tile 7 the offer.
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        if (i < slots.size())
            showSlot(*tiles_[i], slots[i]);
        else if (i == slots.size() && isAnotherSlotForSale(slots.size()))
            tiles_[i]->goToNextUnlockedState();
        else
            tiles_[i]->goToLockedState();
    }
}

void MarketMenu::onGlobalMarketChanged()
{
    // The popup may have been opened on a row that is about to be removed.
    popup_->close();
    offers_->content().removeAllChildren();
    for (const records::GlobalMarketEntry& entry : WorldState::getInstance().getGlobalMarket().entries) {
        auto* row = offers_->content().add<MarketToBySlot>();
        row->setParams(entry);
        kit::onRowTap(row->avatar(), kSellerTapSlop, [this, row] { showSellerPopup(*row); });
    }
    kit::layOut(*offers_, kOfferGrid);
    refreshButton_->updatePerSec();
}

void MarketMenu::onTileTouched(MarketSlot& tile)
{
    using State = MarketSlot::State;
    // Kept because the product chosen for an empty slot arrives later, in onProductSeleteToSell().
    selectedTile_ = &tile;
    // kit::confirmTap() stands after the state test below, as calling it arms the tile; tiles in
    // other states, such as locked ones, are thus never armed.
    const State state = tile.getState();
    if (state == State::EMPTY)
        dispatchEvent(messages::OPEN_MARKET_PRODUCT_SELECT_MENU{});
    else if (state == State::READY_TO_CLAIM)
        claimCoins(tile);
    else if (state == State::NEXT_UNLOCKED && kit::confirmTap(tile))
        buySlot(tile);
    else if (state == State::COOL_DOWN && kit::confirmTap(tile))
        skipCoolDown(tile);
}

// Makes no check of its own: onTileTouched() calls it only for a tile that is ready to claim.
void MarketMenu::claimCoins(const MarketSlot& tile)
{
    const kit::ResourceFlow flow{kit::centreOf(tile)};
    Gameplay::getInstance().claimMarketCoin(tile.getSlotId());
    onOwnMarketChanged();
}

void MarketMenu::buySlot(const MarketSlot& tile)
{
    // A refusal returns before the flow is made. The purchase takes no slot id, so the tile only
    // gives the position for the flow.
    if (!kit::allowedOrOfferRainbow(MechanicCheck::getInstance().checkBuyMarketSlot()))
        return;
    const kit::ResourceFlow flow{kit::centreOf(tile)};
    Gameplay::getInstance().buyMarketSlot();
    onOwnMarketChanged();
}

void MarketMenu::skipCoolDown(const MarketSlot& tile)
{
    if (!kit::allowedOrOfferRainbow(MechanicCheck::getInstance().checkSkipMarketSlotCooldownTime(tile.getSlotId())))
        return;
    const kit::ResourceFlow flow{kit::centreOf(tile)};
    Gameplay::getInstance().skipMarketSlotCooldownTime(tile.getSlotId());
    onOwnMarketChanged();
}

void MarketMenu::onProductSeleteToSell(const events::productSelectedForMarket& offer)
{
    if (!selectedTile_)
        return nolv_assert("selected slot is null");
    const std::int64_t slotId = selectedTile_->getSlotId();
    // Goods from the secondary storage keep their own level; others carry the marker
    // kOwnProductLevel, which shownLevel() replaces by the product's level in WorldState.
    const int level = offer.fromSecondaryStorage ? offer.level : Gameplay::kOwnProductLevel;
    const auto verdict = MechanicCheck::getInstance().checkPutProductToMarket(
        slotId, offer.productKey, offer.count, offer.price, level, offer.fromSecondaryStorage);
    if (verdict != gameplay::MECHANIC_CHECK_RESULT::VALID)
        return;

    const kit::ResourceFlow flow{kit::centreOf(*selectedTile_)};
    Gameplay::getInstance().putProductToMarket(slotId, offer.productKey, offer.count, offer.price, level,
                                               offer.fromSecondaryStorage);
    onOwnMarketChanged();
}

void MarketMenu::showSellerPopup(const MarketToBySlot& row)
{
    // The player id and the avatar's centre are read at the tap, so they fit the row where it then
    // stands, even if the list has been scrolled.
    popup_->open(row, kit::visitOrAddFriend(row.getPlayerId(), kit::centreOf(row.avatar())), kit::kPlayerPopupWidth,
                 kit::RowPopup::Arrow::LEFT, {Align::LEFT, kSellerPopupInset});
}

} // namespace verdalune::display::ui
