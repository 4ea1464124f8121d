/*
 * Shows the contents of one store, chosen by type_, as a paged grid beside a gauge and an upgrade
 * panel. init() builds the parts, fills them once and then places the menu; from there on the
 * farm's events refill everything through onGameloaded(). The cells are created once, and a refill
 * just gives them new products and hides those left over. Opening the menu replays the cells'
 * entrance but doesn't refill them, as the listeners keep them current.
 */
#include "display/ui/production/StorageMenu.h"

#include "core/events/FarmStateEvents.h"
#include "core/events/MenuMessages.h"
#include "core/events/ResourceEvents.h"
#include "data/GameData.h"
#include "display/ui/Align.h"
#include "display/ui/hud/StorageMenuFillBar.h"
#include "display/ui/kit/PagedGrid.h"
#include "display/ui/kit/Touches.h"
#include "display/ui/production/ProductGridFrame.h"
#include "display/ui/production/StoreUpgradePanel.h"
#include "display/ui/widgets/ProductInfoBox.h"
#include "display/ui/widgets/StorageMenuProductIcon.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui {
namespace {

using data::GameData;
using gameplay::WorldState;

constexpr Vec2 kGaugePosition{84, -175};
constexpr Rect kCellArea{133, -327, 610, 270};
// Seven columns 85 apart make up the page width of 595, so the columns keep the same spacing from
// one page to the next.
constexpr kit::PagedGrid kCellGrid{
    .page = {.first = {50, 55}, .pitch = {85, 85}, .columns = 7}, .rows = 3, .pageSize = {595, 300}};
/// The chat's handle at the right edge of the screen.
constexpr float kChatHandleRoom = 50;

/// On a narrow screen the centred menu would pass under the chat's handle; it moves left as far as the screen allows.
void keepClearOfTheChatHandle(Node& menu)
{
    // On a screen 1000 wide the handle's strip starts at 950. A menu from 60 to 970 overlaps it by
    // 20 and moves left by 20; one that starts at 10 moves by 10 at most, and one already past the
    // left edge stays put.
    const Rect box = menu.cascadeBox();
    const float overlap = box.maxX() - (kit::screenWidth() - kChatHandleRoom);
    if (overlap > 0)
        menu.setPositionX(menu.position().x - std::min(overlap, std::max(box.x, 0.f)));
}

} // namespace

bool StorageMenu::init()
{
    buildFrame();
    gauge_ = kit::place(*this, create<StorageMenuFillBar>(), kGaugePosition);
    buildCells();
    infoBox_ = add<ProductInfoBox>();
    infoBox_->setVisible(false);
    // Fills the cells, the gauge and the upgrade panel, so all three must have been built by now.
    onGameloaded();
    kit::centreOnScreen(*this);
    // Corrects the position that centring has just set, so it has to come second.
    keepClearOfTheChatHandle(*this);

    takeAllTouches(OutsideTouch::CLOSES_ON_PRESS);
    listen();
    return true;
}

void StorageMenu::openMenu()
{
    Menu::openMenu();
    iconTransition();
}

void StorageMenu::closeMenu()
{
    kit::playCancel();
    Menu::closeMenu();
}

void StorageMenu::buildFrame()
{
    setBackground(kit::group(*this));
    upgradePanel_ =
        background()->add<StoreUpgradePanel>(isSilo() ? data::GdStorageType::SILO : data::GdStorageType::STORAGE);

    auto* frame = background()->add<ProductGridFrame>(isSilo() ? "silo_title" : "storage_title",
                                                      isSilo() ? "silo_help" : "storage_help", [this] { closeMenu(); });
    frame->addHelpLabel();
    buildReceivedProductsButton(*frame);
}

void StorageMenu::buildReceivedProductsButton(ProductGridFrame& frame)
{
    constexpr float kAboveButtonsRow = 3;
    Sprite* button = kit::sprite(frame, "ui/secondary_storage_button.png", {109, frame.buttonsY() + kAboveButtonsRow});
    button->setName("received_products_button");
    kit::caption(*button, kit::text("recieved_products_storage_button_lable"), kit::plain(23, {19, 17, 5}));
    const auto showReceivedProducts = [this] {
        dispatchEvent(messages::OPEN_RECEIVED_PRODUCTS_MENU{});
        closeMenu();
    };
    kit::onTap(*button, showReceivedProducts, {.scale = 0.98f});
}

