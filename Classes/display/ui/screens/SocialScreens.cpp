/*
 * Sets up the social feed, the social menu, the player search and the avatar editor. They are
 * built hidden and opened by a HUD action, a building tap or messages. The social menu has two
 * ways in, the clan office and the message about received products, and the first tap on the
 * office also starts loading its data.
 */
#include "core/events/MenuMessages.h"
#include "display/ui/UiManager.h"
#include "display/ui/kit/Nodes.h"
#include "display/ui/screens/Screens.h"
#include "display/ui/social/EditAvatarMenu.h"
#include "display/ui/social/PlayerSearchMenu.h"
#include "display/ui/social/SocialFeedPopup.h"
#include "display/ui/social/SocialMenu.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui::screens {
namespace {

void addFeedPopup(UiManager& ui)
{
    using enum UiManager::SCREEN_STATE;
    auto* feed = ui.addHidden<SocialFeedPopup>(Row::SOCIAL_FEED_POPUP);
    // Measured from the right edge, so the popup keeps its distance there on wider screens: a
    // width of 1136 gives x = 999.
    feed->setInitialPosition({kit::screenWidth() - 137, 171});
    ui.hudActions().openSocialFeed = [feed] { feed->open(); };
    // A visit hides the feed, and coming home does not show it again by itself.
    ui.onScreenEntered([feed](UiManager::SCREEN_STATE screen) {
        if (screen == VISITING_PLAYER || screen == VISITING_CLAN)
            feed->setVisible(false);
    });
}

void addSocialMenu(UiManager& ui)
{
    auto* menu = ui.addHidden<SocialMenu>(Row::SOCIAL_MENU);
    ui.onBuildingTap("item_special_clan_office", [menu, isRefreshPending = true](const auto&) mutable {
        // True for the first tap alone, so later taps open the menu without asking for the
        // leaderboard and friends again.
        if (std::exchange(isRefreshPending, false)) {
            gameplay::WorldState::getInstance().refreshLeaderboard();
            gameplay::WorldState::getInstance().loadFriendsList();
        }
        menu->openMenu();
    });
    ui.addListener<messages::OPEN_RECEIVED_PRODUCTS_MENU>([menu] {
        menu->openMenu();
        // Chosen after opening, so that this page has the last word.
        menu->goToReceivedProductsTab(SocialMenu::RECEIVED_PRODUCTS_PAGE);
    });
}

} // namespace

void addSocialScreens(UiManager& ui)
{
    addFeedPopup(ui);
    addSocialMenu(ui);

    auto* search = ui.addHidden<PlayerSearchMenu>(Row::PLAYER_SEARCH_MENU);
    ui.addListener<messages::SHOW_PLAYER_SEARCH_MENU>([search] { search->setVisible(true); });

    addOpenedBy<EditAvatarMenu, messages::OPEN_EDIT_AVATAR_MENU>(ui, Row::AVATAR_MENU);
}

} // namespace verdalune::display::ui::screens
