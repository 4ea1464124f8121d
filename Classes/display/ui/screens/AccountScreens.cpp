/*
 * Registers the settings, code, naming, greeting and rating displays with the UI. The menus are
 * built hidden and wait for their messages, while the greetings are decided once, as the screens
 * are built. The prompt for a name waits until loading is done, and the rating dialog is created
 * when story dialogues finish.
 */
#include "core/events/MenuMessages.h"
#include "data/ProgressionRecords.h"
#include "display/ui/UiManager.h"
#include "display/ui/account/DailyLoginPopup.h"
#include "display/ui/account/EnterMigrationCode.h"
#include "display/ui/account/EnterNameDialog.h"
#include "display/ui/account/FirstTimeLoginButtonOverlay.h"
#include "display/ui/account/GiftCodePopup.h"
#include "display/ui/account/RateUsDialog.h"
#include "display/ui/account/SettingMenu.h"
#include "display/ui/screens/Screens.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui::screens {
namespace {

constexpr int kFirstDailyLoginLevel = 5;
constexpr float kDailyLoginY = -30;
constexpr int kRatingQuests[] = {25, 42};

const gameplay::WorldState& world()
{
    return gameplay::WorldState::getInstance();
}

/// A player who left the tutorial before naming the farm is asked at the next start.
void addNameDialog(UiManager& ui)
{
    auto* dialog = addOpenedBy<EnterNameDialog, messages::OPEN_ENTER_NAME_MENU>(ui, Row::ENTER_NAME_DIALOG);
    ui.whenLoaded([dialog] {
        if (world().getPlayerName().empty() && world().getXp() != 0)
            dialog->openMenu();
    });
}

void addGreetings(UiManager& ui)
{
    // The level is read once here, so reaching level 5 later in the session does not bring the
    // popup up from this place.
    if (world().isDailyLoginRewardAvailable() && world().getLevel() >= kFirstDailyLoginLevel)
        ui.add<DailyLoginPopup>(Row::DAILY_LOGIN_POPUP)->setPositionY(kDailyLoginY);
    // A player without experience who has already set something going is past the first login, so
    // both conditions are needed.
    if (world().getXp() == 0 && world().getProcessingResources().empty())
        ui.add<FirstTimeLoginButtonOverlay>(Row::FIRST_LOGIN_OVERLAY);
}

// The quest may be null, so it is tested before its id is read. Quest 25 passes for a player who
// has not rated yet, quest 26 does not.
bool isTimeToRate()
{
    const data::StoryQuest* quest = world().getCurrentStoryQuest();
    return !world().didRated() && quest && std::ranges::count(kRatingQuests, quest->id) > 0;
}

} // namespace

void addAccountScreens(UiManager& ui)
{
    addOpenedBy<SettingMenu, messages::OPEN_SETTING_MENU>(ui, Row::SETTING_MENU);
    addOpenedBy<EnterMigrationCode, messages::OPEN_ENTER_MIGRATION_CODE_POPUP>(ui, Row::MIGRATION_CODE_POPUP);
    addOpenedBy<GiftCodePopup, messages::OPEN_GIFT_CODE_POPUP>(ui, Row::GIFT_CODE_POPUP);
    addNameDialog(ui);
    addGreetings(ui);
    ui.addListener<events::STORY_DIALOGS_FINISHED>([&ui] {
        if (isTimeToRate())
            ui.getUiLayer()->add<RateUsDialog>();
    });
}

} // namespace verdalune::display::ui::screens
