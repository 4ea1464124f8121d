/*
 * Draws one row of the order board as a card with an order or a pause panel with a text, and
 * showCard() swaps the two so that one of them is visible. The mode given at construction decides
 * which card init() builds and which setParams() overload may be called. A submission is checked
 * by MechanicCheck, then passed to Gameplay. After it a story row goes straight to its closing
 * message, while a timed row locks its card until the changed event for its slot arrives. Timed
 * rows are also redrawn by a minute timer and by the callback handed to the skip popup.
 */
#include "display/ui/quests/CurrentQuestSlot.h"

#include "NolvAssert.h"
#include "core/Config.h"
#include "core/events/QuestStateEvents.h"
#include "data/GameData.h"
#include "display/ui/kit/Resources.h"
#include "display/ui/kit/Touches.h"
#include "display/ui/quests/QuestCard.h"
#include "gameplay/Gameplay.h"
#include "gameplay/MechanicCheck.h"
#include "gameplay/WorldState.h"
#include "gameplay/events/SkipMessage.h"
#include "utils/commonutils.h"

namespace verdalune::display::ui {
namespace {

using gameplay::Gameplay;
using gameplay::MechanicCheck;
using gameplay::WorldState;
using enum gameplay::MECHANIC_CHECK_RESULT;

constexpr QuestCard::Layout kCardLayout{
    .items = {.pitch = {75, 80}, .iconOffset = {0, 10}, .countOffset = {0, -30}, .shortColor = {255, 0, 0}},
    .itemsX = 93,
    .submitX = -214,
    .rewardIconY = 18,
    .rewardTextRight = -120,
    .rewardOutline = {62, 59, 42}};
constexpr Vec2 kStoryIconPosition{237, 31};
constexpr Vec2 kDiscardPosition{248, 34};
constexpr Vec2 kSkipPosition{215, 0};
constexpr float kPauseTextWidth = 356; ///< between the hourglass and the skip button

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
/// A cool-down with no more than this many seconds left counts as over.
constexpr int kCooldownTolerance = 4;

std::string cooldownText(std::int64_t seconds)
{
    // Both divisions round down, so the rest below a full minute is dropped: 7,290 seconds give 2
    // hours and 1 minute, and 3,659 seconds give 1 hour and 0 minutes, which takes the text with
    // hours alone.
    const auto hours = static_cast<int>(seconds / kHour);
    const auto minutes = static_cast<int>(seconds % kHour / kMinute);
    // The last minute reads as 1 rather than 0: with 45 seconds left, minutes is 0 and is raised
    // to 1.
    if (hours == 0)
        return kit::text("current_quest_cooldonw_message_min", std::max(minutes, 1));
    if (minutes == 0)
        return kit::text("current_quest_cooldonw_message_hour", hours);
    return kit::text("current_quest_cooldonw_message_hour_min", hours, minutes);
}

} // namespace

bool CurrentQuestSlot::init()
{
    pause_ = kit::group(*this);
    kit::sprite(*pause_, "ui/quest_slot_cooldown.png");
    pauseText_ = kit::label(*pause_, "", kit::plain(21, {63, 52, 23}));

    if (isStory_) {
        card_ = add<QuestCard>(kCardLayout, "stroy_quest_submit_button", [this](Vec2 button) { submitStory(button); });
        kit::sprite(*this, "ui/story_quest_icon.png", kStoryIconPosition);
    } else {
        card_ = add<QuestCard>(kCardLayout, "quest_submit_button", [this](Vec2 button) { submit(button); });
        addTimedControls();
    }
    // A new row shows the pause panel, its text still empty, until one of the setParams()
    // overloads fills it. Both card_ and pause_ must exist by now.
    showCard(false);
    return true;
}

void CurrentQuestSlot::addTimedControls()
{
    Sprite* discardButton = kit::sprite(*card_, "ui/quest_discard_button.png", kDiscardPosition);
    discardButton->setName("quest_discard_button");
    kit::onTap(*discardButton, [this] { discard(); }, {.onPressed = kit::playClick});

    Sprite* skipButton = kit::sprite(*pause_, "ui/skip_icon.png", kSkipPosition);
    skipButton->setName("quest_skip_button");
    kit::onTap(*skipButton, [this] { offerSkip(); }, {.scale = 0.85f, .greys = false, .onPressed = kit::playClick});

    // Each timed row hears the event for all slots and picks out its own. This is where the lock
    // set by submit() is released; without it the card would stay locked after the new order has
    // come in.
    addListener<events::CurrentQuestSlotQuestChangedEvent>([this](const auto& event) {
        if (event.slotIndex == slot_) {
            card_->setLocked(false);
            setParams(slot_);
        }
    });
    // The texts count in minutes, so a finer timer would change nothing but the moment the card
    // returns. This redraw is also what brings the card back when a cool-down runs out with nobody
    // touching the row.
    timers().every("updatePerMin", kMinute, [this] { setParams(slot_); });
}

void CurrentQuestSlot::setParams()
{
    if (!isStory_)
        return nolv_assert("illegal call");
    const data::StoryQuest* quest = WorldState::getInstance().getCurrentStoryQuest();
    // The id test keeps a redraw from bringing back the card of a quest that submitStory() has
    // already handed in while it is still the current one.
    if (!quest || quest->id == submittedStoryId_)
        return goToStoryEndMode();

    std::vector<records::QuestItem> items;
    for (const data::StoryQuestItem& item : quest->items)
        items.push_back({item.productId, item.count});
    card_->show(items, quest->coinReward, quest->xpReward);
    showCard(true);
}

void CurrentQuestSlot::setParams(int slot)
{
    if (isStory_)
        return nolv_assert("illegal call");
    // Set before the call to cooldownLeft() below, which reads slot_ and not the parameter.
    slot_ = slot;
    const records::CurrentQuest quest = WorldState::getInstance().getCurrentQuestSlot(slot).quest;
    card_->show(quest.items, quest.coinReward, quest.xpReward);

    // The card was filled above even if it stays hidden during a cool-down. With 4 seconds left
    // the card is shown, with 5 the pause panel and its text.
    const std::int64_t secondsLeft = cooldownLeft();
    showCard(secondsLeft <= kCooldownTolerance);
    if (pause_->isVisible())
        setCooldownLableTime(secondsLeft);
}

void CurrentQuestSlot::goToStoryEndMode()
{
    if (!isStory_)
        return nolv_assert("invalid call");
    pauseText_->setText(kit::text("last_story_quest_meessage"));
    kit::fitWidth(*pauseText_, kPauseTextWidth);
    showCard(false);
}

bool CurrentQuestSlot::isReadyToSubmit() const
{
    return card_->isReadyToSubmit();
}

void CurrentQuestSlot::showCard(bool shown)
{
    card_->setVisible(shown);
    pause_->setVisible(!shown);
}

void CurrentQuestSlot::setCooldownLableTime(std::int64_t seconds)
{
    pauseText_->setText(cooldownText(seconds));
    kit::fitWidth(*pauseText_, kPauseTextWidth);
}

std::int64_t CurrentQuestSlot::cooldownLeft() const
{
    const std::int64_t start = WorldState::getInstance().getCurrentQuestSlot(slot_).cooldownStartTime;
    // A start at 1,000 with a cool-down of 1,800 seconds gives 800 when the clock reads 2,000.
    // Past the end the result turns negative, which the callers treat as over.
    return start + data::GameData::getInstance().getCurrentQuestSlotCoolDownTime() - utils::commonutils::getTimeStamp();
}

void CurrentQuestSlot::submitStory(Vec2 button)
{
    if (MechanicCheck::getInstance().checkSubmitStoryQuest() != VALID)
        return;
    // A named local, so that it lives until the method returns and spans the submission; an
    // unnamed temporary would be gone before it.
    const kit::ResourceFlow flow{button, kit::ResourceFlow::Perks::SHOWN};
    // Noted before the submission, since that call may change which quest is current. The pointer
    // is used without a null test on the strength of the check above.
    submittedStoryId_ = WorldState::getInstance().getCurrentStoryQuest()->id;
    Gameplay::getInstance().submitStoryQuest();
    goToStoryEndMode();
}

void CurrentQuestSlot::submit(Vec2 button)
{
    if (MechanicCheck::getInstance().checkSubmitCurrentQuest(slot_) != VALID)
        return;
    const kit::ResourceFlow flow{button, kit::ResourceFlow::Perks::SHOWN};
    // Locked before the request goes out, so that an answer arriving within the call finds the
    // lock in place and can release it.
    card_->setLocked(true);
    Gameplay::getInstance().submitCurrentQuest(slot_);
}

void CurrentQuestSlot::discard()
{
    // Behind a submission, the request would throw away the next order, unseen.
    if (!card_->isLocked() && MechanicCheck::getInstance().checkDiscardCurrentQuest(slot_) == VALID)
        Gameplay::getInstance().discardCurrentQuest(slot_);
}

void CurrentQuestSlot::offerSkip()
{
    // The countdown is only redrawn once a minute.
    if (cooldownLeft() <= kCooldownTolerance)
        return setParams(slot_);

    // Captures the slot number by value instead of the row, so the skip still works if the row is
    // gone when the popup calls it.
    const auto skip = [slot = slot_](bool paidByAdvert) {
        Gameplay::getInstance().skipCurrentQuestCooldown(slot, paidByAdvert);
    };
    // The redraw does need the row, so it holds a weak reference and does nothing once the row has
    // been destroyed.
    const auto redraw = [row = WeakRef<CurrentQuestSlot>(this)] {
        if (row)
            row->setParams(row->slot_);
    };
    dispatchEvent(messages::OPEN_SKIP_POPUP{WorldState::getInstance().getCurrentQuestCooldownRainbowSkip(slot_),
                                            kit::rawText("skip_menu_title"),
                                            core::Config::getInstance().questSkipAdZone, skip, redraw,
                                            MechanicCheck::getInstance().checkSkipCurrentQuestCooldown(slot_)});
}

} // namespace verdalune::display::ui
