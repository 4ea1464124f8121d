/*
 * Puts the order board together from a frame, a tab strip and its pages, and keeps the rows of the
 * order list in step with the world state. init() builds the pages first, then the tabs that refer
 * to them, then the listeners, and ends with onGameLoaded(), which later events call again. The
 * strip asks mayEnterTab() as its guard and reports a selection to setActiveTab(). Tab values
 * count from 1 and the strip's indices from 0, so CURRENT is added or taken off wherever the two
 * meet.
 */
#include "display/ui/quests/QuestMenu.h"

#include "NolvAssert.h"
#include "core/Config.h"
#include "core/events/ClanStateEvents.h"
#include "core/events/FarmStateEvents.h"
#include "core/events/MenuMessages.h"
#include "core/events/QuestStateEvents.h"
#include "core/events/ResourceEvents.h"
#include "data/GameData.h"
#include "display/ui/kit/FloatingText.h"
#include "display/ui/kit/Frame.h"
#include "display/ui/kit/Lists.h"
#include "display/ui/kit/TabStrip.h"
#include "display/ui/quests/ClanQuestTab.h"
#include "display/ui/quests/CurrentQuestSlot.h"
#include "display/ui/quests/DailyQuestTab.h"
#include "display/ui/quests/ReadyRowHint.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui {
namespace {

using gameplay::WorldState;

// The order must match the list of tabs in buildTabs(): a value minus CURRENT is the index in the
// strip, so DAILY has index 1 there.
enum Tab
{
    CURRENT = 1,
    DAILY,
    GLOBAL,
    CLAN,
};

constexpr float kHelpLabelWidth = 43;
constexpr float kBodyTop = -145;
// Our tab plates carry corner ornaments: the tabs are wider than the titles need, and the titles of the tabs behind
// are dark enough to read on the receded plates.
constexpr kit::TabStrip::Layout kTabLayout{.top = -105,
                                           .bodyTop = kBodyTop,
                                           .width = 122,
                                           .fontSize = 22,
                                           .selectedColor = {95, 94, 81},
                                           .otherColor = {110, 90, 58}};
constexpr Rect kListArea{50, -464, 530, 291};
/// Even a short list is a little taller than its view, so that it bounces.
constexpr kit::Grid kRows{
    .first = {264, 50}, .pitch = {0, 95}, .rowHeight = 100, .minimumHeight = kListArea.height + 1};
constexpr Vec2 kHintPosition{30, -500};
constexpr float kHintedRowHeight = 250;

// The guard of the daily tab and the refresh in onGameLoaded() share this level, so the tab is
// filled from the same level that opens it.
int dailyQuestLevel()
{
    return data::GameData::getInstance().getDailyQuestMinLevel();
}

} // namespace

bool QuestMenu::init()
{
    setName("quest_menu");
    auto* frame = add<kit::Frame>(Size(630, 510));
    setBackground(frame);
    frame->addBody({590, 345}, kBodyTop);
    frame->addPanel({540, 295});
    frame->addHighlight({614, 300}, 20);
    frame->addTitle("quest_title", -40);
    frame->addCloseButton([this] { closeMenu(); });
    frame->addHelpButton("quest_title", "quest_menu_help");
    kit::fitWidth(*frame->addHelpLabel(), kHelpLabelWidth);

    Node* orderList = buildOrderList();
    dailyTab_ = add<DailyQuestTab>();
    clanTab_ = add<ClanQuestTab>([this] { closeMenu(); });
    // Needs dailyTab_ and clanTab_ to be set, as their pointers are copied into the tabs.
    buildTabs(*frame, orderList);
    kit::centreOnScreen(*this);
    takeAllTouches(OutsideTouch::CLOSES_ON_PRESS);

    addListener<events::GAME_LOADED>([this] { onGameLoaded(); });
    // Online the rows follow the event about changed quests, offline they follow the level.
    if (core::Config::getInstance().online)
        addListener<events::CURRENT_QUESTS_CHANGED>([this] { onGameLoaded(); });
    else
        addListener<events::LEVEL_UP>([this] { onGameLoaded(); });
    addListener<events::StoryQuestStartedEvent>([this] { storyRow_->setParams(); });
    addListener<messages::CLOSE_QUEST_MENU>([this] { onCloseQuestMenuMessage(); });
    // A player looking at the clan page when the clan is left goes back to the first tab; another
    // open tab stays.
    addListener<events::LEFT_CLAN>([this] {
        if (clanTab_->isVisible())
            setActiveTab(CURRENT);
    });
    onGameLoaded();
    return true;
}

