#pragma once

#include "display/Shorthands.h"

#include <array>
#include <unordered_map>

namespace verdalune::core::events::gameplay_messages {
struct ScrollShopMenuForItem;
}

namespace verdalune::display::ui {

class ShopMenuItem;

/// The panel at the left edge that offers everything that can be placed on the farm, in three tabs of tiles. It is
/// open while it is visible. Nothing is bought here: a tile that is dragged out hands its item to the ground.
class ShopMenu : public Node, private EventListener
{
public:
    bool init();

    void onShopButtonClicked();
    void close();
    void onScrollShopMenuForItemMessage(const messages::ScrollShopMenuForItem& message);

private:
    enum Category
    {
        PROPS,
        BUILDINGS,
        ANIMALS,
        CATEGORY_COUNT,
    };

    struct Tab
    {
        ScrollView* list = nullptr;
        Sprite* light = nullptr;
    };

    struct Tile
    {
        ShopMenuItem* node;
        Category category;
    };

    void buildLists();
    void addTile(const std::string& key, bool isAnimal, Category category);
    void buildHeader();
    void buildTab(Category category, float left, const std::string& icon, const std::string& name);
    void showTab(Category category);

    Sprite* back_ = nullptr;
    std::array<Tab, CATEGORY_COUNT> tabs_;
    std::unordered_map<std::string, Tile> tiles_;
};

} // namespace verdalune::display::ui
