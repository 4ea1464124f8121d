/*
 * Carries out what the building checks allow. An operation first runs its check, then changes the
 * world, raises events and tracks the coin or rainbow flow, and tells the server if the game is
 * online. Prices and catalogue items are read before the change that could alter them. Adding,
 * selling and finishing a building early also set the factory notification anew, as each may
 * change which factories there are or when they are ready.
 */
#include "gameplay/operations/OperationFrame.h"

namespace verdalune::gameplay {

using namespace rules;
using data::GD_ITEM_TYPE;

namespace {

// Call it after the building was added or removed, so that listeners who read the counts find the
// new ones. An item of another kind raises nothing.
void announceNewCount(const data::GdItem& item)
{
    if (isFactoryOrCoop(item))
        dispatchEvent(NUMBER_OF_FACTORIES_CHANGED{});
    if (item.id == kGardenItem)
        dispatchEvent(NUMBER_OF_GARDENS_CHANGED{});
}

// The tests do not exclude each other: a prop that costs both coin and rainbow is tracked once for
// each.
void trackPurchase(const data::GdItem& item)
{
    if (isFactoryOrCoop(item))
        track("coin_sink_buy_items_factories");
    if (item.type == GD_ITEM_TYPE::TREE)
        track("coin_sink_buy_items_trees");
    if (item.type == GD_ITEM_TYPE::PROP && item.requiredCoin != 0)
        track("coin_sink_buy_items_props");
    if (item.type == GD_ITEM_TYPE::PROP && item.requiredRainbow != 0)
        track("rainbow_sink_props");
}

} // namespace

// Taken by value: the id is read again after the events raised here, whose listeners may change the caller's
// placement.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool Gameplay::addbuilding(std::string itemId, int x, int y, bool flipped, unsigned* instanceId, std::int64_t time)
{
    if (!expectValid(checks().checkAddbuilding(itemId, x, y, flipped)))
        return false;
    // The check has refused unknown ids by now, so the pointer can be dereferenced.
    const data::GdItem& item = *catalogue().getItem(itemId);
    if (item.id != itemId)
        return false;
    if (item.requiredCoin != 0)
        world().spendCoin(world().getItemCoinPrice(itemId));
    if (item.requiredRainbow != 0)
        world().spendRainbow(item.requiredRainbow);

    const unsigned id = world().getNewBuildingInstanceID();
    // Null if the caller has no use for the id. After a refusal the caller's variable is left
    // untouched.
    if (instanceId)
        *instanceId = id;
    // Decides when the XP is paid: with a build time of 0 it is added below, and with 60 it has to
    // wait for claimBuiltBuilding.
    const bool isInstant = item.buildTime == 0;
    // kNow is a marker and is replaced by the present time; any other value is stored as the start
    // of building.
    world().addBuilding({id, itemId, static_cast<int>(time == kNow ? now() : time), x, y, flipped, isInstant});
    if (isFactoryOrCoop(item))
        world().setFactorySlotCount(id, catalogue().getFactoryInitalSlots());

    announceNewCount(item);
    if (item.type == GD_ITEM_TYPE::ANIMAL)
        dispatchEvent(BUILDING_ADDED_ACHIEVMENT{});
    dispatchEvent(ItemPurchasedEvent{itemId});
    if (isInstant)
        world().AddXp(item.rewardXp);
    trackPurchase(item);
    if (online())
        server().addBuilding(itemId, id, x, y, flipped);
    notifications().setFactoryReadyNotification();
    return true;
}

bool Gameplay::moveBuilding(unsigned id, int x, int y, bool flipped)
{
    if (!expectValid(checks().checkMoveBuilding(id, x, y, flipped)))
        return false;
    // True without a move: the result says that the action was not refused, not that something
    // changed.
    if (!itemOfBuilding(id))
        return true;
    // The record is copied, changed and handed back, so the building keeps its start time and its
    // claimed flag.
    Building building = world().getBuildingData(id);
    building.posX = x;
    building.posY = y;
    building.flip = flipped;
    world().editBuilding(id, building);
    if (online())
        server().moveBuilding(id, x, y, flipped);
    return true;
}

bool Gameplay::sellBuilding(unsigned id)
{
    expectValid(checks().checkSellBuilding(id));
    // Looked up by the building's id, so it must happen before the removal; the sale price and the
    // announcement both need it.
    const data::GdItem* item = itemOfBuilding(id);
    if (!item)
        return true;
    world().addCoin(item->sellPrice);
    // The request reads the building's record, so it goes before the removal.
    if (online())
        server().sellBuilding(id);
    world().removeBuilding(id);
    announceNewCount(*item);
    track("coin_source_selling_items");
    notifications().setFactoryReadyNotification();
    return true;
}

bool Gameplay::claimBuiltBuilding(unsigned id)
{
    expectValid(checks().checkClaimBuiltBuilding(id));
    const data::GdItem* item = itemOfBuilding(id);
    if (!item)
        return true;
    // The counterpart to addbuilding, which pays this XP itself when there is no build time.
    if (item->rewardXp != 0)
        world().AddXp(item->rewardXp);
    Building building = world().getBuildingData(id);
    // The claim is kept in the record, and the event follows once the record is stored.
    building.claimed = true;
    world().editBuilding(id, building);
    dispatchEvent(BUILDING_ADDED_ACHIEVMENT{});
    if (online())
        server().claimBuiltBuilding(id);
    return true;
}

bool Gameplay::skipBuildingBuildTime(unsigned id)
{
    expectValid(checks().checkSkipBuildingBuildTime(id));
    const data::GdItem* item = itemOfBuilding(id);
    // The end of building is start plus build time, added in 64 bits because 1700000000 +
    // 500000000 would already exceed a 32-bit int. If endsAnyway holds for it, the method returns
    // before any rainbow is spent.
    if (!item || endsAnyway(std::int64_t{world().getBuildingData(id).buildStartTime} + item->buildTime))
        return true;
    // The price must be read and paid while the wait is still there; after skipBuildTime there is
    // none left to price.
    world().spendRainbow(world().getBuildTimeRainbowSkip(id));
    world().skipBuildTime(id);
    dispatchEvent(BuildTimeSkippedEvent{id});
    track("rainbow_sink_skip_factory_build_time");
    if (online())
        server().skipBuildingBuildTime(id);
    notifications().setFactoryReadyNotification();
    return true;
}

bool Gameplay::buyFieldExtention(int extension)
{
    expectValid(checks().checkBuyFieldExtention(extension));
    // The cost is that of the next extension, so it is fetched and paid before the unlocking that
    // may change which one is next.
    const std::optional<Cost> cost = nextExtentionCost();
    if (!cost)
        return true;
    pay(*cost);
    track("coin_sink_buy_extensions");
    world().unlockExtention(extension);
    if (online())
        server().buyFieldExtention(extension);
    return true;
}

} // namespace verdalune::gameplay
