#pragma once

namespace verdalune::core::events::gameplay_events {

/// The shop has finished sliding in.
struct SHOP_MENU_OPENED
{};
struct SHOP_MENU_CLOSE_REQUESTED
{};

} // namespace verdalune::core::events::gameplay_events
