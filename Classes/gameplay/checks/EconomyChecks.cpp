// The checks of the mine, the stores and what is bought with rainbow.

#include "gameplay/checks/Conditions.h"

namespace verdalune::gameplay {

using namespace rules;
using enum MECHANIC_CHECK_RESULT;

Result MechanicCheck::checkStartMinePlan(int planId) const
{
    // An unknown plan is answered like one whose level is not reached yet.
    const data::MinePlan* plan = catalogue().getMinePlan(planId);
    if (!plan || !hasLevel(plan->requiredLevel))
        return LEVEL_NEEDED;
    // Asked before the coin, so a plan that is running or waiting to be claimed is refused for its
    // state even when the player could not pay.
    if (world().getMinePlanState(planId) != MinePlanState::NOT_RUNNING)
        return INVALID_MINE_STATE;
    return validIf(hasCoin(plan->coinCost), COIN_NEEDED);
}

Result MechanicCheck::checkClaimMineOutput() const
{
    // This asks about the mine as a whole, so no plan is named.
    return validIf(world().doesMineHaveReadyOutput(), INVALID_MINE_STATE);
}

Result MechanicCheck::checkSkipMineTime(int planId) const
{
    // The price of a skip is asked for only once the plan is known to be running.
    if (world().getMinePlanState(planId) != MinePlanState::RUNNING)
        return INVALID_MINE_STATE;
    return payableInRainbow(world().getMinePlanRainbowSkip(planId));
}

Result MechanicCheck::checkUpgradeStorage() const
{
    // Tested ahead of the cost, so that a storage at its top level gets its own reason and not a
    // lack of resources.
    if (world().getStorageLevel() == catalogue().getStorageMaxLevel())
        return STORAGE_IS_MAX_LEVEL;
    return payable(nextStorageCost());
}

Result MechanicCheck::checkUpgradeSilo() const
{
    if (world().getSiloLevel() == catalogue().getSiloMaxLevel())
        return SILO_IS_MAX_LEVEL;
    return payable(nextSiloCost());
}

Result MechanicCheck::checkBuySecondaryStorageSlot() const
{
    // At or above the limit is refused: with a limit of 10, a capacity of 9 can still grow and 10
    // cannot.
    if (world().getReceivedProducsCapacity() >= catalogue().getReceivedProductsMaxSlotCount())
        return SLOT_COUNT_IS_MAX;
    return payableInRainbow(world().getNextReceivedProductsSlotPrice());
}

Result MechanicCheck::checkSetSpecialty(const std::string&) const
{
    return VALID;
}

Result MechanicCheck::checkBuyCoreResourceWithRainbow(CORE_RESOURCE_TYPE type, int count) const
{
    const std::optional<int> price = rainbowPriceOf(type, count);
    // Where there is no price for this type and count, the purchase is refused as if rainbow were
    // short.
    return price ? payableInRainbow(*price) : RAINBOW_NEEDED;
}

Result MechanicCheck::checkBuyCoinPackageWithRainbow(int packageId) const
{
    const auto* package = data::required(
        data::findBy(catalogue().getCoinPackagesWithRainbow(), &data::CoinPackageWithRainbow::id, packageId),
        "coin package not found");
    return package ? payableInRainbow(package->rainbowPrice) : VALID;
}

Result MechanicCheck::checkBuyAvatarPart(int partId) const
{
    // An unknown part is reported as not unlocked, the same answer that checkSetAvatarPart gives
    // for a part the player does not have.
    const data::AvatarPart* part = catalogue().getAvatarPart(partId);
    if (!part)
        return AVATAR_PART_IS_NOT_UNLOCKED;
    if (part->obtainKind != data::AvatarObtainKind::RAINBOW)
        nolv_assert("invalid avatar type");
    // Comes before the price, so a player who already has the part hears that, however little
    // rainbow is left.
    if (world().isAvatarPartUnlocked(partId))
        return AVATAR_PART_ALREADY_BOUGHT;
    return payableInRainbow(part->price);
}

Result MechanicCheck::checkSetAvatarPart(int partId) const
{
    // Wearing a part costs nothing; having it unlocked is the one condition.
    return validIf(world().isAvatarPartUnlocked(partId), AVATAR_PART_IS_NOT_UNLOCKED);
}

} // namespace verdalune::gameplay
