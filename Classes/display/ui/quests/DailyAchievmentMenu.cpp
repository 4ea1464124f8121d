/*
 * Lists the missions of the day and keeps the rows in step with the world state. updateMenu()
 * throws the rows away, builds one for each entry and starts a countdown that ticks every second.
 * When the time is up, updatePerSec() stops the countdown, empties the list and requests new
 * missions. DAILY_MISSION_UPDATED then leads back to updateMenu(), which closes the circle.
 */
#include "display/ui/quests/DailyAchievmentMenu.h"

#include "core/events/ActionEvents.h"
#include "core/events/MenuMessages.h"
#include "display/ui/kit/Frame.h"
#include "display/ui/kit/Gauges.h"
#include "display/ui/kit/Lists.h"
#include "display/ui/quests/DailyAchievmentSlot.h"
#include "gameplay/Gameplay.h"
#include "gameplay/WorldState.h"
#include "utils/commonutils.h"

namespace verdalune::display::ui {
namespace {

constexpr Rect kListArea{43, 67, 700, 385};
constexpr kit::Grid kRows{.first = {368, 70}, .pitch = {0, 130}};
// High enough to stay clear of the corner of the body below.
constexpr Vec2 kTimerCorner{35, 482};
constexpr const char* kCountdown = "countdown";

} // namespace

bool DailyAchievmentMenu::init()
{
    setName("daily_mission_menu");
    auto* frame = add<kit::Frame>(Size(786, 550), kit::kBottomLeft);
    setBackground(frame);
    frame->addBody({753, 438}, 479);
    frame->addPanel({708, 393});
    frame->addHighlight({770, 280}, 51);
    frame->addTitle("daily_achievment_menu_title", 530);
    frame->addCloseButton([this] { closeMenu(); });
    frame->addHelpButton("daily_achievment_menu_title", "daily_mission_help");

    Sprite* timer = kit::sprite(*frame, "ui/daily_achievment_timer_back.png", kTimerCorner, kit::kBottomLeft);
    kit::sprite(*timer, "ui/clan_quest_member_state_not_submited.png", kit::middleOf(*timer) - Vec2(70, 0));
    countdown_ = kit::label(*timer, "", kit::outlined(18), {100, 30});

    list_ = kit::scrollArea(*this, kListArea);
    list_->setBounces(false);
    kit::centreOnScreen(*this);
    takeAllTouches(OutsideTouch::CLOSES_ON_PRESS);

    addListener<events::DAILY_MISSION_UPDATED>([this] { updateMenu(); });
    // Comes last because it writes to list_ and countdown_, which must have been created.
    updateMenu();
    return true;
}

void DailyAchievmentMenu::openMenu()
{
    Menu::openMenu();
    // Takes back the notification that a DailyAchievmentSlot raises when its reward can be
    // claimed.
    dispatchEvent(events::DAILY_MISSION_NOTIFICATION{false});
}

int DailyAchievmentMenu::getClaimableMissionsNumber() const
{
    // Counts the rows whose claim button is visible, so the number is as fresh as the last redraw
    // of each row.
    return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), std::mem_fn(&GoalRow::isReadyToClaim)));
}

void DailyAchievmentMenu::updateMenu()
{
    removeRows();
    const records::dailyMission missions = gameplay::WorldState::getInstance().getOwnDailyMission();
    for (const records::dailyMissionEntry& mission : missions.entries)
        rows_.push_back(list_->content().add<DailyAchievmentSlot>(mission));
    kit::layOut(*list_, kRows);
    showTimeLeft();
    // Started again on each update, because updatePerSec() cancels it at the deadline.
    timers().every(kCountdown, 1, [this] { updatePerSec(); });
}

void DailyAchievmentMenu::updatePerSec()
{
    if (showTimeLeft() > 0)
        return;
    // Cancelled before the request, so that one deadline sends one request, and so that a
    // countdown started by an early answer is not cancelled here.
    timers().cancel(kCountdown);
    removeRows();
    gameplay::Gameplay::getInstance().getDailyMission();
}

std::int64_t DailyAchievmentMenu::showTimeLeft()
{
    const std::int64_t seconds =
        gameplay::WorldState::getInstance().getOwnDailyMission().deadline - utils::commonutils::getTimeStamp();
    countdown_->setText(kit::clockText(seconds));
    return seconds;
}

void DailyAchievmentMenu::removeRows()
{
    // rows_ holds bare pointers to nodes in the list. Both are emptied together, or
    // getClaimableMissionsNumber() would read rows that are gone.
    rows_.clear();
    list_->content().removeAllChildren();
}

} // namespace verdalune::display::ui
