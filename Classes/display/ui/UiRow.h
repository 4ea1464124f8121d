#pragma once

namespace verdalune::display::ui {

/// The place of everything that the UI manager builds: which layer it lies in and, within that layer, the order from
/// back to front. Nodes of one row are drawn in the order they were added. What is later added straight to the root or
/// the holder, such as a reward, lies above all rows.
enum class Row
{
    // In the holder, and so seen on every ground.
    SOCIAL_FEED_BUTTON,
    /// Below every menu, which it would otherwise cover for the seconds that it shows.
    STORAGE_BAR,
    ROOT_LAYER,
    VISIT_HUD,
    CLAN_HUD,
    SOCIAL_FEED_POPUP,
    CLAN_CHAT_MENU,
    DONATION_PRODUCT_SELECT_MENU,
    DONATION_MESSAGE_POPUP,
    SKIP_POPUP,
    DAILY_LOGIN_POPUP,
    PRODUCT_INFO_BOX,
    YES_NO_DIALOG,
    HELP_POPUP,

    // In the root layer, which is hidden away from the own farm.
    BUILDING_TIMERS,
    FARM_HUD,
    BUILDING_BOUND_MENUS,
    STORAGE_MENUS,
    SPECIALTY_MENU,
    DAILY_MISSION_MENU,
    QUEST_MENU,
    SOCIAL_MENU,
    PLAYER_SEARCH_MENU,
    MARKET_MENUS,
    LAND_MENU,
    MINE_MENU,
    PROFILE_MENU,
    AVATAR_MENU,
    RAINBOW_SHOP_MENU,
    COIN_SHOP_MENU,
    SETTING_MENU,
    EDIT_BUTTONS,
    DESCRIPTION_PANEL,
    SHOP_MENU,
    DEBUG_MARKER,
    TEXT_POPUP,
    ACHIEVEMENT_POPUP,
    SPECIAL_OFFER_POPUP,
    ENTER_NAME_DIALOG,
    PURCHASE_STATUS,
    SERVER_QUEUE_ICON,
    MIGRATION_CODE_POPUP,
    GIFT_CODE_POPUP,

    // In the clan HUD.
    CLAN_MENU,
    CLAN_QUEST_MENU,
    PERK_POPUP,
    CLAN_REQUEST_POPUP,

    // In the scene, above the tutorial.
    STORY_DIALOGS,
    FIRST_LOGIN_OVERLAY,
    RESET_POPUP,
};

} // namespace verdalune::display::ui
