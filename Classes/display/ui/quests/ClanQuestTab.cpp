/*
 * Shows the clan's quest as the player can act on it: a share to submit, a quest to start, or a
 * notice why there is nothing to do. updateClanQuest() redraws everything from the clan's record,
 * and the quest events call it again when that record changes. It also starts a tick each second
 * that updates the countdown and resets the quest when the time is up. fetchClan() and
 * fetchShare() ask the server for what is not known yet.
 */
#include "display/ui/quests/ClanQuestTab.h"

#include "core/events/ClanStateEvents.h"
#include "core/events/MenuMessages.h"
#include "display/ui/kit/Resources.h"
#include "display/ui/kit/Text.h"
#include "display/ui/kit/Touches.h"
#include "gameplay/ClanQuestEggs.h"
#include "gameplay/Gameplay.h"
#include "gameplay/MechanicCheck.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui {
namespace {

using gameplay::Gameplay;
using gameplay::WorldState;
using records::ClanQuestState;

constexpr const char* kButton = "ui/chat_menu_donate_button_back.png";
constexpr const char* kGreyButton = "ui/chat_menu_donate_button_back_gray.png";
constexpr Size kButtonSize{220, 46};
constexpr Vec2 kDetailsPosition{315, -432};

// Checks for a clan before its data is read, so callers can use it without one.
bool isClanQuestIn(ClanQuestState state)
{
    const WorldState& world = WorldState::getInstance();
    return world.hasClan() && world.getClanData().questState == state;
}

bool hasShareToSubmit(const records::OwnClan& clan)
{
    return clan.questState == ClanQuestState::RUNNING && !clan.quest.items.empty();
}

// True between two quests for a player who may start them; others see no countdown then.
bool waitsToStartNext(const records::OwnClan& clan)
{
    return clan.questState == ClanQuestState::COOLING_DOWN && gameplay::leadsClanQuests();
}

std::string noticeFor(const records::OwnClan& clan)
{
    const bool isRunning = clan.questState == ClanQuestState::RUNNING;
    // No notice is needed when the player has something to do: submit a share while the quest
    // runs, or see to the next quest while none does.
    if (isRunning ? hasShareToSubmit(clan) : gameplay::leadsClanQuests())
        return "";
    // An empty list alone doesn't tell whether the share was sent or the player never took part,
    // so taking part is checked as well.
    const bool hasSent = clan.quest.items.empty() && WorldState::getInstance().isPartOfClanQuest();
    return kit::text(hasSent ? "clan_quest_sent_title" : "clan_quest_menu_not_participated_bottom_title");
}

std::string timerTitleFor(const records::OwnClan& clan)
{
    if (hasShareToSubmit(clan))
        return kit::text("clan_quest_active_timer_label");
    return waitsToStartNext(clan) ? kit::text("clan_quest_cooldown_timer_label") : "";
}

} // namespace

ClanQuestTab::ClanQuestTab(std::function<void()> closeMenu)
    : QuestPanel("clan_quest_tab_submit_button", 23, 16),
      startButton_(addButton(kButton, kit::text("clan_quest_menu_not_started_button_title"), kMiddle)),
      greyStartButton_(addButton(kGreyButton, kit::text("clan_quest_menu_not_started_button_title"), kMiddle)),
      detailsButton_(addButton(kButton, kit::text("clan_quest_details_link_button_label"), kDetailsPosition))
{
    startButton_->setName("clan_quest_tab_start_button");
    kit::onTap(
        *startButton_, [] { Gameplay::getInstance().startClanQuest(); }, kit::kGreyPress);

    greyStartButton_->setName("clan_quest_tab_grey_start_button");
    // The grey button still answers a tap, by telling why no quest can be started yet.
    const auto explain = [this] {
        kit::flash(kit::rawText("clan_quest_unavailable"), kit::centreOf(*greyStartButton_));
    };
    kit::onTap(*greyStartButton_, explain, kit::kQuietPress);

    detailsButton_->setName("clan_quest_details_button");
    const auto showDetails = [closeMenu = std::move(closeMenu)] {
        closeMenu();
        dispatchEvent(messages::GO_TO_CLAN_QUEST{});
    };
    kit::onTap(*detailsButton_, showDetails, kit::kGreyPress);

    addListener<events::CLAN_QUEST_ITEMS_LOADED>([this] { updateClanQuest(); });
    addListener<events::CLAN_QUEST_STATE_UPDATED>([this] { updateClanQuest(); });
}

