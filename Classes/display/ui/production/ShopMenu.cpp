/*
 * Builds the sliding shop panel and moves it in and out. Item and animal tiles are sorted into
 * three scroll lists that share one area, and choosing a tab shows its list and hides the others.
 * An index from key to tile and category lets a message scroll straight to one tile. Opening and
 * closing are driven by events, and the panel stays visible until its closing slide has ended. The
 * lists have to exist before the tabs are built, because each tab sets the visibility of its list.
 */
#include "display/ui/production/ShopMenu.h"

#include "core/events/GroundEvents.h"
#include "core/events/ShopEvents.h"
#include "data/GameData.h"
#include "display/events/PopupMessages.h"
#include "display/ui/kit/Frame.h"
#include "display/ui/kit/Lists.h"
#include "display/ui/kit/Modal.h"
#include "display/ui/kit/Touches.h"
#include "display/ui/production/ShopMenuItem.h"
#include "gameplay/FarmRecords.h"

namespace verdalune::display::ui {
namespace {

using data::GD_ITEM_TYPE;
using data::GdItem;

constexpr Vec2 kClosedPosition{-385, 0};
constexpr float kSlideSeconds = 0.2f;
constexpr float kTabFadeSeconds = 0.2f;
constexpr float kTabsBottom = 25;

constexpr Rect kListArea{15, 120, 322, 501};
constexpr float kTilePitch = 230;
constexpr float kFirstTileDepth = 135;
constexpr float kListMargin = 30;
/// How far above the list's lower edge a tile stands after the shop has been scrolled to it.
constexpr float kFocusHeight = 190;

bool isOnSale(const GdItem& item)
{
    using namespace records;
    // An item named here is kept out of the shop even when its visible flag is set.
    constexpr std::array kOnEveryFarm{kSiloItem, kStorageItem, kTownHallItem, kClanOfficeItem, kMineItem, kMarketItem};
    return item.visible && std::find(kOnEveryFarm.begin(), kOnEveryFarm.end(), item.id) == kOnEveryFarm.end();
}

std::vector<const GdItem*> itemsOnSaleByLevel()
{
    std::vector<const GdItem*> items;
    for (const GdItem& item : data::GameData::getInstance().getItemsData()) {
        if (isOnSale(item))
            items.push_back(&item);
    }
    // The sort is stable, so items that unlock at the same level keep their catalogue order.
    std::stable_sort(items.begin(), items.end(),
                     [](const GdItem* a, const GdItem* b) { return a->requiredLevel < b->requiredLevel; });
    return items;
}

} // namespace

bool ShopMenu::init()
{
    back_ = kit::sprite(*this, "ui/shop_back.png", {}, kit::kBottomLeft);
    buildLists();
    buildHeader();
    buildTab(PROPS, 29, "ui/props_icon.png", "shop_menu_props_tab_button");
    buildTab(BUILDINGS, 132, "ui/buildings_icon.png", "shop_menu_buildings_tab_button");
    buildTab(ANIMALS, 236, "ui/animals_icon.png", "shop_menu_animal_tab_button");
    kit::takeTouchesWhileShown(*this, *back_, [this] { close(); });

    addListener<events::SHOP_MENU_BUTTON_CLICKED>([this] { onShopButtonClicked(); });
    addListener<events::SHOP_MENU_CLOSE_REQUESTED>([this] { close(); });
    addListener<messages::ScrollShopMenuForItem>(
        [this](const auto& message) { onScrollShopMenuForItemMessage(message); });
    return true;
}

void ShopMenu::onShopButtonClicked()
{
    // A closing slide may still be running, and its last step would hide the panel that has just
    // been reopened.
    stopAllActions();
    setVisible(true);
    setPosition(kClosedPosition);
    // The opened event goes out only after the slide; a close in the meantime stops the sequence
    // and the event with it.
    runAction(
        act::sequence({act::moveTo(kSlideSeconds, {}), act::call([] { dispatchEvent(events::SHOP_MENU_OPENED{}); })}));
}

void ShopMenu::close()
{
    stopAllActions();
    runAction(act::sequence({act::moveTo(kSlideSeconds, kClosedPosition), act::hide()}));
    kit::playCancel();
}

void ShopMenu::onScrollShopMenuForItemMessage(const messages::ScrollShopMenuForItem& message)
{
    const auto found = tiles_.find(message.itemKey);
    // A key without a tile is ignored.
    if (found == tiles_.end())
        return;
    const Tile& tile = found->second;
    if (message.switchTab)
        showTab(tile.category);
    // Content moves opposite to the tile: one at y 1055 needs the content at 190 - 1055 = -865.
    // Without switchTab this also scrolls a list that is hidden at the moment.
    tabs_[tile.category].list->setContentPosition({0, kFocusHeight - tile.node->position().y});
}

void ShopMenu::buildLists()
{
    for (Tab& tab : tabs_)
        tab.list = kit::scrollArea(*this, kListArea);

    for (const GdItem* item : itemsOnSaleByLevel()) {
        const bool isShelter = item->type == GD_ITEM_TYPE::ANIMAL;
        // Shelters join the animals' tab, ahead of the animals added below. Whatever is neither a
        // prop nor a shelter counts as a building.
        addTile(item->id, false, item->type == GD_ITEM_TYPE::PROP ? PROPS : isShelter ? ANIMALS : BUILDINGS);
    }
    for (const data::GdAnimal& animal : data::GameData::getInstance().getAnimalsData())
        addTile(animal.id, true, ANIMALS);

    for (const Tab& tab : tabs_) {
        // The count comes from the list itself, so it covers only tiles that were really added.
        // Four tiles need at least 4 * 230 + 30 = 950 of height.
        const auto tileCount = static_cast<float>(tab.list->content().children().size());
        kit::layOut(*tab.list, {.first = {kListArea.width / 2, kFirstTileDepth},
                                .pitch = {0, kTilePitch},
                                .minimumHeight = tileCount * kTilePitch + kListMargin});
    }
}

void ShopMenu::addTile(const std::string& key, bool isAnimal, Category category)
{
    // Without a tile there is no index entry. If a key came twice, emplace would keep the first
    // tile as the one to scroll to.
    if (auto* tile = tabs_[category].list->content().add<ShopMenuItem>(key, isAnimal))
        tiles_.emplace(key, Tile{tile, category});
}

void ShopMenu::buildHeader()
{
    constexpr float kButtonsY = 613;
    kit::sprite(*this, "ui/shop_menu_header.png", {back_->size().width / 2, 630}, kit::kTop);
    kit::button(*this, kit::pictures::kClose, {330, kButtonsY}, [this] { close(); })->setName("close_button");

    Sprite* help = kit::sprite(*this, kit::pictures::kHelp, {25, kButtonsY});
    help->setName("help_button");
    kit::onTap(*help, [] { dispatchEvent(messages::ShowHelpPopUp{"shop_title", "shop_help"}); });
}

void ShopMenu::buildTab(Category category, float left, const std::string& icon, const std::string& name)
{
    Tab& tab = tabs_[category];
    Sprite* button = kit::sprite(*this, "ui/category_icon_disable.png", {left, kTabsBottom}, kit::kBottomLeft);
    button->setName(name);
    tab.light = kit::sprite(*this, "ui/category_icon_enable.png", button->position(), kit::kBottomLeft);
    kit::sprite(*this, icon, button->boundingBox().centre());

    // Buildings are the first tab shown. Opening the shop later does not touch the tabs, so the
    // last choice stays.
    tab.list->setVisible(category == BUILDINGS);
    tab.light->setOpacity(category == BUILDINGS ? 255 : 0);

    const auto select = [this, category] {
        showTab(category);
        kit::playClick();
    };
    kit::onTap(*button, select, {.scale = 1, .greys = false, .actsAtOnce = true});
}

void ShopMenu::showTab(Category category)
{
    for (const Tab& tab : tabs_) {
        const bool isSelected = &tab == &tabs_[category];
        tab.list->setVisible(isSelected);
        // Ends a fade left from a quick earlier switch, which would otherwise work against the new
        // one.
        tab.light->stopAllActions();
        tab.light->runAction(act::fadeTo(kTabFadeSeconds, isSelected ? 255 : 0));
    }
}

} // namespace verdalune::display::ui
