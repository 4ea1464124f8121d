/*
 * Lets the player choose the farm's specialty from a paged grid of unlocked products. The cells
 * are made once and refilled when a game is loaded or a level is gained. A tap moves the marker
 * and hands the product to the gameplay; a refill puts the marker on the specialty that the world
 * reports. Cells must be built before the first fill, which goes by their number.
 */
#include "display/ui/production/SpecialtyMenu.h"

#include "core/events/FarmStateEvents.h"
#include "core/events/ResourceEvents.h"
#include "data/GameData.h"
#include "display/ui/kit/PagedGrid.h"
#include "display/ui/kit/Touches.h"
#include "display/ui/production/ProductGridFrame.h"
#include "display/ui/production/SpecialtyMenuProductIcon.h"
#include "gameplay/Gameplay.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui {
namespace {

constexpr Vec2 kClosePosition{770, -30};
constexpr Rect kCellArea{73, -332, 676, 270};
// Eight columns and three rows make 24 cells a page.
constexpr kit::PagedGrid kCellGrid{
    .page = {.first = {43, 50}, .pitch = {81, 83}, .columns = 8}, .rows = 3, .pageSize = {676, 300}};
/// A finger that goes further than this has scrolled.
constexpr float kTapSlop = 50;
constexpr kit::Pulse kMarkerPulse{0.8f, 0.3f};

constexpr const char* kEgg = "animal_shelter_chicken_coop_product_egg";

} // namespace

bool SpecialtyMenu::init()
{
    setBackground(add<ProductGridFrame>(
        "specialty_menu_title", "specialty_help", [this] { closeMenu(); }, kClosePosition));
    kit::centreOnScreen(*this);
    buildCells();
    onGameLoaded();

    takeAllTouches(OutsideTouch::CLOSES_ON_PRESS);
    addListener<events::GAME_LOADED>([this] { onGameLoaded(); });
    addListener<events::LEVEL_UP>([this] { onGameLoaded(); });
    return true;
}

void SpecialtyMenu::closeMenu()
{
    Menu::closeMenu();
    // Clears the level change state of the cells on closing, so it does not carry over to the next
    // opening.
    for (SpecialtyMenuProductIcon* cell : cells_)
        cell->resetLevelChange();
    kit::playCancel();
}

void SpecialtyMenu::buildCells()
{
    const auto& catalogue = data::GameData::getInstance();
    // Counts the whole catalogue, not just what is unlocked, so later levels need no new cells.
    const std::size_t products =
        catalogue.getCropsData().size() + catalogue.getFactoryProducts().size() + catalogue.getFruitsData().size();

    ScrollView* view = kit::scrollArea(*this, kCellArea, ScrollView::Axis::HORIZONTAL);
    view->setContentSize(kCellGrid.contentSizeFor(products));
    for (std::size_t i = 0; i < kCellGrid.cellsFor(products); ++i) {
        auto* cell = kit::place(view->content(), create<SpecialtyMenuProductIcon>(), kCellGrid.positionOf(i));
        kit::onRowTap(cell->tapArea(), kTapSlop, [this, cell] { choose(*cell); });
        cells_.push_back(cell);
    }

    // The marker shares the cells' parent. It therefore scrolls with them and can take over a
    // cell's position unchanged.
    marker_ = kit::sprite(view->content(), "ui/specialty/specialty_select.png");
    marker_->setName("specialty_marker");
    marker_->setVisible(false);
    marker_->runAction(kit::pulsing(kMarkerPulse));
}

void SpecialtyMenu::onGameLoaded()
{
    const auto& world = gameplay::WorldState::getInstance();
    std::vector<std::string> products = world.getUnlockedProducts();
    // Pads the list with empty names, so that cells without a product are reset too; names beyond
    // the last cell would be cut off.
    products.resize(cells_.size());
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        cells_[i]->setParams(products[i]);
        // Set on every refill, because a cell may hold another product than before.
        cells_[i]->setName(products[i] == kEgg ? "specialty_menu_egg" : "");
        // Padding must not count as a match when no specialty is set. Without a match the marker
        // is left as it was.
        if (!products[i].empty() && products[i] == world.getSpecialty())
            mark(*cells_[i]);
    }
}

void SpecialtyMenu::choose(const SpecialtyMenuProductIcon& cell)
{
    // A cell without a product ignores the tap.
    if (cell.getProductId().empty())
        return;
    mark(cell);
    gameplay::Gameplay::getInstance().setSpecialty(cell.getProductId());
    kit::playClick();
}

void SpecialtyMenu::mark(const SpecialtyMenuProductIcon& cell)
{
    marker_->setPosition(cell.position());
    marker_->setVisible(true);
}

} // namespace verdalune::display::ui
