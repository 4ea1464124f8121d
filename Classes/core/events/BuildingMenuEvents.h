#pragma once

// What the menus that open at a building announce and obey.
namespace verdalune::core::events {

namespace gameplay_events {

struct CropMenuOpenedEvent
{
    unsigned buildingId = 0;
};

/// For a growing plot or tree, or a factory under construction.
struct ProgressMenuOpenedEvent
{
    unsigned buildingId = 0;
};

struct FactoryMenuOpenedEvent
{
    unsigned buildingId = 0;
};

struct FACTORY_MENU_CLOSED
{};

} // namespace gameplay_events

namespace gameplay_messages {

struct CLOSE_ANIMAL_MENU
{};

} // namespace gameplay_messages

} // namespace verdalune::core::events
