/*
 * Shows one mine plan and turns taps into starting or skipping it. setParams() is the one place
 * that derives state_ from the world state and redraws to match, so the actions here end by
 * calling it. While the plan runs, a countdown calls updatePerSec(), which rewrites the time and
 * the skip price and, at the end, announces the plan and returns to setParams(). onTapped() acts
 * on the state_ last derived, not on a fresh one.
 */
#include "display/ui/production/MineSlot.h"

#include "core/events/FarmStateEvents.h"
#include "core/events/ResourceEvents.h"
#include "data/GameData.h"
#include "display/ui/kit/Gauges.h"
#include "display/ui/kit/Resources.h"
#include "display/ui/kit/TopUp.h"
#include "display/ui/kit/Touches.h"
#include "gameplay/Gameplay.h"
#include "gameplay/MechanicCheck.h"
#include "gameplay/WorldState.h"
#include "utils/commonutils.h"

namespace verdalune::display::ui {
namespace {

using data::GameData;
using gameplay::Gameplay;
using gameplay::MechanicCheck;
using gameplay::WorldState;
using records::MinePlanState;

constexpr Size kSize{122, 166};
constexpr Vec2 kNamePosition{0, 57};
constexpr Vec2 kLevelPosition{0, -24};
constexpr Vec2 kOutputPosition{0, 12};
constexpr Vec2 kSkipPosition{26, -14};
constexpr float kLowerFrameY = -57;
constexpr float kLevelTextMargins = 20;
constexpr float kValueWidth = 66;
constexpr int kLockedNameOpacity = 128;

struct Output
{
    const char* picture;
    std::string name;
};

// Names the plan after its largest share. Ties go to gold first and then to stone: gold 40, stone
// 40, iron 20 gives gold, and gold 20, stone 40, iron 40 gives stone.
Output mainOutputOf(const data::MinePlan& plan)
{
    if (plan.goldShare >= std::max(plan.stoneShare, plan.ironShare))
        return {"ui/storage_menu/gold.png", kit::text("resource_name_gold")};
    if (plan.stoneShare >= plan.ironShare)
        return {"ui/storage_menu/stone.png", kit::text("resource_name_stone")};
    return {"ui/storage_menu/iron.png", kit::text("resource_name_iron")};
}

} // namespace

bool MineSlot::init()
{
    // An unknown plan makes init() fail before anything is built.
    const data::MinePlan* plan = GameData::getInstance().getMinePlan(planId_);
    if (!plan)
        return false;
    setName("mine_slot_" + std::to_string(planId_));
    // The children must exist before setParams(), which uses their pointers without a check.
    build(*plan);
    kit::cascadeLook(*this);
    setParams();

    kit::onTap(*this, [this] { onTapped(); }, {.scale = 1, .onPressed = kit::playClick});
    addListener<events::LEVEL_UP>([this] { setParams(); });
    addListener<events::GAME_LOADED>([this] { setParams(); });
    return true;
}

void MineSlot::setParams()
{
    // A refresh may arrive while a countdown runs, for example on a level up, so the old one is
    // stopped before a new one can start.
    kit::stopCountdown(*this);
    const data::MinePlan* plan = GameData::getInstance().getMinePlan(planId_);
    if (!plan)
        return;
    state_ = currentState(*plan);

    const bool isLocked = state_ == State::LOCKED;
    nameLabel_->setOpacity(isLocked ? kLockedNameOpacity : 255);
    levelLabel_->setVisible(isLocked);
    kit::setGrey(*back_, isLocked);
    kit::setGrey(*outputIcon_, isLocked);

    const bool isRunning = state_ == State::RUNNING;
    coinIcon_->setVisible(!isRunning);
    timeIcon_->setVisible(isRunning);
    skipGroup_->setVisible(isRunning);
    if (isRunning) {
        // The value label is left to updatePerSec() here; in the other states it holds the price
        // in coins.
        kit::startCountdown(*this, [this] { return updatePerSec(); });
    } else {
        valueLabel_->setText(std::to_string(plan->coinCost));
        kit::fitWidth(*valueLabel_, kValueWidth);
    }
}

void MineSlot::build(const data::MinePlan& plan)
{
    const Output output = mainOutputOf(plan);
    back_ = kit::plate(*this, "ui/mine_slot_back.png", kSize);
    nameLabel_ = kit::label(*this, output.name, kit::outlined(20), kNamePosition);
    outputIcon_ = kit::sprite(*this, output.picture, kOutputPosition);

    // Icon and price share a group, so that one setVisible() call switches both.
    skipGroup_ = kit::group(*this, kSkipPosition);
    kit::sprite(*skipGroup_, "ui/rainbw_time.png");
    skipPriceLabel_ = kit::label(*skipGroup_, "", kit::outlined(22, 3), {0, -14});

    levelLabel_ =
        kit::label(*this, kit::text("levelRequiredText", plan.requiredLevel), kit::outlined(20), kLevelPosition);
    kit::fitWidth(*levelLabel_, kSize.width - kLevelTextMargins);
    buildLowerFrame();
}

void MineSlot::buildLowerFrame()
{
    kit::sprite(*this, "ui/mine_slot_below_frame.png", {0, kLowerFrameY});
    // The two icons almost cover each other, and setParams() shows one at a time.
    coinIcon_ = kit::sprite(*this, "ui/mine_slot_coin.png", {-30, kLowerFrameY});
    timeIcon_ = kit::sprite(*this, "ui/time_icon_small.png", {-35, kLowerFrameY});
    valueLabel_ = kit::label(*this, "", kit::outlined(17), {11, kLowerFrameY});
}

MineSlot::State MineSlot::currentState(const data::MinePlan& plan) const
{
    const WorldState& world = WorldState::getInstance();
    // The level is tested first, so a plan above the player's level counts as locked whatever its
    // own state is. Below that, a plan that is ready also counts as startable, and the check in
    // start() decides what a tap does.
    if (world.getLevel() < plan.requiredLevel)
        return State::LOCKED;
    return world.getMinePlanState(planId_) == MinePlanState::RUNNING ? State::RUNNING : State::STARTABLE;
}

bool MineSlot::updatePerSec()
{
    const WorldState& world = WorldState::getInstance();
    const MinePlanState planState = world.getMinePlanState(planId_);
    if (planState == MinePlanState::RUNNING) {
        valueLabel_->setText(kit::clockText(world.getMinePlanEndTime(planId_) - utils::commonutils::getTimeStamp()));
        // The text changes with each tick, so its width is fitted again each time.
        kit::fitWidth(*valueLabel_, kValueWidth);
        skipPriceLabel_->setText(std::to_string(world.getMinePlanRainbowSkip(planId_)));
        return true;
    }
    // The output may have been collected since the last tick, which leaves nothing to announce.
    if (planState == MinePlanState::READY)
        dispatchEvent(events::MinePlanReadyEvent{planId_});
    // The plan no longer runs, so this puts the coin price back in place of the clock; false then
    // ends the countdown.
    setParams();
    return false;
}

void MineSlot::onTapped()
{
    // The first tap on a running plan arms the slot and a second one while it is armed skips. A
    // locked slot ignores taps.
    if (state_ == State::STARTABLE)
        start();
    else if (state_ == State::RUNNING && kit::isArmed(*this))
        skip(); // Only time disarms the slot.
    else if (state_ == State::RUNNING)
        kit::confirmTap(*this, kit::kNoPulse);
}

void MineSlot::start()
{
    const auto result = MechanicCheck::getInstance().checkStartMinePlan(planId_);
    if (result == gameplay::MECHANIC_CHECK_RESULT::VALID) {
        // The flow is a named local so that it lives through the call that spends the coins.
        const kit::ResourceFlow flow{kit::centreOf(*this)};
        Gameplay::getInstance().startMinePlan(planId_);
    } else if (result == gameplay::MECHANIC_CHECK_RESULT::COIN_NEEDED) {
        offerCoins();
    }
    // Runs whatever the check said, so the slot also catches up after a refusal.
    setParams();
}

void MineSlot::offerCoins()
{
    // The offer may be answered after the slot is gone, hence the weak reference and the test.
    const auto buyAndStart = [slot = WeakRef<MineSlot>(this)](const kit::TopUp& coins) {
        if (!slot)
            return;
        const kit::ResourceFlow flow{kit::centreOf(*slot)};
        // The coins are bought first, because starting the plan spends them.
        coins.buy();
        Gameplay::getInstance().startMinePlan(slot->planId_);
        slot->setParams();
    };
    // The plan is there, since init() fails without it.
    kit::offerMissingCoins(GameData::getInstance().getMinePlan(planId_)->coinCost, buyAndStart);
}

void MineSlot::skip()
{
    // When the skip is not allowed, the helper deals with the refusal and nothing is spent here.
    if (!kit::allowedOrOfferRainbow(MechanicCheck::getInstance().checkSkipMineTime(planId_)))
        return;
    const kit::ResourceFlow flow{kit::centreOf(*this)};
    Gameplay::getInstance().skipMineTime(planId_);
    setParams();
}

} // namespace verdalune::display::ui
