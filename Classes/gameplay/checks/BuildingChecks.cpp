/*
 * Answers whether a building action is allowed, and changes nothing in doing so. Each check reads
 * the world and the catalogue and returns VALID or the first refusal it meets, so the order of the
 * tests decides which reason is given when several apply.
 */
#include "gameplay/checks/Conditions.h"

namespace verdalune::gameplay {

using namespace rules;
using enum MECHANIC_CHECK_RESULT;

MechanicCheck& MechanicCheck::getInstance()
{
    static MechanicCheck instance;
    return instance;
}

Result MechanicCheck::checkAddbuilding(const std::string& itemId, int x, int y, bool flipped) const
{
    const data::GdItem* item = catalogue().getItem(itemId);
    // An unknown item gets the same answer as one above the player's level, and the lines below
    // can rely on the item being there.
    if (!item)
        return LEVEL_NEEDED;
    if (item->requiredCoin != 0 && !hasCoin(world().getItemCoinPrice(itemId)))
        return COIN_NEEDED;
    if (!hasRainbow(item->requiredRainbow))
        return RAINBOW_NEEDED;
    if (!hasLevel(item->requiredLevel))
        return LEVEL_NEEDED;

    const int level = world().getLevel();
    // Factories and coops count against one shared cap. With a cap of 3, a player who has 2 may
    // add one more and a player who has 3 is refused.
    if (isFactoryOrCoop(*item) && world().getNumberOfFactories() >= catalogue().getFacoryCapForLevel(level))
        return FACTORY_CAP_REACHED;
    if (itemId == kGardenItem && world().getNumberOfGardens() >= catalogue().getGardenCapForLevel(level))
        return GARDEN_CAP_REACHED;

    // A copy, because a flipped item swaps its sides: 2 by 3 becomes 3 by 2, while the catalogue's
    // size must stay as it is.
    engine::Size footprint = item->descriptor.gridSize;
    if (flipped)
        std::swap(footprint.width, footprint.height);
    return validIf(world().isPositionFree({engine::Vec2(x, y), footprint}, kNoBuilding), PLACE_OCCUPIED);
}

Result MechanicCheck::checkMoveBuilding(unsigned, int, int, bool) const
{
    return VALID;
}

Result MechanicCheck::checkSellBuilding(unsigned buildingId) const
{
    const data::GdItem* item = itemOfBuilding(buildingId);
    if (!item || !item->sellable)
        return BUILDING_NOT_SELLABLE;
    const BUILDING_STATE state = world().getBuildingState(buildingId);
    return validIf(state == BUILDING_STATE::IDLE || state == BUILDING_STATE::WORKING, INVALID_BUILDING_STATE);
}

Result MechanicCheck::checkClaimBuiltBuilding(unsigned buildingId) const
{
    return validIf(world().getBuildingState(buildingId) == BUILDING_STATE::UNCLAIMED, INVALID_BUILDING_STATE);
}

Result MechanicCheck::checkSkipBuildingBuildTime(unsigned buildingId) const
{
    if (world().getBuildingState(buildingId) != BUILDING_STATE::UNDER_CONSTRUCTION)
        return INVALID_BUILDING_STATE;
    return payableInRainbow(world().getBuildTimeRainbowSkip(buildingId));
}

Result MechanicCheck::checkBuyFieldExtention(int) const
{
    // The argument plays no part: the price is that of the next extension in line.
    return payable(nextExtentionCost());
}

} // namespace verdalune::gameplay
