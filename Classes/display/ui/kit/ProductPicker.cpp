/*
 * Fills three tabbed grids from the player's stock and received products, and reports taps on
 * their cells. `init` builds the views and tabs, subscribes to the stores and does the first fill.
 * Each fill clears a page's choices, appends them one by one into reused cells, and ends in
 * `arrange`, which hides the surplus cells and lays out the rest. Throughout, the cell at an index
 * stands for the choice at the same index.
 */
#include "display/ui/kit/ProductPicker.h"

#include "core/events/FarmStateEvents.h"
#include "core/events/ResourceEvents.h"
#include "data/GameData.h"
#include "display/ui/kit/Lists.h"
#include "display/ui/kit/ProductInfo.h"
#include "display/ui/kit/TabStrip.h"
#include "display/ui/kit/Touches.h"
#include "display/ui/widgets/ReceivedProductsMenuSlot.h"
#include "display/ui/widgets/StorageMenuProductIcon.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui::kit {
namespace {

using data::GameData;
using gameplay::WorldState;

constexpr TabStrip::Layout kTabLayout{.top = -61, .bodyTop = -100, .otherColor = {106, 106, 77}};
constexpr Vec2 kFirstCell{52, 55};
constexpr Vec2 kCellPitch{85, 85};
constexpr float kRowHeight = 90;
constexpr float kTapSlop = 35;

bool isKeptInSilo(data::GdProductType type)
{
    return type == data::GdProductType::CROP || type == data::GdProductType::FRUIT;
}

} // namespace

bool ProductPicker::init()
{
    for (Page* page : {&storage_, &silo_, &received_})
        page->view = scrollArea(*this, layout_.area);
    const std::vector<TabStrip::Tab> tabs{{"storage_title", layout_.tabLefts[0], storage_.view},
                                          {"silo_title", layout_.tabLefts[1], silo_.view},
                                          {"social_menu_products_tab_title", layout_.tabLefts[2], received_.view}};
    tabs_ = add<TabStrip>(tabs, kTabLayout);

    addListener<events::GAME_LOADED>([this] { onGameloaded(); });
    addListener<events::STORAGE_CHANGED>([this] { onStoragChanged(); });
    addListener<events::SILO_CHANGED>([this] { onSiloChanged(); });
    addListener<events::RECEIVED_PRODUCTS_CHANGED>([this] { onReceivedProductsChanged(); });
    // Fills the pages at once, without waiting for an event. A refill handler set only after
    // `init` is not told of this first fill.
    onGameloaded();
    return true;
}

template <class Cell>
Cell& ProductPicker::appendCell(Page& page, Choice choice)
{
    Node& content = page.view->content();
    const std::size_t index = page.choices.size();
    // A new cell is made only when the page has none left at this index. Its handlers are attached
    // here once, so reuse doesn't stack them up.
    if (index == content.children().size()) {
        Node& cell = *content.add<Cell>();
        // Captures the index and not the product, since a later fill may put another product in
        // this cell. The page is a member of the picker, so the reference stays good as long as
        // the picker does.
        onRowTap(cell, kTapSlop, [this, &page, &cell, index] {
            // The handler gets a copy, because it may change a store and so set off a refill that
            // clears `choices` while it is still running.
            if (chosenHandler_)
                chosenHandler_(Choice(page.choices.at(index)), cell);
        });
        if (layout_.showsInfoWhileHeld)
            showInfoWhileHeld(cell, [&page, index] { return page.choices.at(index).productId; });
    }

    Node& cell = *content.children()[index];
    cell.setName((choice.fromReceived ? "pick_received_" : "pick_") + choice.productId);
    page.choices.push_back(std::move(choice));
    // The cast is unchecked: a page must always be filled with the same `Cell` type, as its older
    // cells are reused.
    return static_cast<Cell&>(cell);
}

void ProductPicker::onGameloaded()
{
    onStoragChanged();
    onSiloChanged();
    onReceivedProductsChanged();
}

void ProductPicker::fillFromStock(Page& page)
{
    page.choices.clear();
    for (const records::Resource& stock : WorldState::getInstance().getResources()) {
        const data::GdProductType type = GameData::getInstance().getProductType(stock.typeId);
        // The silo page takes crops and fruit, the other page factory products alone. A product of
        // any further type appears on neither.
        const bool belongsHere = &page == &silo_ ? isKeptInSilo(type) : type == data::GdProductType::FACTORY_PRODUCT;
        if (belongsHere && stock.count > 0)
            appendCell<StorageMenuProductIcon>(page, {stock.typeId}).setParams(stock.typeId, stock.count);
    }
    arrange(page);
}

void ProductPicker::onReceivedProductsChanged()
{
    const int places = GameData::getInstance().getReceivedProductsMaxSlotCount();
    received_.choices.clear();
    for (const records::ReceivedProduct& product : WorldState::getInstance().getReceivedProducts()) {
        // Each unit gets a cell of its own until the places run out: with 5 places, counts of 3
        // and 4 fill 3 cells and then 2.
        for (unsigned unit = 0; unit < product.count && std::ssize(received_.choices) < places; ++unit) {
            appendCell<ReceivedProductsMenuSlot>(received_, {product.typeId, true, product.level})
                .setParams(product.typeId, product.level);
        }
    }
    arrange(received_);
}

void ProductPicker::arrange(Page& page)
{
    std::vector<Node*> used;
    for (Node* cell : page.view->content().children()) {
        // `used` stops growing once it matches the choices. With 3 choices and 5 cells, the first
        // 3 are shown and the last 2 hidden.
        cell->setVisible(used.size() < page.choices.size());
        if (cell->isVisible())
            used.push_back(cell);
    }
    const Grid storeGrid{kFirstCell, kCellPitch, layout_.columns, kRowHeight};
    layOut(*page.view, &page == &received_ ? layout_.receivedGrid.value_or(storeGrid) : storeGrid, used);
    if (refilledHandler_)
        refilledHandler_();
}

} // namespace verdalune::display::ui::kit
