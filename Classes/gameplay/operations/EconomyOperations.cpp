// The operations on the mine, the stores and the specialty.

#include "gameplay/operations/OperationFrame.h"

namespace verdalune::gameplay {

using namespace rules;

bool Gameplay::startMinePlan(int planId)
{
    expectValid(checks().checkStartMinePlan(planId));
    const data::MinePlan* plan = catalogue().getMinePlan(planId);
    if (!plan)
        return true;
    // The cost is charged when the plan starts; claiming its output later takes no coin.
    world().spendCoin(plan->coinCost);
    world().startMinePlan(planId);
    if (online())
        server().startMinePlan(planId);
    notifications().setMineNotification();
    return true;
}

// Takes the first ready plan out of the mine and reports it to the server. onCredited is handed to
// that request and is not called from here directly.
bool Gameplay::claimMineOutput(Action onCredited)
{
    // Marks that no plan was found. planId keeps this value if the world has no ready plan to
    // remove, and the method then ends without a request.
    constexpr int kNoPlan = -1;
    expectValid(checks().checkClaimMineOutput());
    int planId = kNoPlan;
    world().removeFirstReadyMinePlan(&planId);
    if (planId == kNoPlan)
        return true;
    if (online())
        server().claimMineOutput(planId, [onCredited = std::move(onCredited)] { callIfSet(onCredited); });
    notifications().setMineNotification();
    return true;
}

bool Gameplay::skipMineTime(int planId)
{
    expectValid(checks().checkSkipMineTime(planId));
    // A plan that is nearly done is not worth paying for, so nothing changes and the call still
    // counts as handled.
    if (endsAnyway(world().getMinePlanEndTime(planId)))
        return true;
    world().spendRainbow(world().getMinePlanRainbowSkip(planId));
    world().skipMineTime(planId);
    if (online())
        server().skipMineTime(planId);
    notifications().setMineNotification();
    return true;
}

bool Gameplay::upgradeStorage()
{
    expectValid(checks().checkUpgradeStorage());
    // The cost is that of the next level, so it must be read before the level is raised. It is
    // empty when there is no further level to buy.
    const std::optional<Cost> cost = nextStorageCost();
    if (!cost)
        return true;
    pay(*cost);
    world().setStorageLevel(world().getStorageLevel() + 1);
    track("coin_sink_upgrade_silo_storage");
    if (online())
        server().upgradeStorage();
    return true;
}

bool Gameplay::upgradeSilo()
{
    expectValid(checks().checkUpgradeSilo());
    const std::optional<Cost> cost = nextSiloCost();
    if (!cost)
        return true;
    pay(*cost);
    world().setSiloLevel(world().getSiloLevel() + 1);
    track("coin_sink_upgrade_silo_storage");
    if (online())
        server().upgradeSilo();
    return true;
}

bool Gameplay::buySecondaryStorageSlot()
{
    const MECHANIC_CHECK_RESULT result = checks().checkBuySecondaryStorageSlot();
    expectValid(result);
    // Of the possible refusals this one also ends the operation, since at the maximum there is no
    // further slot to price.
    if (result == MECHANIC_CHECK_RESULT::SLOT_COUNT_IS_MAX)
        return true;
    // The price belongs to the next slot, so it is read and paid before the slot is added;
    // afterwards it would be the price of the one after.
    world().spendRainbow(world().getNextReceivedProductsSlotPrice());
    world().addReceivedProductSlot();
    track("rainbow_sink_secondary_storage_slot");
    if (online())
        server().buySecondaryStorageSlot();
    return true;
}

bool Gameplay::setSpecialty(const std::string& productId)
{
    world().setSpecialty(productId);
    if (online())
        server().setSpecialty(productId);
    return true;
}

} // namespace verdalune::gameplay
