#pragma once

#include "gameplay/ClanRecords.h"
#include "gameplay/FarmRecords.h"

#include <cstdint>
#include <functional>
#include <string>

namespace verdalune::gameplay {

/// Applies the player's actions: each one checks, pays, changes the world state, raises its events, tells the server
/// when the game is online and re-arms the notification it affects. The sources lie in `gameplay/operations/`.
///
/// The caller asks `MechanicCheck` first. A refused action asserts and is applied all the same, unless what it needs
/// does not exist; the result is true unless a comment says otherwise. A skip does nothing when the wait is about to
/// end anyway, and costs nothing when an advert paid for it. A callback may be empty.
///
/// Ids are taken by value, because a listener may destroy the view that they came from while the action runs.
class Gameplay
{
public:
    using Action = std::function<void()>;
    using Answer = std::function<void(bool)>;
    using Failure = std::function<void(int reason)>;

    /// As a start time, this means now.
    static constexpr std::int64_t kNow = 0;
    /// The level of a market offer from the silo or the storage.
    static constexpr int kOwnProductLevel = -1;

    static Gameplay& getInstance();

    // Buildings and land

    /// A refusal changes nothing and gives false.
    bool addbuilding(std::string itemId, int x, int y, bool flipped, unsigned* instanceId = nullptr,
                     std::int64_t time = kNow);
    bool moveBuilding(unsigned id, int x, int y, bool flipped);
    bool sellBuilding(unsigned id);
    bool claimBuiltBuilding(unsigned id);
    bool skipBuildingBuildTime(unsigned id);
    bool buyFieldExtention(int extension);

    // Crops and trees

    /// With `withRainbow` the seed is bought on the spot, for rainbow or for an advert.
    bool plantCrop(std::string cropId, unsigned gardenId, bool useVideoAd = false, std::int64_t time = kNow,
                   bool withRainbow = false);
    bool harvestCrop(unsigned gardenId);
    /// Gives false, silently, unless the crop is withered. The answer is false if a visitor has revived the crop
    /// meanwhile; it is then back on the plot.
    bool pickWitheredCrop(unsigned gardenId, Answer onAnswer);
    /// The rainbow is spent only when the answer is true.
    bool reviveWetheredCrop(unsigned gardenId, Answer onAnswer);
    bool skipCropGrowTime(unsigned gardenId);
    /// A refusal changes nothing and gives false.
    bool plantFruit(const std::string& fruitId, unsigned treeId, std::int64_t time = kNow);
    bool harvestFruit(unsigned treeId);
    bool skipFruitGrowTime(unsigned treeId);

    // Animals and factories

    bool addAnimalToCoop(unsigned coopId, int* slot = nullptr);
    bool feedAnimal(unsigned coopId, int slot, const std::string& productId);
    bool harvestAnimal(unsigned coopId, int slot);
    /// Sells the animal in the highest slot.
    bool sellAnimal(unsigned coopId);
    bool skipAnimalTime(unsigned coopId, int slot);
    bool addProcessedProdcutToQueue(const std::string& productId, unsigned factoryId, std::int64_t time);
    bool pickFactoryReadyProduct(unsigned factoryId);
    bool skipFactoryProductProcessTime(unsigned factoryId);
    bool addSlotToFactory(unsigned factoryId);

    // Mine, stores, specialty and purchases

    bool startMinePlan(int planId);
    /// The server decides the output, so offline nothing is credited and the callback is not called.
    bool claimMineOutput(Action onCredited);
    bool skipMineTime(int planId);
    bool upgradeStorage();
    bool upgradeSilo();
    bool buySecondaryStorageSlot();
    bool setSpecialty(const std::string& productId);
    bool buyCoreResourceWithRainbow(CommonDataTypes::CORE_RESOURCE_TYPE type, int count);
    bool buyCoinPackageWithRainbow(int packageId);
    /// Grants a store purchase that the server has verified: a rainbow package or a special offer.
    bool boughtRainbowPackage(const std::string& sku);

    /// Collecting the specialty adds to its experience and wears down that of every other unlocked product.
    void productProduced(const std::string& productId, int amount);
    int productLevelFunction(float xp) const;

    // Quests, rewards and the profile

    bool submitCurrentQuest(int slot);
    bool discardCurrentQuest(int slot);
    bool skipCurrentQuestCooldown(int slot, bool useVideoAd);
    bool sumbitDailyQuest();
    bool submitStoryQuest();
    bool getDailyMission();
    bool claimDailyMission(int missionId);
    bool claimAchievementReward(int levelId);
    bool claimDailyLoginReward();
    bool claimDailyChainReward();
    bool adSeen();
    bool playerRatedGame();
    bool claimEmailVerificationReward();
    /// The first name is free. When the server refuses the name, the old one and the price are given back.
    bool setPlayerName(const std::string& name, Action onFailure);
    bool buyAvatarPart(int partId);
    bool setAvatarPart(int partId);

    // Market

    bool putProductToMarket(std::int64_t slotId, const std::string& productId, int count, int price, int level,
                            bool fromReceived);
    bool buyMarketSlot(std::int64_t* slotId = nullptr);
    bool skipMarketSlotCooldownTime(std::int64_t slotId);
    bool claimMarketCoin(std::int64_t slotId);
    /// Nothing changes before the server has agreed.
    bool buyMarketProduct(std::int64_t slotId, Action onSuccess, Action onFailure);
    bool forceRefreshMarket(bool useVideoAd);

    // Friends and clan membership

    bool addFriend(std::int64_t playerId, Action onAdded);
    bool removeFriend(std::int64_t playerId);
    /// The answer is false when the plot has been cleared meanwhile.
    bool reviveOtherPlayerFarm(std::int64_t playerId, int gardenId, Answer onAnswer);
    bool makeClan(const std::string& name, std::string description, int flagPart1, int flagPart2, int flagPart3,
                  int province, CommonDataTypes::CLAN_MEMBERSHIP_MODE mode);
    bool editClan(std::int64_t clanId, std::string description, int flagPart1, int flagPart2, int flagPart3,
                  CommonDataTypes::CLAN_MEMBERSHIP_MODE mode);
    /// A public clan is joined at once; any other becomes the requested clan.
    bool sendClanMembershipRequest(int clanId, std::string clanName, CommonDataTypes::CLAN_MEMBERSHIP_MODE mode,
                                   Action onSuccess, Failure onFailure);
    bool confirmClanRequest(int applicantId, bool accept, Action onSuccess, Failure onFailure);
    bool clanRequestAccepted();
    /// Always gives false.
    bool clanRequestRejected();
    bool chageClanMemberRole(std::int64_t playerId, CommonDataTypes::CLAN_MEMBER_ROLE role);
    bool kickClanMember(std::int64_t playerId);
    bool leaveClan();

    // Clan quest, clan factory and donations

    bool startClanQuest();
    bool submitClanQuest();
    bool claimClanQuestEgg();
    bool claimClanFactroyProduct();
    bool sendDonationRequest(const std::string& message);
    bool donateProduct(std::string productId, int level, bool fromReceived, int receiverId);
    bool handleDonation(int slotId, const std::string& productId, int level, bool accept);
    bool skipDonationCoolDownTime(bool useVideoAd);

private:
    Gameplay() = default;
};

} // namespace verdalune::gameplay
