#pragma once

#include <functional>
#include <string>

// Requests to open a menu that the UI manager keeps, and what menus report back.
namespace verdalune::core::events {

namespace gameplay_messages {

struct OPEN_MARKET_PRODUCT_SELECT_MENU
{};
struct OPEN_RAINBOW_SHOP_MENU
{};
struct OPEN_COIN_SHOP_WITH_RAINBOW_MENU
{};
struct OPEN_SETTING_MENU
{};
struct OPEN_ENTER_NAME_MENU
{};
struct OPEN_ENTER_MIGRATION_CODE_POPUP
{};
struct OPEN_GIFT_CODE_POPUP
{};
struct OPEN_EDIT_AVATAR_MENU
{};
struct OPEN_RECEIVED_PRODUCTS_MENU
{};
struct SHOW_PLAYER_SEARCH_MENU
{};
struct OPEN_DONATION_MESSAGE_POPUP
{};
struct CLOSE_QUEST_MENU
{};

struct OPEN_DONATION_PRODUCT_SELECT_MENU
{
    int receiverPlayerId = 0;
};

/// Opens the clan menu, after going to the clan's village if need be.
struct GO_TO_MAKE_CLAN
{};
/// The same for the clan quest menu.
struct GO_TO_CLAN_QUEST
{};

/// Asks whether to apply to a clan. The text is looked up but not yet shaped.
struct ShowClanSendRequestConfirmPopup
{
    std::string text;
    std::function<void()> onConfirm;
    std::function<void()> onCancel;
};

} // namespace gameplay_messages

namespace gameplay_events {

struct SPECIALTY_MENU_OPENED
{};
struct QUEST_MENU_OPENED
{};
struct STORY_DIALOGS_FINISHED
{};
struct LEVEL_UP_POPUP_CLOSED
{};

/// Whether the HUD should point at daily missions that can be claimed.
struct DAILY_MISSION_NOTIFICATION
{
    bool show = false;
};

} // namespace gameplay_events

} // namespace verdalune::core::events
