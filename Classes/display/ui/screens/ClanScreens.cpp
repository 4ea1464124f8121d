/*
 * Sets up the clan menu, the question before a join request, and the menus behind the buildings of
 * the clan village. Messages from elsewhere first send the player to the village and then open a
 * menu there. One clan menu serves both the player's own clan and a visited one, so its data is
 * replaced as those screens are entered.
 */
#include "core/events/MenuMessages.h"
#include "core/events/VisitMessages.h"
#include "display/ui/UiManager.h"
#include "display/ui/clan/ClanMenu.h"
#include "display/ui/clan/ClanQuestMenu.h"
#include "display/ui/clan/ClanSendRequestConfirmPopUP.h"
#include "display/ui/clan/PerkPopup.h"
#include "display/ui/screens/Screens.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui::screens {
namespace {

constexpr std::pair<const char*, BUILDING_TYPE> kPerkBuildings[] = {
    {"item_clan_hall", BUILDING_TYPE::CLAN_HALL},
    {"item_clan_market", BUILDING_TYPE::CLAN_MARKET},
    {"item_clan_storage", BUILDING_TYPE::CLAN_STORAGE},
    {"item_clan_bank", BUILDING_TYPE::CLAN_BANK},
};

/// From elsewhere, the menu is waiting open when the player arrives.
void openInClanVillage(const UiManager& ui, Menu& menu)
{
    // A player who is already in the village is not sent there again.
    if (!ui.isInClanVillage())
        dispatchEvent(messages::GO_TO_CLAN_MODE{});
    menu.openMenu();
}

void addClanMenu(UiManager& ui)
{
    auto* menu = ui.addHidden<ClanMenu>(Row::CLAN_MENU);
    ui.hudActions().openClanMenu = [menu] { menu->openMenu(); };
    ui.addListener<messages::GO_TO_MAKE_CLAN>([&ui, menu] { openInClanVillage(ui, *menu); });
    // Entering the own clan refreshes the data and leaves the menu open or closed as it was. That
    // lets a menu opened by openInClanVillage survive the arrival, while a visit closes it.
    ui.onScreenEntered([&ui, menu](UiManager::SCREEN_STATE screen) {
        if (screen == UiManager::SCREEN_STATE::OWN_CLAN) {
            menu->showOwnClanData();
        } else if (screen == UiManager::SCREEN_STATE::VISITING_CLAN) {
            menu->showOtherClanData(ui.visitedClan());
            menu->closeMenu();
        }
    });

    auto* question = ui.addHidden<ClanSendRequestConfirmPopUP>(Row::CLAN_REQUEST_POPUP);
    ui.addListener<messages::ShowClanSendRequestConfirmPopup>(
        [question](const auto& message) { question->ask(message.onConfirm, message.onCancel); });
}

void addBuildingMenus(UiManager& ui)
{
    auto* questMenu = ui.addHidden<ClanQuestMenu>(Row::CLAN_QUEST_MENU);
    auto* perks = ui.addHidden<PerkPopup>(Row::PERK_POPUP);
    ui.addListener<messages::GO_TO_CLAN_QUEST>([&ui, questMenu] { openInClanVillage(ui, *questMenu); });
    // A tap does nothing for a player without a clan. Otherwise the office opens the quest menu,
    // and a key from kPerkBuildings hands its type to the perk popup: "item_clan_bank" gives
    // CLAN_BANK. The keys differ from one another, so one tap leads to one menu at most.
    ui.addListener<events::ClanBuildingClickedEvent>([questMenu, perks](const auto& tap) {
        if (!gameplay::WorldState::getInstance().hasClan())
            return;
        if (tap.clanBuildingKey == "item_clan_clan_office")
            questMenu->openMenu();
        for (const auto& [key, building] : kPerkBuildings) {
            if (tap.clanBuildingKey == key)
                perks->setParameters(building);
        }
    });
}

} // namespace

void addClanScreens(UiManager& ui)
{
    addClanMenu(ui);
    addBuildingMenus(ui);
}

} // namespace verdalune::display::ui::screens
