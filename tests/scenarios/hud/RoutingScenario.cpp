/*
 * Opens menus by the HUD's buttons, by the farm's buildings, by messages and from within the clan
 * village, and checks that the expected menu comes up alone. The helpers differ in how they
 * trigger a menu but all end in expectOnly, which also closes it again. Routes therefore run one
 * after another in the same game, and a menu left open would spoil the next check.
 */
#include "core/events/MenuMessages.h"
#include "display/ui/account/EnterMigrationCode.h"
#include "display/ui/account/EnterNameDialog.h"
#include "display/ui/account/GiftCodePopup.h"
#include "display/ui/account/SettingMenu.h"
#include "display/ui/clan/ClanMenu.h"
#include "display/ui/clan/ClanQuestMenu.h"
#include "display/ui/clan/PerkPopup.h"
#include "display/ui/clan/chat/DonationMessagePopup.h"
#include "display/ui/clan/chat/DonationProductSelectMenu.h"
#include "display/ui/market/CoinShopWithRainbowMenu.h"
#include "display/ui/market/MarketMenu.h"
#include "display/ui/market/MarketProductSelectMenu.h"
#include "display/ui/market/RainbowShopMenu.h"
#include "display/ui/market/SpecialOfferPopup.h"
#include "display/ui/production/SpecialtyMenu.h"
#include "display/ui/production/StorageMenu.h"
#include "display/ui/quests/DailyAchievmentMenu.h"
#include "display/ui/quests/PlayerProfileMenu.h"
#include "display/ui/quests/QuestMenu.h"
#include "display/ui/social/EditAvatarMenu.h"
#include "display/ui/social/SocialMenu.h"
#include "support/FarmScenario.h"
#include "support/HudReading.h"

using namespace verdalune::display;
using namespace verdalune::display::ui;

namespace {

/// Every way into a menu that leads through the UI manager.
struct RoutingScenario : support::FarmScenario
{
    // The level has to be high enough for the market, which otherwise shows a notice in place of
    // its menu. The clan is needed for the village in the last test.
    void SetUp() override { start("young", R"({"level":12,"clan":{"role":"member"}})"); }

    /// Expects that menu, and no other, to be open, and closes it.
    template <class Expected>
    void expectOnly(const std::string& way)
    {
        // Gives the menu time to open. The same wait after closing lets it leave the stage before
        // the next route is tried.
        wait(0.4);
        const std::vector<Menu*> open = stage.shown<Menu>();
        // On failure this returns from the helper alone, leaving any menus open, so later routes
        // in the same test may fail as a consequence.
        ASSERT_EQ(open.size(), 1u) << way;
        // The cast accepts the expected class and anything derived from it.
        EXPECT_TRUE(dynamic_cast<Expected*>(open.front())) << way;
        open.front()->closeMenu();
        wait(0.4);
    }

    template <class Expected>
    void buttonOpens(const char* button)
    {
        player.tap(button);
        expectOnly<Expected>(button);
    }

    template <class Expected>
    void buildingOpens(const char* item)
    {
        // The tap goes to a place on the screen, so the building must be brought into view first.
        lookAt(cellOf(building(item).gridRect));
        player.tap(building(item).worldCentre());
        expectOnly<Expected>(item);
    }

    template <class Expected, class Message>
    void messageOpens()
    {
        dispatchEvent(Message{});
        // The type's name serves as the failure text. Its spelling depends on the compiler.
        expectOnly<Expected>(typeid(Message).name());
    }
};

TEST_F(RoutingScenario, EachButtonOfTheHudOpensItsMenu)
{
    buttonOpens<PlayerProfileMenu>("profile_button");
    buttonOpens<SpecialtyMenu>("specialty_menu_button");
    buttonOpens<DailyAchievmentMenu>("daily_mission_button");
    buttonOpens<CoinShopWithRainbowMenu>("coin_plus_button");
    buttonOpens<RainbowShopMenu>("rainbow_plus_button");
    buttonOpens<SpecialOfferPopup>("special_offer_button");
    buttonOpens<SettingMenu>("settings_button");
}

TEST_F(RoutingScenario, EachSpecialBuildingOpensItsMenu)
{
    buildingOpens<StorageMenu>("item_special_storage");
    buildingOpens<StorageMenu>("item_special_silo");
    buildingOpens<QuestMenu>("item_special_town_hall");
    buildingOpens<MarketMenu>("item_special_market");
    buildingOpens<SocialMenu>("item_special_clan_office");
}

TEST_F(RoutingScenario, EachMessageOpensItsMenu)
{
    messageOpens<EnterNameDialog, messages::OPEN_ENTER_NAME_MENU>();
    messageOpens<EnterMigrationCode, messages::OPEN_ENTER_MIGRATION_CODE_POPUP>();
    messageOpens<GiftCodePopup, messages::OPEN_GIFT_CODE_POPUP>();
    messageOpens<MarketProductSelectMenu, messages::OPEN_MARKET_PRODUCT_SELECT_MENU>();
    messageOpens<SocialMenu, messages::OPEN_RECEIVED_PRODUCTS_MENU>();
    messageOpens<EditAvatarMenu, messages::OPEN_EDIT_AVATAR_MENU>();
    messageOpens<DonationProductSelectMenu, messages::OPEN_DONATION_PRODUCT_SELECT_MENU>();
    messageOpens<DonationMessagePopup, messages::OPEN_DONATION_MESSAGE_POPUP>();
}

TEST_F(RoutingScenario, TheClansMenusOpenInItsVillage)
{
    dispatchEvent(messages::GO_TO_CLAN_QUEST{});
    // The trip to the village comes before the menu. With the 0.4 that expectOnly waits, 1.4 pass
    // before anything is checked.
    wait(1);
    expectOnly<ClanQuestMenu>("from the farm");
    EXPECT_TRUE(support::sees(stage, "clan_ground"));

    // The player stays in the village from here on, and the bar and buildings below are found
    // there.
    messageOpens<ClanMenu, messages::GO_TO_MAKE_CLAN>();
    buttonOpens<ClanMenu>("clan_level_bar");
    // The touch starts on the way out and is lifted on the bar. The bar must answer and the back
    // button must not, or the village would be gone for the lines that follow.
    player.drag("clan_back_button", {"clan_level_bar"});
    expectOnly<ClanMenu>("lifting on the bar");
    // The village's buildings are tapped by name like buttons, without moving the view as on the
    // farm.
    buttonOpens<PerkPopup>("item_clan_bank");
    buttonOpens<ClanQuestMenu>("item_clan_clan_office");
}

} // namespace