void StorageMenu::buildCells()
{
    const GameData& catalogue = GameData::getInstance();
    // The number of kinds that the catalogue knows for this store decides how many cells are made.
    // fillCells() never adds cells, so this is the upper limit of what the grid can show.
    const std::size_t kinds = isSilo() ? catalogue.getCropsData().size() + catalogue.getFruitsData().size()
                                       : catalogue.getFactoryProducts().size();
    scrollView_ = kit::scrollArea(*this, kCellArea, ScrollView::Axis::HORIZONTAL);
    for (std::size_t i = 0; i < kCellGrid.cellsFor(kinds); ++i) {
        auto* cell = kit::place(scrollView_->content(), create<StorageMenuProductIcon>(), kCellGrid.positionOf(i));
        kit::whileHeld(
            *cell, [this, cell] { explain(*cell); }, [this] { infoBox_->setVisible(false); });
        cells_.push_back(cell);
    }
}

void StorageMenu::listen()
{
    addListener<events::GAME_LOADED>([this] { onGameloaded(); });
    // Each menu listens to the changes of its own store; a loaded game concerns both.
    if (isSilo()) {
        addListener<events::SILO_CHANGED>([this] { onGameloaded(); });
        addListener<events::SILO_LEVEL_CHANGED>([this] { onGameloaded(); });
    } else {
        addListener<events::STORAGE_CHANGED>([this] { onGameloaded(); });
        addListener<events::STORAGE_LEVEL_CHANGED>([this] { onGameloaded(); });
    }
}

void StorageMenu::onGameloaded()
{
    fillCells();
    fillGauge();
    upgradePanel_->fillUpgradeDetails();
}

void StorageMenu::fillCells()
{
    // This is a copy, so filtering and padding it leave the farm's own records alone.
    std::vector<records::Resource> held = WorldState::getInstance().getResources();
    std::erase_if(held, [this](const records::Resource& product) {
        return product.count == 0 ||
               GameData::getInstance().getProductStorageType(product.typeId) != upgradePanel_->store();
    });
    // Must be worked out before the resize below, after which held.size() no longer tells how many
    // products there are.
    const std::size_t shownCells = std::min(kCellGrid.cellsFor(held.size()), cells_.size());
    // Pads the list with blank records, so that the loop can index it for every cell and the cells
    // without a product are cleared. Products beyond the number of cells would be dropped.
    held.resize(cells_.size());

    scrollView_->setContentSize(kCellGrid.contentSizeFor(shownCells));
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        cells_[i]->setVisible(i < shownCells);
        cells_[i]->setParams(held[i].typeId, held[i].count);
    }
}

void StorageMenu::fillGauge()
{
    const WorldState& world = WorldState::getInstance();
    const int filled = isSilo() ? world.getSiloFilledSpace() : world.getStorageFilledSpace();
    const int free = isSilo() ? world.getSiloFreeSpace() : world.getStorageFreeSpace();
    // The capacity is the sum of both parts: 60 filled and 40 free give a gauge of 60 out of 100.
    gauge_->setParams(filled + free, filled);
}

void StorageMenu::iconTransition()
{
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const std::size_t columns = kCellGrid.page.columns;
        // Column and row within the cell's own page, so the wave starts anew on each page. Cell 9
        // is in column 2, row 1 and waits 0.08 + 0.05 = 0.13 seconds; cell 23 is in column 2, row
        // 0 of the second page and waits 0.08.
        const Vec2 place(i % columns, i / columns % kCellGrid.rows);
        // A menu reopened during the entrance would otherwise have two scalings running on the
        // same cell.
        cells_[i]->stopAllActions();
        cells_[i]->setScale(0);
        cells_[i]->runAction(act::sequence(
            {act::delay(place.x * 0.04f + place.y * 0.05f), act::scaleTo(0.3f, 1, ease::exponentialOut)}));
    }
}

void StorageMenu::explain(const StorageMenuProductIcon& cell)
{
    // Padded cells can be visible too, and they have nothing to explain.
    if (cell.getProductId().empty())
        return;
    infoBox_->setParams(cell.getProductId(), true);
    infoBox_->setVisible(true);
    // All cells share one box, so it is placed anew against the cell that is held.
    Align::afterVer(&cell, infoBox_, 0);
    Align::centerToCenterHor(&cell, infoBox_);
}

} // namespace verdalune::display::ui
