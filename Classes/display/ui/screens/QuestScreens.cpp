/*
 * Connects quests, goals, level-ups and gifts to what opens or announces them. The quest, mission
 * and profile menus are built once and hidden, while level-up popups and gift boxes are created as
 * their events arrive. Story dialogues have a layer of their own, which is hidden during a
 * level-up and shown again when that popup closes.
 */
#include "core/events/MenuMessages.h"
#include "core/events/ResourceEvents.h"
#include "display/ui/UiManager.h"
#include "display/ui/kit/Gifts.h"
#include "display/ui/kit/Nodes.h"
#include "display/ui/quests/AchievmentUnlockedPopup.h"
#include "display/ui/quests/DailyAchievmentMenu.h"
#include "display/ui/quests/DialogPlayer.h"
#include "display/ui/quests/GiftBox.h"
#include "display/ui/quests/LevelUpPopup.h"
#include "display/ui/quests/PlayerProfileMenu.h"
#include "display/ui/quests/QuestMenu.h"
#include "display/ui/screens/Screens.h"
#include "gameplay/events/RewardEvents.h"

namespace verdalune::display::ui::screens {
namespace {

void addQuestMenu(UiManager& ui)
{
    auto* menu = ui.addHidden<QuestMenu>(Row::QUEST_MENU);
    ui.onBuildingTap("item_special_town_hall", [menu](const auto&) {
        menu->openMenu();
        // Sent after opening, so listeners find the menu already open.
        dispatchEvent(events::QUEST_MENU_OPENED{});
    });
}

void addGoals(UiManager& ui)
{
    auto* missions = ui.addHidden<DailyAchievmentMenu>(Row::DAILY_MISSION_MENU);
    ui.hudActions().openDailyMissions = [missions] { missions->openMenu(); };
    // The menu exists from the start, so the HUD can ask it for the count before it has been
    // opened.
    ui.hudActions().countClaimableMissions = [missions] { return missions->getClaimableMissionsNumber(); };

    auto* profile = ui.addHidden<PlayerProfileMenu>(Row::PROFILE_MENU);
    ui.hudActions().openProfile = [profile] { profile->openMenu(); };
    ui.addHidden<AchievmentUnlockedPopup>(Row::ACHIEVEMENT_POPUP);
}

/// A story dialogue waits behind the level-up that its predecessor's reward brought.
void addStoryAndLevelUps(UiManager& ui)
{
    Layer* dialogLayer = ui.add<Layer>(Row::STORY_DIALOGS);
    ui.keep<DialogPlayer>(dialogLayer);
    ui.addListener<events::LEVEL_UP>([&ui, dialogLayer] {
        // The layer is hidden only if a popup was really added. The close event is what brings the
        // layer back, so hiding it without a popup would leave the dialogues out of sight.
        if (ui.holder().add<LevelUpPopup>())
            dialogLayer->setVisible(false);
    });
    ui.addListener<events::LEVEL_UP_POPUP_CLOSED>([dialogLayer] { dialogLayer->setVisible(true); });
}

/// The gift is the player's already; opening the box only shows it flying to the HUD.
void showGift(UiManager& ui, records::DAILY_QUEST_GIFT_TYPE type, int amount)
{
    const kit::GiftLook look = kit::lookOfGift(type);
    // The look and the amount are copied into the callback, because the box is opened after this
    // function has returned.
    ui.getUiLayer()->add<GiftBox>(look.picture, [&ui, look, amount] {
        ui.addCoreResourceVisualizer(kit::screenCentre(), look.resource, amount, false);
    });
}

void addGiftBoxes(UiManager& ui)
{
    // The four events carry the same facts under two names, giftType and resourceType, so two
    // generic handlers cover them. Both end in showGift.
    const auto onGift = [&ui](const auto& gift) { showGift(ui, gift.giftType, gift.amount); };
    const auto onReward = [&ui](const auto& reward) { showGift(ui, reward.resourceType, reward.amount); };
    ui.addListener<events::DailyQuestRewardReceived>(onGift);
    ui.addListener<events::GiftCodeRewardReceivedEvent>(onGift);
    ui.addListener<events::AdViewRewardReceived>(onReward);
    ui.addListener<events::rateRewardReceived>(onReward);
}

} // namespace

void addQuestScreens(UiManager& ui)
{
    addQuestMenu(ui);
    addGoals(ui);
    addStoryAndLevelUps(ui);
    addGiftBoxes(ui);
}

} // namespace verdalune::display::ui::screens
