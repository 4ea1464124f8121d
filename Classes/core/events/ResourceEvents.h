#pragma once

#include <string>

// Changes of what the player owns. Each is raised after the change, so a listener reads the new value.
namespace verdalune::core::events::gameplay_events {

struct COIN_CHANGED
{
    int delta = 0;
};

/// The reputation changed.
struct CREDIT_CHANGED
{
    int delta = 0;
};

struct RAINBOW_CHANGED
{};
struct GOLD_CHANGED
{};
struct STONE_CHANGED
{};
struct IRON_CHANGED
{};
struct XP_CHANGED
{};
struct LEVEL_UP
{};
struct PLAYER_NAME_CHANGED
{};
struct PLAYER_AVATAR_CHANGED
{};
struct SILO_CHANGED
{};
struct STORAGE_CHANGED
{};
struct RECEIVED_PRODUCTS_CHANGED
{};
struct SILO_LEVEL_CHANGED
{};
struct STORAGE_LEVEL_CHANGED
{};

struct specialtyChangedEvent
{
    std::string specialtyKey;
};

/// The counts are those of the primary stock when products were added to it, otherwise those of both stores.
struct ProductCountChangedEvent
{
    std::string productKey;
    int newCount = 0;
    int oldCount = 0;
    int storageDelta = 0;
    int receivedDelta = 0;
};

struct productXpChangedEvent
{
    std::string productKey;
};

struct ProductLevelChangedEvent
{
    std::string productKey;
    int newLevel = 0;
    int oldLevel = 0;
};

} // namespace verdalune::core::events::gameplay_events
