// The steps that play in a menu or start from one.

#include "core/events/GroundEvents.h"
#include "core/events/MenuMessages.h"
#include "core/events/ResourceEvents.h"
#include "core/events/ShopEvents.h"
#include "display/Ground.h"
#include "display/GroundBuilding.h"
#include "display/events/DragEvents.h"
#include "display/ui/kit/Touches.h"
#include "display/ui/tutorial/TutorialHint.h"
#include "gameplay/WorldState.h"
#include "gameplay/tutorial/StepContext.h"
#include "gameplay/tutorial/StepKinds.h"
#include "utils/commonutils.h"

namespace verdalune::gameplay::tutorial {

using namespace display;
using utils::commonutils::getTimeStamp;

namespace {

constexpr float kMenuGrowingSeconds = 0.4f;
constexpr float kConfirmSeconds = 2;
/// A lesson cannot be dismissed until more whole seconds than this have passed.
constexpr int kLeastLessonSeconds = 2;
constexpr float kShopOpeningSeconds = 0.5f;
/// A drop that buys has ended its step within this time.
constexpr float kDropSeconds = 0.1f;
constexpr Vec2 kShopPanel{480, 490};
/// On the right of the picture to drag, below the count, which it would hide.
constexpr Vec2 kShopArrow{240, 300};

constexpr const char* kWheatIcon = "crop_menu_wheat_icon";
constexpr const char* kSickle = "crop_harvest_menu_hand";
constexpr const char* kWand = "crop_harvest_menu_wand";
constexpr const char* kShopButton = "shop_menu_button";

/// Menus rebuild their parts, so the node is looked up for each touch.
bool isOn(const StepContext& step, const char* nodeName, Vec2 point)
{
    const Node* node = step.getNodeByName(nodeName);
    return node && ui::kit::hits(*node, point);
}

bool isShown(const StepContext& step, const char* nodeName)
{
    const Node* node = step.getNodeByName(nodeName);
    return node && node->isShown();
}

/// Swallows every touch but those on a node, which are announced and passed on.
void allowOnly(
    StepContext& step, const char* nodeName, const std::function<void()>& onTouched = [] {})
{
    step.slots.touchBegan = [&step, nodeName, onTouched](const Touch& touch) {
        if (!isOn(step, nodeName, touch.location()))
            return true;
        onTouched();
        return false;
    };
}

/// Swallows every touch but those on the harvest tool and, over a withered garden, the revive wand beside it.
void allowOnlyHarvestTools(StepContext& step, const std::function<void()>& onTouched)
{
    step.slots.touchBegan = [&step, onTouched](const Touch& touch) {
        if (!isOn(step, kSickle, touch.location()) && !isOn(step, kWand, touch.location()))
            return true;
        onTouched();
        return false;
    };
}

/// The target's menu may still be growing from nothing, so the hint keeps up with it for a moment.
void pointAt(StepContext& step, const Node& target, MenuStep::Side side)
{
    const auto place = [&hint = step.hint(), node = WeakRef<const Node>(&target), side](float) {
        const Rect box = node ? node->cascadeBox() : Rect();
        if (!box.isEmpty())
            side == MenuStep::Side::ABOVE ? hint.showAbove(box) : hint.showAboveRight(box);
    };
    place(0);
    step.props().add<Node>()->runAction(act::tween(kMenuGrowingSeconds, 0, 1, place));
}

/// A menu's request to tap a rainbow button again rises from the button through the arrow, which makes way for it.
void giveWayToConfirmation(StepContext& step, const char* nodeName)
{
    step.hint().giveWayTo([&step, nodeName]() -> const Node* {
        for (const Node* menu = step.getNodeByName(nodeName); menu; menu = menu->parent()) {
            if (const Node* request = menu->findByName("floating_text"))
                return request;
        }
        return nullptr;
    });
}

std::size_t sownGardens()
{
    return WorldState::getInstance().getProcessingResources().size();
}

bool isOverWitheredGarden(const StepContext& step, const Touch& touch)
{
    const GroundBuilding* garden = step.ground().getTouchedBuilding(touch);
    return garden && garden->isItem(records::kGardenItem) &&
           WorldState::getInstance().getGardenState(garden->instanceId, getTimeStamp()) ==
               CommonDataTypes::GardenState::WITHERED;
}

void awaitShopButton(StepContext& step)
{
    step.hint().setVisible(true);
    allowOnly(step, kShopButton, [&step] {
        // A second tap would land on the shop as it slides in.
        step.slots = {};
        step.hint().setVisible(false);
        step.inStepDelayCall([&step] { awaitShopButton(step); }, kShopOpeningSeconds);
    });
}

/// Succeeds when the rainbow goes down. Rainbow bought meanwhile, at the offer that a player without enough gets, also
/// changes the count, but pays for nothing.
void succeedOnSpentRainbow(StepContext& step)
{
    step.on<events::RAINBOW_CHANGED>([&step, last = WorldState::getInstance().getRainbow()]() mutable {
        const unsigned now = WorldState::getInstance().getRainbow();
        if (now < last)
            return step.succeed();
        last = now;
    });
}

} // namespace

void MenuStep::operator()(StepContext& step) const
{
    if (wait.endsStep(step))
        return;
    const Node* target = step.getNodeByName(nodeName);
    if (!target)
        return step.fail();
    // A menu that has closed is opened again from its building; a confirmation starts over at the first press.
    if (opener && !target->isShown())
        return until == Until::CONFIRMED ? step.retry() : (*opener)(step);
    step.say(textKey);
    pointAt(step, *target, side);
    giveWayToConfirmation(step, nodeName);

    allowOnly(step, nodeName);
    switch (until) {
    case Until::TOUCHED: allowOnly(step, nodeName, [&step] { step.succeed(); }); break;
    case Until::READ:
        step.slots.touchBegan = [&step](const Touch&) {
            dispatchEvent(messages::CLOSE_QUEST_MENU{});
            step.succeed();
            return true;
        };
        break;
    case Until::CONFIRMED: step.inStepDelayCall([&step] { step.retry(); }, kConfirmSeconds); [[fallthrough]];
    case Until::PAID: succeedOnSpentRainbow(step); break;
    case Until::QUEST_SUBMITTED: step.succeedOn<events::XP_CHANGED>(); break;
    case Until::QUEST_SUBMITTED_OR_TOLD:
        step.succeedOn<events::XP_CHANGED>();
        step.succeedOn<events::STORY_DIALOGS_FINISHED>();
        break;
    case Until::STOCK_CHANGED: step.succeedOn<events::ProductCountChangedEvent>(); break;
    }
    // An offer of the rainbow that a skip lacks closes the menu; once it has been answered, the step shows the way
    // back.
    if (opener) {
        step.when([&step, nodeName = nodeName] { return !step.isQuestionOpen() && !isShown(step, nodeName); },
                  [&step] { step.again(); });
    }
}

void StoryStep::operator()(StepContext& step) const
{
    // The dialogue and the level-up before it take the touches.
    step.slots.touchBegan = [](const Touch&) { return false; };
    step.succeedOn<events::STORY_DIALOGS_FINISHED>();
}

void LessonStep::operator()(StepContext& step) const
{
    auto* lesson = step.props().add<ui::TutorialLesson>(subject);
    step.when([shownAt = getTimeStamp()] { return getTimeStamp() - shownAt > kLeastLessonSeconds; },
              [lesson] { lesson->enableButton(); });
    step.slots.touchBegan = [&step, lesson](const Touch& touch) {
        if (lesson->isOnEnabledButton(touch.location()))
            step.succeed();
        return true;
    };
}

void SowStep::operator()(StepContext& step) const
{
    if (!step.getNodeByName(kWheatIcon))
        return step.fail();
    allowOnly(step, kWheatIcon);
    const auto isDone = [*this] { return sownGardens() >= gardens; };
    step.slots.selectedCropMoved = isDone;
    step.slots.touchEnded = [&step, isDone, sownBefore = sownGardens()](const Touch&) {
        if (isDone())
            step.succeed();
        else if (sownGardens() > sownBefore)
            step.retry();
    };
}

void ReapStep::operator()(StepContext& step) const
{
    if (!step.getNodeByName(kSickle))
        return step.fail();
    step.ground().favourTouchesOn(records::kGardenItem);

    // The menu goes away after any movement of the sickle, though it only reports those after the first.
    const auto isHeld = std::make_shared<bool>(false);
    const auto hasMoved = std::make_shared<bool>(false);
    // Wheat left too long withers. Clearing it would leave nothing to reap and nothing to sow again, so the sickle
    // passes it by and the wand revives it; after a revival the step goes back to its garden, ripe now.
    allowOnlyHarvestTools(step, [isHeld] { *isHeld = true; });
    step.slots.harvestHandMoved = [&step, hasMoved](const Touch& touch) {
        *hasMoved = true;
        return sownGardens() == 0 || isOverWitheredGarden(step, touch);
    };
    step.slots.touchEnded = [&step, isHeld, hasMoved](const Touch& touch) {
        if (sownGardens() == 0)
            step.succeed();
        else if (*hasMoved || (std::exchange(*isHeld, false) && touch.travel() > 0))
            step.retry();
    };
}

void OpenShopStep::operator()(StepContext& step) const
{
    if (first == First::CLOSE_QUEST_MENU)
        dispatchEvent(messages::CLOSE_QUEST_MENU{});
    dispatchEvent(messages::ScrollShopMenuForItem{itemKey, tab == Tab::SWITCH});
    const Node* button = step.getNodeByName(kShopButton);
    if (!button)
        return step.fail();
    step.say(textKey).showAboveRight(button->cascadeBox());
    awaitShopButton(step);
    step.succeedOn<events::SHOP_MENU_OPENED>();
}

void BuyStep::operator()(StepContext& step) const
{
    const Node* tile = step.getNodeByName(tileName);
    if (!tile || tile->children().empty())
        return step.fail();
    const WeakRef<Node> outline = tile->children().front().get();
    const auto scrollToItem = [*this] { dispatchEvent(messages::ScrollShopMenuForItem{itemKey, false}); };
    const auto hasLeftShop = std::make_shared<bool>(false);

    step.slots.touchBegan = [&step, outline, scrollToItem, scroll = scroll](const Touch& touch) {
        if (!outline || !ui::kit::hits(*outline, touch.location()))
            return true;
        if (scroll == Scroll::ALSO_AT_TOUCH)
            scrollToItem();
        step.hint().setVisible(false);
        return false;
    };
    step.slots.buildingSelectedToPlace = [*this, hasLeftShop](const events::BuildingSelectedToPlaceEvent& item) {
        *hasLeftShop = true;
        return item.itemKey != itemKey;
    };
    // The list and the farm hear of the lifted finger after the tutorial does.
    step.slots.touchEnded = [&step, scrollToItem, hasLeftShop](const Touch&) {
        if (*hasLeftShop)
            step.inStepDelayCall([&step] { step.retry(); }, kDropSeconds);
        else
            step.hint().setVisible(true);
        step.inStepDelayCall(scrollToItem, 0);
    };
    step.on<events::COIN_CHANGED>([&step, scrollToItem] {
        scrollToItem();
        dispatchEvent(events::SHOP_MENU_CLOSE_REQUESTED{});
        step.succeed();
    });
    step.say(textKey).showAt(kShopPanel, kShopArrow);
}

} // namespace verdalune::gameplay::tutorial
