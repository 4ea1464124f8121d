#pragma once

#include "core/events/ViewMessages.h"
#include "engine/base/Geometry.h"

#include <string>

/// Requests to show the small popups that every screen shares. Positions are screen points.
namespace verdalune::core::events::gameplay_messages {

/// Flashes a short text, given unshaped.
struct ShowOnScreenTextMessage
{
    engine::Vec2 position;
    std::string text;
};

/// Flashes the request to tap again.
struct ShowRainbowConsumeConfirm
{
    engine::Vec2 position;
};

/// Both are ids of the text table.
struct ShowHelpPopUp
{
    std::string titleKey;
    std::string helpKey;
};

/// An action needs more rainbow than the player has.
struct ASK_PLAYER_TO_BUY_RAINBOW
{};

/// Shows a product's name and origin until `HIDE_PRODUCT_INFO_BOX`.
struct ShowProductInfoBoxMessage
{
    std::string productKey;
    engine::Vec2 position;
};

struct HIDE_PRODUCT_INFO_BOX
{};

/// Shows a bubble with one unshaped line until `HIDE_TEXT_POPUP`.
struct ShowTextPopUpMessage
{
    std::string text;
    engine::Vec2 position;
};

struct HIDE_TEXT_POPUP
{};

} // namespace verdalune::core::events::gameplay_messages
