/*
 * Builds the clan quest window once and then keeps it in step with the world's clan data through
 * events and a countdown. Each relevant event leads to updateBackground, which chooses the visible
 * panels and restarts the countdown; events that touch the members also rebuild their list first.
 * Opening the menu requests the members, and their arrival in turn requests the participation
 * figures. The panels get their first proper state in openMenu, not in init.
 */
#include "display/ui/clan/ClanQuestMenu.h"

#include "core/events/ClanStateEvents.h"
#include "core/events/EffectMessages.h"
#include "display/ui/clan/ClanFigures.h"
#include "display/ui/clan/ClanQuestStatus.h"
#include "display/ui/clan/ClanQuestSubmitList.h"
#include "display/ui/clan/ClanRoles.h"
#include "display/ui/kit/Frame.h"
#include "display/ui/kit/Lists.h"
#include "display/ui/kit/Resources.h"
#include "display/ui/kit/Touches.h"
#include "display/ui/quests/QuestCard.h"
#include "gameplay/ClanQuestEggs.h"
#include "gameplay/Gameplay.h"
#include "gameplay/MechanicCheck.h"
#include "gameplay/RuleContext.h"
#include "net/ServerBridge.h"

namespace verdalune::display::ui {
namespace {

using gameplay::areClanQuestEggsClaimable;
using gameplay::Gameplay;
using gameplay::leadsClanQuests;
using gameplay::rules::catalogue;
using gameplay::rules::now;
using gameplay::rules::world;
using records::ClanQuestState;

constexpr Size kWindowSize{630, 395};
constexpr float kTitleY = -25;
// Runs from x 60 to 570, so its middle at 315 is also the middle of the 630 wide window.
constexpr Rect kItemsArea{60, -278, 510, 183};
constexpr Vec2 kStatusPosition{315, -321};

constexpr const char* kButton = "ui/chat_menu_donate_button_back.png";
constexpr const char* kGreyButton = "ui/chat_menu_donate_button_back_gray.png";
constexpr Size kStartButtonSize{220, 58};
constexpr Size kClaimButtonSize{180, 58};
constexpr kit::TextStyle kNotice = kit::plain(20, {106, 105, 84});

// From the top of the scrolling content. The first member peeps out below a share of one line, inviting to scroll.
constexpr Vec2 kSharePosition{0, -56};
constexpr float kShareScale = 0.92f;
constexpr kit::QuestItemGrid::Layout kShareLayout{
    .pitch = {-79, 70}, .fontSize = 20, .emphasisOutline = 3, .shortOutline = {95, 0, 0}};
constexpr QuestCard::Layout kShareCardLayout{.items = kShareLayout,
                                             .itemsX = 85,
                                             .submitX = -214,
                                             .rewardIconY = 18,
                                             .rewardTextRight = -112,
                                             .rewardOutline = {62, 59, 42}};
constexpr Vec2 kClaimLabelPosition{0, -24};
constexpr Vec2 kClaimButtonPosition{0, -73};
constexpr float kMemberListTop = -140;
constexpr Vec2 kMembersTitleOffset{0, 20};
constexpr float kMemberListRight = 245;
constexpr float kRowPitch = 65;

// The golden egg sits this far right of the claim button's middle and the count equally far left.
// claimEggs uses the same offset to find the egg.
constexpr Vec2 kEggOffset{20, 0};
constexpr float kFlashSeconds = 2;

bool questIsRunning()
{
    // The clan is checked first, so clan data is not read for a player without one.
    return world().hasClan() && world().getClanData().questState == ClanQuestState::RUNNING;
}

/// A share that was not handed in before the end is gone, though the quest may wait on for its claim.
bool hasShare()
{
    // The end itself no longer counts: with questTime 1000 there is a share at 999 but not at
    // 1000. That matches updatePerSec, which treats zero seconds left as over.
    return questIsRunning() && !world().getClanQuest().items.empty() && now() < world().getClanData().questTime;
}

void startQuest()
{
    // A clan with exactly the minimum number of members may start; with fewer, the tap does
    // nothing.
    if (world().getClanData().memberCount >= catalogue().getClanQuestMinimumMembersCount())
        Gameplay::getInstance().startClanQuest();
}

void submitShare(Vec2 button)
{
    if (gameplay::MechanicCheck::getInstance().checkSubmitClanQuest() != gameplay::MECHANIC_CHECK_RESULT::VALID)
        return;
    // Made before the submission and kept until the function returns, so it spans the whole call.
    const kit::ResourceFlow flow{button, kit::ResourceFlow::Perks::SHOWN};
    Gameplay::getInstance().submitClanQuest();
}

} // namespace

bool ClanQuestMenu::init()
{
    auto* frame = add<kit::Frame>(kWindowSize);
    frame->addBody({590, 315}, -60);
    frame->addPanel({540, 265}, -82)->setName("bottomBG");
    frame->addHighlight({616, 230}, 30);
    kit::plate(*frame, "ui/quest_clan_menu_items_back.png", {kItemsArea.width, kItemsArea.height + 4},
               kItemsArea.centre());
    buildIdleParts(*frame);
    buildRunningParts(*frame);
    status_ = kit::place(*frame, create<ClanQuestStatus>(), kStatusPosition);
    frame->addTitle("clan_quest_menu_title", kTitleY);
    frame->addCloseButton([this] { closeMenu(); });
    frame->addHelpButton("clan_quest_menu_title", "clan_quest_menu_help");
    kit::centreOnScreen(*this);

    setBackground(frame);
    takeAllTouches(OutsideTouch::CLOSES_ON_RELEASE);
    listen();
    // Fills the list from the members already known; openMenu asks for fresh ones.
    setList();
    return true;
}

void ClanQuestMenu::openMenu()
{
    // Comes first because fetchShareOnce below does nothing unless the menu is visible.
    Menu::openMenu();
    if (world().hasClan())
        world().loadOwnClanMembmers();
    fetchShareOnce();
    updateBackground();
}

// The two buttons and the notice share one spot. showPanels shows at most one: leaders get a
// button according to the quest's state, and others get the notice.
void ClanQuestMenu::buildIdleParts(Node& frame)
{
    const auto addButton = [&frame](const char* picture, const char* name) {
        Node* button = kit::plate(frame, picture, kStartButtonSize, kItemsArea.centre());
        button->setName(name);
        kit::caption(*button, kit::text("clan_quest_menu_not_started_button_title"), kit::plain(20));
        return button;
    };
    startButton_ = addButton(kButton, "clan_quest_start_button");
    // Gets no tap handler, so it only shows that a new quest has to wait.
    greyStartButton_ = addButton(kGreyButton, "clan_quest_grey_start_button");
    kit::onTap(*startButton_, startQuest, kit::kGreyPress);
    waitingLabel_ =
        kit::label(frame, kit::text("clan_quest_menu_not_participated_bottom_title"), kNotice, kItemsArea.centre());
    waitingLabel_->setName("clan_quest_waiting");
}

// Everything here hangs from top_, so moving that one node keeps the parts together when the
// content's height changes. The share, the notice and the egg claim take turns in the upper part.
void ClanQuestMenu::buildRunningParts(Node& frame)
{
    view_ = kit::scrollArea(frame, kItemsArea);
    view_->setName("clan_quest_view");
    top_ = kit::group(view_->content());

    share_ =
        kit::place(*top_, create<QuestCard>(kShareCardLayout, "clan_quest_submit_button", submitShare), kSharePosition);
    share_->setScale(kShareScale);
    bottomTitle_ = kit::label(*top_, "", kNotice, kSharePosition);
    bottomTitle_->setName("clan_quest_notice");
    buildClaimButton();

    members_ = kit::group(*top_);
    kit::label(*members_, kit::text("clan_quest_members_participation"), kit::plain(23, {79, 79, 42}),
               kMembersTitleOffset);
    // Rows have their origin at the top-right corner and reach leftwards, so the list itself is
    // shifted to the right edge.
    memberList_ = kit::group(*members_, {kMemberListRight, 0});
}

void ClanQuestMenu::buildClaimButton()
{
    eggNode_ = kit::group(*top_);
    kit::label(*eggNode_, kit::text("clan_quest_claim_egg_label"), kNotice, kClaimLabelPosition);
    claimButton_ = kit::plate(*eggNode_, kButton, kClaimButtonSize, kClaimButtonPosition);
    claimButton_->setName("clan_quest_claim_button");
    kit::sprite(*claimButton_, kGoldenEggPicture, kit::middleOf(*claimButton_) + kEggOffset)->setScale(0.8f);
    eggCount_ = kit::caption(*claimButton_, "", kit::outlined(20).inNumberFont(), Vec2() - kEggOffset);
    kit::onTap(
        *claimButton_, [this] { claimEggs(); }, kit::kGreyPress);
}

void ClanQuestMenu::listen()
{
    const auto update = [this] { updateBackground(); };
    const auto updateWithList = [this] {
        setList();
        updateBackground();
    };
    addListener<events::CLAN_QUEST_ITEMS_LOADED>(update);
    addListener<events::CLAN_QUEST_STATE_UPDATED>(update);
    addListener<events::ROLE_IN_CLAN_CHANGED>(update);
    addListener<events::PARTICIPATION_UPDATED>(updateWithList);
    // The list is rebuilt at once and again when the participation figures arrive.
    // PARTICIPATION_UPDATED must not fetch in its turn, or the two would chase each other
    // endlessly.
    addListener<events::OWN_CLAN_MEMBERS_DATA_LOADED>([this, updateWithList] {
        updateWithList();
        fetchParticipation();
    });
    addListener<events::OWN_CLAN_DATA_UPDATED>([this] {
        if (!world().hasClan())
            nolv_assert("invalid state");
        // Opened from the farm, the menu learns only now that a quest is running.
        fetchShareOnce();
        updateBackground();
    });
    addListener<events::LEFT_CLAN>([this, updateWithList] {
        // Lets the quest of the next clan be asked for.
        hasAskedForShare_ = false;
        updateWithList();
    });
}

void ClanQuestMenu::fetchShareOnce()
{
    // The order of the conditions matters: the flag is set only once the menu is visible and a
    // quest is running, so an earlier call does not use up the one request. Items already at hand
    // also set the flag, without a request.
    if (isVisible() && questIsRunning() && !std::exchange(hasAskedForShare_, true) &&
        world().getClanQuest().items.empty())
        world().updateClanQuestFromServer();
}

void ClanQuestMenu::fetchParticipation() const
{
    if (isVisible() && questIsRunning())
        net::ServerBridge::getInstance().getClanQuestParticipation(
            [] { dispatchEvent(events::PARTICIPATION_UPDATED{}); });
}

void ClanQuestMenu::updateBackground()
{
    showPanels();
    // updatePerSec reports whether the countdown has to go on.
    kit::startCountdown(*this, [this] { return updatePerSec(); });
}

void ClanQuestMenu::showPanels()
{
    const bool hasClan = world().hasClan();
    // Without a clan there is no data to read, so NONE stands in for the state.
    const ClanQuestState state = hasClan ? world().getClanData().questState : ClanQuestState::NONE;
    startButton_->setVisible(leadsClanQuests() && state == ClanQuestState::NONE);
    greyStartButton_->setVisible(leadsClanQuests() && state == ClanQuestState::COOLING_DOWN);
    waitingLabel_->setVisible(hasClan && !leadsClanQuests() && !questIsRunning());
    view_->setVisible(questIsRunning());
    status_->setVisible(hasClan);
    // Everything below reads the clan's data.
    if (!hasClan)
        return;

    const records::OwnClan& clan = world().getClanData();
    status_->show(clan);
    share_->setVisible(hasShare());
    if (hasShare())
        share_->show(clan.quest.items, clan.quest.coinReward, clan.quest.xpReward);

    // Exactly one of share, eggs and notice is visible: the eggs need the share to be gone, and
    // the notice needs both to be absent.
    eggNode_->setVisible(!hasShare() && areClanQuestEggsClaimable());
    eggCount_->setText(std::to_string(catalogue().getclanQuestRewardGodenEgg(clan.memberCountAtQuestStart)) + " *");
    bottomTitle_->setVisible(!hasShare() && !eggNode_->isVisible());
    // No items left for a player who is part of the quest means the share was handed in. Items
    // still there after the end give the other text.
    bottomTitle_->setText(clan.quest.items.empty() && world().isPartOfClanQuest()
                              ? kit::text("clan_quest_sent_title")
                              : kit::text("clan_quest_menu_not_participated_bottom_title"));
    layOutContent();
}

// Makes room for a share of several lines and sizes the scrolling content to the member rows, so
// setList has to run before it.
void ClanQuestMenu::layOutContent()
{
    // Counts as one item when there is no share, since 0 - 1 would wrap round in an unsigned type.
    const std::size_t items = hasShare() ? world().getClanQuest().items.size() : 1;
    // A full line adds nothing: with three columns, 3 items would give 2 / 3 = 0 extra rows and 4
    // items 3 / 3 = 1.
    const std::size_t extraRows = (items - 1) / kShareLayout.columns;
    const float growth = static_cast<float>(extraRows) * QuestCard::kSize.height * kShareScale;
    // Moves down by half the growth, so that a card growing about its middle keeps its top edge in
    // place.
    share_->setPosition(kSharePosition - Vec2(0, growth / 2));
    members_->setPositionY(kMemberListTop - growth);

    const auto rows = static_cast<float>(memberList_->children().size());
    // The list's y is negative, so subtracting it adds the space above the rows. Ten rows and no
    // growth give 650 + 140 = 790. The list must have been moved already.
    view_->setContentSize({kItemsArea.width, rows * kRowPitch - members_->position().y});
    top_->setPosition({kItemsArea.width / 2, view_->contentSize().height});
}

// Replaces all rows but does not resize the content; updateBackground has to follow for that.
void ClanQuestMenu::setList()
{
    memberList_->removeAllChildren();
    float rows = 0;
    for (const records::ClanMember& member : sortMembers(world().getClanMembers())) {
        // The first row lies at 0, the second at -65, the third at -130.
        auto* row = kit::place(*memberList_, create<ClanQuestSubmitList>(), {0, -kRowPitch * rows++});
        row->setName("clan_quest_member_" + std::to_string(member.playerId));
        row->setParameters(member.nickname, member.level, member.participation);
    }
}

bool ClanQuestMenu::updatePerSec()
{
    if (!world().hasClan() || world().getClanData().questState == ClanQuestState::NONE)
        return false;
    const std::int64_t secondsLeft = world().getClanData().questTime - now();
    // Time is up and nothing is left to claim, so the quest or its cooldown is cleared.
    if (secondsLeft <= 0 && !areClanQuestEggsClaimable()) {
        world().resetClanQuest();
        return false;
    }
    // Swaps the share for the eggs once time is up. It calls showPanels because updateBackground
    // would start the countdown again from within itself.
    if (secondsLeft <= 0)
        showPanels();
    status_->showTimeLeft(secondsLeft, world().getClanData().questState);
    return secondsLeft > 0;
}

void ClanQuestMenu::claimEggs()
{
    const Vec2 egg = kit::centreOf(*claimButton_) + kEggOffset;
    {
        const kit::ResourceFlow flow{egg, kit::ResourceFlow::Perks::SHOWN};
        Gameplay::getInstance().claimClanQuestEgg();
    }
    dispatchEvent(core::events::effecte_messages::SpawnParicleSystemEvent{"Flash Burst 1", egg, kFlashSeconds});
}

} // namespace verdalune::display::ui