void ClanQuestTab::updateClanQuest()
{
    // Without a clan there is no record to read, and the tab stays as it was last drawn.
    if (!WorldState::getInstance().hasClan())
        return;
    const records::OwnClan& clan = WorldState::getInstance().getClanData();
    if (hasShareToSubmit(clan))
        showQuest(clan.quest.items, clan.quest.coinReward, clan.quest.xpReward);
    else
        hideQuest();
    setNotice(noticeFor(clan));
    // The three buttons depend on three different states of the quest, so at most one of them is
    // visible at a time.
    startButton_->setVisible(clan.questState == ClanQuestState::NONE && gameplay::leadsClanQuests());
    greyStartButton_->setVisible(waitsToStartNext(clan));
    detailsButton_->setVisible(clan.questState == ClanQuestState::RUNNING);

    setTimerTitle(timerTitleFor(clan));
    showTimeLeft(clan.questTime);
    timers().every("countdown", 1, [this] { updateClanQuestPerSec(); });
}

void ClanQuestTab::fetchShare()
{
    WorldState& world = WorldState::getInstance();
    // Asks the server just when a quest runs and no items are known. The tab is drawn at once all
    // the same, and CLAN_QUEST_ITEMS_LOADED draws it again.
    if (isClanQuestIn(ClanQuestState::RUNNING) && world.getClanQuest().items.empty())
        world.updateClanQuestFromServer();
    updateClanQuest();
}

void ClanQuestTab::fetchClan()
{
    if (!isClanQuestIn(ClanQuestState::NONE))
        return;
    // The tab may be gone by the time the answer comes, so the callback holds a weak reference and
    // checks it.
    WorldState::getInstance().updateOwnClanDataFromServer([tab = WeakRef<ClanQuestTab>(this)] {
        if (tab)
            tab->fetchShare();
    });
}

Node* ClanQuestTab::addButton(const std::string& picture, const std::string& text, Vec2 position)
{
    NineSlice* button = kit::plate(*this, picture, kButtonSize, position);
    kit::caption(*button, text, kit::plain(20));
    button->setVisible(false);
    return button;
}

void ClanQuestTab::submit(Vec2 button)
{
    // The clan may have been left since the tab was drawn, so both conditions are checked again at
    // the tap.
    if (!WorldState::getInstance().hasClan() ||
        gameplay::MechanicCheck::getInstance().checkSubmitClanQuest() != gameplay::MECHANIC_CHECK_RESULT::VALID)
        return;
    const kit::ResourceFlow flow{button, kit::ResourceFlow::Perks::SHOWN};
    Gameplay::getInstance().submitClanQuest();
}

void ClanQuestTab::updateClanQuestPerSec()
{
    WorldState& world = WorldState::getInstance();
    if (!world.hasClan())
        return;
    const records::OwnClan& clan = world.getClanData();
    const bool isCounting = hasShareToSubmit(clan) || waitsToStartNext(clan);
    // The order matters: showTimeLeft() also draws the countdown, so it has to run on every
    // counting tick, before the eggs are looked at. At zero, claimable eggs put the reset off
    // until a later tick finds none.
    if (isCounting && showTimeLeft(clan.questTime) <= 0 && !gameplay::areClanQuestEggsClaimable())
        world.resetClanQuest();
}

} // namespace verdalune::display::ui
