#pragma once

#include "gameplay/ClanRecords.h"
#include "gameplay/FarmRecords.h"
#include "gameplay/MechanicCheckResult.h"

#include <cstdint>
#include <string>

namespace verdalune::gameplay {

/// The rules that allow or refuse each action. A view asks one to decide what to show, and `Gameplay` asks it again
/// before it acts. A check changes nothing. Its conditions are tested in a fixed order, because the player is told of
/// the first refusal only. The sources lie in `gameplay/checks/`.
class MechanicCheck
{
public:
    using Result = MECHANIC_CHECK_RESULT;

    static MechanicCheck& getInstance();

    // Buildings and land

    Result checkAddbuilding(const std::string& itemId, int x, int y, bool flipped) const;
    Result checkMoveBuilding(unsigned buildingId, int x, int y, bool flipped) const;
    Result checkSellBuilding(unsigned buildingId) const;
    Result checkClaimBuiltBuilding(unsigned buildingId) const;
    Result checkSkipBuildingBuildTime(unsigned buildingId) const;
    /// The price follows from how many extensions the player has, not from which one this is.
    Result checkBuyFieldExtention(int extension) const;

    // Crops and trees

    Result checkPlantCrop(const std::string& cropId, unsigned gardenId, std::int64_t time, bool withRainbow) const;
    Result checkHarvestCrop(unsigned gardenId) const;
    Result checkPickWitheredCrop(unsigned gardenId) const;
    Result checkReviveWetheredCrop(unsigned gardenId) const;
    Result checkSkipCropGrowTime(unsigned gardenId) const;
    Result checkPlantFruit(const std::string& fruitId, unsigned treeId, std::int64_t time) const;
    Result checkHarvestFruit(unsigned treeId) const;
    Result checkSkipFruitGrowTime(unsigned treeId) const;

    // Animals and factories

    Result checkAddAnimalToCoop(unsigned coopId) const;
    Result checkSellAnimal(unsigned coopId) const;
    Result checkFeedAnimal(unsigned coopId, int slot, const std::string& productId, std::int64_t time) const;
    Result checkHarvestAnimal(unsigned coopId, int slot, std::int64_t time) const;
    Result checkSkipAnimalTime(unsigned coopId, int slot) const;
    Result checkAddProcessedProdcutToQueue(const std::string& productId, unsigned factoryId) const;
    Result checkPickFactoryReadyProduct(unsigned factoryId) const;
    Result checkskipFactoryProductProcessTime(unsigned factoryId) const;
    Result checkAddSlotToFactory(unsigned factoryId) const;

    // Mine, stores and purchases with rainbow

    Result checkStartMinePlan(int planId) const;
    Result checkClaimMineOutput() const;
    Result checkSkipMineTime(int planId) const;
    Result checkUpgradeStorage() const;
    Result checkUpgradeSilo() const;
    Result checkBuySecondaryStorageSlot() const;
    Result checkSetSpecialty(const std::string& productId) const;
    Result checkBuyCoreResourceWithRainbow(CommonDataTypes::CORE_RESOURCE_TYPE type, int count) const;
    Result checkBuyCoinPackageWithRainbow(int packageId) const;
    Result checkBuyAvatarPart(int partId) const;
    Result checkSetAvatarPart(int partId) const;

    // Quests and achievements

    Result checkSubmitCurrentQuest(int slot) const;
    Result checkDiscardCurrentQuest(int slot) const;
    Result checkSkipCurrentQuestCooldown(int slot) const;
    Result checkSumbitDailyQuest() const;
    Result checkSubmitStoryQuest() const;
    Result checkClaimAchievementReward(int levelId) const;

    // Market

    /// An offer from the silo or storage comes with level -1; one from the received products is of one unit.
    Result checkPutProductToMarket(std::int64_t slotId, const std::string& productId, int count, int price, int level,
                                   bool fromSecondary) const;
    Result checkClaimMarketCoin(std::int64_t slotId) const;
    Result checkBuyMarketSlot() const;
    Result checkSkipMarketSlotCooldownTime(std::int64_t slotId) const;
    Result checkBuyMarketProduct(std::int64_t slotId) const;
    Result checkForceRefreshMarket() const;

    // Friends and clan

    Result checkAddFriend(std::int64_t playerId) const;
    Result checkRemoveFriend(std::int64_t playerId) const;
    Result checkMakeClan(const std::string& name, const std::string& description, int flagPart1, int flagPart2,
                         int flagPart3, int province, CommonDataTypes::CLAN_MEMBERSHIP_MODE mode) const;
    Result checkChageClanMemberRole(std::int64_t playerId, CommonDataTypes::CLAN_MEMBER_ROLE role) const;
    Result checkKickClanMember(std::int64_t playerId) const;
    Result checkLeaveClan() const;
    Result checkSubmitClanQuest() const;
    Result checkClaimClanFactroyProduct() const;
    Result checkClaimDonation() const;
    Result checkSkipDonation() const;

private:
    MechanicCheck() = default;
};

} // namespace verdalune::gameplay
