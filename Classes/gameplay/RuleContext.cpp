/*
 * Answers questions of price, lookup and cool-down by combining the player's world state with the
 * catalogue. Prices of upgrades come back as a `Cost`, and an empty optional means there is no
 * price, such as when no further level exists. Nothing here changes the world state.
 */
#include "gameplay/RuleContext.h"

namespace verdalune::gameplay::rules {
namespace {

std::optional<Cost> costOf(const data::StorgaSiloLevelsData* level)
{
    if (!level)
        return std::nullopt;
    // `Cost` is filled by position: coin, gold, iron, reputation, stone.
    return Cost{level->requiredCoin, level->requiredGold, level->requiredIron, level->requiredReputation,
                level->requiredStone};
}

data::TO_BUY_CORE_RESOURCE_TYPE priceRecordOf(CORE_RESOURCE_TYPE type)
{
    using Record = data::TO_BUY_CORE_RESOURCE_TYPE;
    switch (type) {
    case CORE_RESOURCE_TYPE::GOLD: return Record::GOLD;
    case CORE_RESOURCE_TYPE::IRON: return Record::IRON;
    case CORE_RESOURCE_TYPE::STONE: return Record::STONE;
    case CORE_RESOURCE_TYPE::REPUTATION: return Record::REPUTATION;
    // Every type not listed, XP and RAINBOW included, ends up with the coin record.
    default: return Record::COIN;
    }
}

} // namespace

std::optional<Cost> nextExtentionCost()
{
    // The lookup counts from one: a player with 3 unlocked extensions gets the price of the 4th.
    const auto* price = catalogue().getNthExtentionPriceData(world().getNumberOfUnlockedExtentions() + 1);
    if (!price)
        return std::nullopt;
    return Cost{price->coin, price->gold, price->iron, price->reputation, price->stone};
}

std::optional<Cost> nextStorageCost()
{
    return costOf(catalogue().getStorageLevelData(world().getStorageLevel() + 1));
}

std::optional<Cost> nextSiloCost()
{
    return costOf(catalogue().getSiloLevelData(world().getSiloLevel() + 1));
}

const data::CoreResourceRainbowPrice* bundleOf(CORE_RESOURCE_TYPE type)
{
    return catalogue().getCoreResourceRainbowPriceRecord(priceRecordOf(type));
}

std::optional<int> rainbowPriceOf(CORE_RESOURCE_TYPE type, int count, const char* caller)
{
    const data::CoreResourceRainbowPrice* bundle = bundleOf(type);
    if (!bundle)
        return std::nullopt;
    // Resources are sold in whole bundles, so a count below one bundle or between two is a
    // caller's error.
    if (bundle->quantity <= 0 || count < bundle->quantity || count % bundle->quantity != 0)
        nolv_assert("invalid count", __FILE__, caller);
    // This guards the division below against a zero quantity, should execution continue after the
    // assert.
    if (bundle->quantity <= 0 || count < 0)
        return std::nullopt;
    // Dividing first counts whole bundles: with a quantity of 10 at 3 rainbow, a count of 20 costs
    // 6.
    return count / bundle->quantity * bundle->rainbow;
}

const data::GdItem* itemOfBuilding(unsigned buildingId)
{
    const Building building = world().getBuildingData(buildingId);
    // The id alone is not enough, because a default `Building` has instance id 0 and would match a
    // lookup of 0.
    const bool exists = building.instanceId == buildingId && !building.typeId.empty();
    return exists ? catalogue().getItem(building.typeId) : nullptr;
}

const data::GdAnimal* animalOfCoop(unsigned coopId)
{
    const data::GdItem* coop = itemOfBuilding(coopId);
    const std::string animalId = coop ? catalogue().getCoopAnimalId(coop->id) : "";
    // Null covers a missing building as well as one that houses no animal.
    return animalId.empty() ? nullptr : catalogue().getAnimal(animalId);
}

const data::GdFactoryProduct* factoryProduct(const std::string& productId)
{
    return data::required(catalogue().getFactoryProduct(productId), "invalid factory product id");
}

const data::GdClanProduct* ownClanProduct()
{
    return data::findBy(catalogue().getClanProducts(), &data::GdClanProduct::provinceCode,
                        world().getClanData().province);
}

std::int64_t cooldownEndOf(const QuestSlot& slot)
{
    // Widening before the addition keeps the sum from overflowing int.
    return std::int64_t{slot.cooldownStartTime} + catalogue().getCurrentQuestSlotCoolDownTime();
}

bool isDonationCooldownOver()
{
    return now() >= world().getLastDonationRequestTime() + catalogue().getDonationCoolDownTime();
}

} // namespace verdalune::gameplay::rules