Node* QuestMenu::buildOrderList()
{
    Node* page = kit::group(*this);
    list_ = kit::scrollArea(*page, kListArea);
    storyRow_ = list_->content().add<CurrentQuestSlot>(true);
    // The story row does not count as ready for the hint. The cast relies on the list holding only
    // CurrentQuestSlot rows.
    const auto isReady = [this](const Node& row) {
        return &row != storyRow_ && static_cast<const CurrentQuestSlot&>(row).isReadyToSubmit();
    };
    page->add<ReadyRowHint>(*list_, kHintedRowHeight, isReady)->setPosition(kHintPosition);
    return page;
}

void QuestMenu::buildTabs(Node& frame, Node* orderList)
{
    const std::vector<kit::TabStrip::Tab> tabs{{"quest_current_title", 452, orderList},
                                               {"quest_daily_title", 320, dailyTab_},
                                               {"quest_global_title", 188},
                                               {"quest_clan_title", 56, clanTab_}};
    tabs_ = frame.add<kit::TabStrip>(tabs, kTabLayout);
    tabs_->setGuard([this](std::size_t index) { return mayEnterTab(CURRENT + static_cast<int>(index)); });
    tabs_->onSelected([this](std::size_t index) { setActiveTab(CURRENT + static_cast<int>(index)); });
}

void QuestMenu::openMenu()
{
    Menu::openMenu();
    clanTab_->fetchShare();
}

void QuestMenu::closeMenu()
{
    Menu::closeMenu();
    kit::playCancel();
}

void QuestMenu::setActiveTab(int tab)
{
    if (tab < CURRENT || tab > CLAN)
        return nolv_assert("invalid tab to active");
    tabs_->select(tab - CURRENT);
    if (tab == DAILY)
        dailyTab_->startCountdown();
    else if (tab == CLAN)
        clanTab_->fetchClan();
}

// The outer tabs lie near the board's edges: a long answer is moved in so that it stays on the board.
Vec2 QuestMenu::onBoard(const std::string& raw, Vec2 point) const
{
    constexpr float kBorder = 20;
    const Rect board = background()->cascadeBox();
    // On a board from 0 to 630 an answer 300 wide gives 150 + 20 = 170, so a point at 56 moves to
    // 170. The cap at half the board keeps the lower limit of clamp() from passing the upper one;
    // a very long answer ends up in the middle.
    const float halfWidth = std::min(kit::flashSize(raw).width / 2 + kBorder, board.width / 2);
    return {std::clamp(point.x, board.x + halfWidth, board.maxX() - halfWidth), point.y};
}

bool QuestMenu::mayEnterTab(int tab) const
{
    const WorldState& world = WorldState::getInstance();
    // Empty means yes, so each refusal needs a text that is not empty. GLOBAL is refused whatever
    // the state of the player.
    std::string refusal;
    if (tab == DAILY && world.getLevel() < dailyQuestLevel())
        refusal = kit::rawText("daily_quest_is_not_unlocked", dailyQuestLevel());
    else if (tab == GLOBAL)
        refusal = kit::rawText("available_in_next_updata");
    else if (tab == CLAN && !world.hasClan())
        refusal = kit::rawText("clan_quest_unavailable");

    if (!refusal.empty())
        kit::flash(refusal, onBoard(refusal, kit::centreOf(tabs_->tab(tab - CURRENT))));
    return refusal.empty();
}

void QuestMenu::onGameLoaded()
{
    const WorldState& world = WorldState::getInstance();
    const int slots = world.getCurrentQuestSlotCount();
    // Rows are reused: going from 3 slots to 5 adds two, and going back removes the last two.
    // After both loops timedRows_ has one row for each slot, which the setParams() loop below
    // relies on.
    while (std::ssize(timedRows_) < slots)
        timedRows_.push_back(list_->content().add<CurrentQuestSlot>(false));
    for (; std::ssize(timedRows_) > slots; timedRows_.pop_back())
        timedRows_.back()->removeFromParent();
    kit::layOut(*list_, kRows);

    storyRow_->setParams();
    for (int slot = 0; slot < slots; ++slot)
        timedRows_[slot]->setParams(slot);
    if (world.getLevel() >= dailyQuestLevel())
        dailyTab_->onDailyQuestChanged();
}

void QuestMenu::onCloseQuestMenuMessage()
{
    if (isVisible() && isOpen())
        closeMenu();
    // The countdown stops even if the menu was not open. The tab is used after closeMenu(), so
    // closing must leave the menu alive.
    dailyTab_->stopCountdown();
}

} // namespace verdalune::display::ui
