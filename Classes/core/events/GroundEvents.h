#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <string>

// What passes between a farm's ground and the menus above it, other than taps on buildings and drags.
namespace verdalune::core::events {

namespace gameplay_events {

/// A touch on the own farm ended and was no tap on a building.
struct GROUND_CLICKED
{};
struct BILLBOARD_CLICKED
{};

struct EnteredBuildingEditEvent
{
    unsigned buildingId = 0;
};

struct BuildingEditMoveEvent
{
    engine::Vec2 position; ///< Of the building, on the map.
};

struct BUILDING_FLIP_CLICKED
{};
struct BUILDING_SELL_CLICKED
{};
struct BUILDING_EDIT_DONE
{};
struct SHOP_MENU_BUTTON_CLICKED
{};

/// The animal stands still for a while, so that it stays under the menu.
struct AnimalProgressMenuOpenedEvent
{
    unsigned buildingId = 0;
    int animalIndex = 0;
};

/// The player has read the messages that were sent to everybody.
struct GLOBAL_MESSAGE_LAST_READ_TIME_CHANGED
{};

} // namespace gameplay_events

namespace gameplay_messages {

struct CLOSE_CROP_MENU
{};
struct CLOSE_TREE_MENU
{};

/// Scrolls the shop to an item's tile, with `switchTab` after showing the tab that holds it.
struct ScrollShopMenuForItem
{
    std::string itemKey;
    bool switchTab = false;
};

struct OpenOtherPlayerMarketMenuMessage
{
    std::int64_t playerId = 0;
};

} // namespace gameplay_messages

} // namespace verdalune::core::events
