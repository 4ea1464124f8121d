#pragma once

#include "core/events/EventListener.h"
#include "gameplay/AbstractAchievementParamsStore.h"
#include "gameplay/CommonDataTypes.h"
#include "gameplay/WorldStateData.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
struct Rect;
}

namespace verdalune::data {
enum class GD_PERK_TYPE;
struct GdDailyMissionLevel;
struct SpecialOfferPackage;
struct StoryQuest;
} // namespace verdalune::data

namespace verdalune::core::events::gameplay_events {
struct DailyQuestRewardReceived;
struct GAME_INITIALIZED;
struct GiftCodeRewardReceivedEvent;
struct MineRewardRecieved;
struct ProductCountChangedEvent;
} // namespace verdalune::core::events::gameplay_events

namespace verdalune::gameplay {

using namespace CommonDataTypes;

/// The one local model of the player's farm. Every view reads it, and every change goes through a mutator, which
/// changes the value and then raises its event. Mutators never refuse: `MechanicCheck` does that beforehand. Asking
/// for something that does not exist asserts and gives an empty record or 0.
///
/// Listeners call back into the model, so hold no reference into one of its lists across a mutation. The catalogue
/// must be loaded before the first `getInstance()`. The sources lie in `gameplay/state/`, split by topic.
class WorldState : private core::events::EventListener, public AbstractAchievementParamsStore
{
public:
    static WorldState& getInstance();

    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

    // Loading and saving

    /// Goes back to a new, empty farm.
    void reset();
    /// Logs in and reads the answer. `onLoaded` is not called when that fails; `LOGIN_FAILED` is raised instead.
    void loadFromServer(std::function<void()> onLoaded);
    /// An unusable answer goes to the network log, raises `LOGIN_FAILED`, changes nothing and gives false.
    bool loadServerLoginJson(const std::string& answer);
    /// The text of the offline farm file.
    std::string getJson(bool pretty) const;
    /// Reads a farm file and raises `GAME_LOADED`. An unusable text asserts, changes nothing and gives false.
    bool loadJson(const std::string& text);

    // Core resources and level. Spending stops at 0.

    const unsigned& getXp() const { return data_.xp; }
    const unsigned& getCoin() const { return data_.coin; }
    const unsigned& getRainbow() const { return data_.rainbow; }
    const unsigned& getGold() const { return data_.gold; }
    const unsigned& getIron() const { return data_.iron; }
    const unsigned& getStone() const { return data_.stone; }
    const unsigned& getReputation() const { return data_.reputation; }
    void addCoin(unsigned amount);
    void spendCoin(unsigned amount);
    void addRainbow(unsigned amount);
    void spendRainbow(unsigned amount);
    void addGold(unsigned amount);
    void spendGold(unsigned amount);
    void addIron(unsigned amount);
    void spendIron(unsigned amount);
    void addStone(unsigned amount);
    void spendStone(unsigned amount);
    void addReputation(unsigned amount);
    void spendReputation(unsigned amount);
    /// Adds to the resource that `type` names; an unknown type changes nothing.
    void addGift(DAILY_QUEST_GIFT_TYPE type, int amount);
    void AddXp(int amount);
    int getLevel() const;
    PlayerCoreResourcesRecord getCurrentCoreResourcesState() const;
    /// Corrects the local values by a difference of client minus server.
    void applyClientServerCoreResourceDiff(PlayerCoreResourcesRecord diff);

    const std::string& getPlayerName() const { return data_.playerName; }
    void setPlayerName(std::string name);
    const std::string& getSpecialty() const { return data_.specialty; }
    void setSpecialty(const std::string& productId);

    // Buildings and land

    unsigned getNewBuildingInstanceID();
    void addBuilding(Building building);
    /// Takes over the position, flip, build start and claim of `edited`.
    void editBuilding(unsigned id, const Building& edited);
    void removeBuilding(unsigned id);
    Building getBuildingData(unsigned id) const;
    std::vector<unsigned> getAllBuildingIds() const;
    /// `area` is in grid cells. Pass a building's own id when moving it and `kNoBuilding` when placing a new one.
    bool isPositionFree(const engine::Rect& area, unsigned ignoredId) const;
    /// Coops count as factories.
    int getNumberOfFactories() const;
    int getNumberOfGardens() const;
    int getNumberOfDecorations() const;
    int getNumberOfTrees() const;
    /// The rainbow price of an item that has one, otherwise its coin price.
    int getItemPrice(const std::string& itemId) const;
    /// The coin price of one more of that item.
    int getItemCoinPrice(const std::string& itemId) const;
    int getBuildTimeRainbowSkip(unsigned id) const;
    void skipBuildTime(unsigned id);
    BUILDING_STATE getBuildingState(unsigned id) const;
    /// Called once a second: raises `BuildingStateChangedEvent` for each factory or mine whose state changed.
    void checkForbuildingStateChangeEvent() const;

    void unlockExtention(int id);
    bool isExtentionUnlocked(int id) const;
    int getNumberOfUnlockedExtentions() const;

    // Garden plots and trees

    const std::vector<ProcessingResource>& getProcessingResources() const { return data_.processingResources; }
    void addProcessingResource(ProcessingResource resource);
    void removeProcessingResource(std::string typeId, unsigned buildingId);
    void removeProcessingResources(unsigned buildingId);
    GardenState getGardenState(unsigned id, std::int64_t time) const;
    int getGardenEndTime(unsigned id) const;
    std::string getGardenCurrentCrop(unsigned id) const;
    TreeState getTreeState(unsigned id, std::int64_t time) const;
    /// Adopts the server's planting time, but only while the crop is growing.
    void setGarndeStartTime(unsigned id, std::int64_t time);
    void reviveCrop(unsigned id);
    void skipCropGrowTime(unsigned id);
    void skipFruitGrowTime(unsigned id);
    int getCropRainbowSkip(unsigned id) const;
    int getFruitRainbowSkip(unsigned id) const;
    int getGardenOrTreeOutcomeXp(unsigned id) const;

    // Animals

    void addAnimal(const WsAnimal& animal);
    /// Removes the animal in the coop's highest slot.
    void removeAnimal(unsigned coopId);
    int getNumberOfAnimals() const;
    int getAnimalPrice(const std::string& animalId) const;
    std::vector<WsAnimal> getCoopAnimals(unsigned coopId) const;
    std::vector<WsAnimal> getAllAnimals() const { return data_.animals; }
    void setAnimalState(unsigned coopId, int slot, ANIMAL_STATE state, std::string product, std::int64_t time,
                        int outcomeXp);
    /// A working animal whose time is over is recorded as ready.
    ANIMAL_STATE getAnimalSate(unsigned coopId, int slot, std::int64_t time) const;
    int getAnimalStartTime(unsigned coopId, int slot) const;
    int getAnimalOutcomeXp(unsigned coopId, int slot) const;
    std::string getAnimalTargetProduct(unsigned coopId, int slot) const;
    int getAnimalRainbowSkip(unsigned coopId, int slot) const;
    void skipAnimalTime(unsigned coopId, int slot);

    // Factories

    const std::vector<FactoryProduct>& getAllFactroyProducts() const { return data_.factoryProducts; }
    void addFactoryProduct(FactoryProduct order);
    /// Brings the factory up to date, raising `FactoryProdcutReadyEvent` for each order that was completed, and
    /// gives its orders from the oldest to the newest.
    std::vector<FactoryProduct> getFactoryResources(unsigned factoryId) const;
    /// Removes the ready order that was completed first.
    void removeFirstReadyFactoryProduct(unsigned factoryId);
    void skipFactoryProductProcessTime(unsigned factoryId);
    int getFactoryProductRainbowSkip(unsigned factoryId) const;
    int getFactroySlotCount(unsigned factoryId) const;
    void setFactorySlotCount(unsigned factoryId, int count);
    int getFactoryFreeSlotCount(unsigned factoryId) const;
    int getFactoryAddSlotRainbow(unsigned factoryId) const;

    // Mine

    void startMinePlan(int planId);
    MinePlanState getMinePlanState(int planId) const;
    int getMinePlanEndTime(int planId) const;
    bool doesMineHaveReadyOutput() const;
    /// Removes the run that ends first and writes its plan id. Without a run it asserts and writes nothing.
    void removeFirstReadyMinePlan(int* planId);
    int getMinePlanRainbowSkip(int planId) const;
    void skipMineTime(int planId);

    // Products, silo and storage

    const std::vector<Resource>& getResources() const { return data_.resources; }
    void addResource(const std::string& productId, int count);
    int getResourceCount(const std::string& productId, PRODUCT_COUNTING_METHOD method) const;
    /// Takes the products out of both stores, the highest level first, and tells where they came from.
    ConsumedProductsRecord removeHigherLevelProducts(const std::vector<Resource>& requirements);
    int getLevelAvg(const ConsumedProductsRecord& consumed) const;
    /// Views call this before and after an action to animate the products that flowed in or out.
    playerProductsChangeRecord getProductsChangeRecordAndResetIt();
    int getSiloFilledSpace() const;
    int getStorageFilledSpace() const;
    int getSiloFreeSpace() const;
    int getStorageFreeSpace() const;
    int getSiloLevel() const { return data_.siloLevel; }
    int getStorageLevel() const { return data_.storageLevel; }
    void setSiloLevel(int level);
    void setStorageLevel(int level);

    float getProductXp(const std::string& productId) const;
    void setProductXp(const std::string& productId, float xp);
    int getProductLevel(const std::string& productId) const;
    float getProductLevelProgress(const std::string& productId) const;
    std::vector<std::string> getUnlockedProducts() const;
    bool isNextUnlockedCrop(const std::string& cropId) const;
    bool isNextUnlockedProdcut(const std::string& productId) const;

    // Products received from other players

    const std::vector<ReceivedProduct>& getReceivedProducts() const { return data_.receivedProducts; }
    int getReceivedProducsCapacity() const { return data_.receivedProductsCapacity; }
    int getReceivedProducsFreeSpace() const;
    int getNextReceivedProductsSlotPrice() const;
    void addReceivedProductSlot();
    void addProductToReceivedProducts(const std::string& productId, int level, int count);
    void removeProductForDonation(const std::string& productId, bool fromReceived, int level);
    void removeProductForMarket(const std::string& productId, int count, bool fromReceived, int level);

    // Quests

    int getCurrentQuestSlotCount() const;
    const std::vector<QuestSlot>& getCurrentQuests() const { return data_.questSlots; }
    QuestSlot getCurrentQuestSlot(int slot) const;
    void SetCurrentQuestSlot(int slot, QuestSlot content);
    void renewCurrentQuestSlot(int slot, bool startCooldown);
    void skipQuestCooldownTime(int slot);
    int getCurrentQuestCooldownRainbowSkip(int slot) const;
    CurrentQuest generateCurrentQuest(int xpBudget) const;
    bool isQuestFulfilled(const CurrentQuest& quest) const;
    bool isQuestFulfilled(const data::StoryQuest& quest) const;
    bool isQuestFulfilled(const DailyQuest& quest) const;
    /// Null offline and once the story has ended.
    const data::StoryQuest* getCurrentStoryQuest() const;
    void setCurrentStoryQuestById(int id);
    const DailyQuest& getCurrentDailyQuest() const { return data_.dailyQuest; }
    void setDailyQuest(DailyQuest quest);
    void updateDailyQuestFromServer();

    // Achievements, avatar, daily rewards and account flags

    int getAchievementParamCurrentValue(data::ACHIEVEMENT_TYPE type) const;
    void setAchievementParamValue(data::ACHIEVEMENT_TYPE type, int value) override;
    void addAchievementToUnlockedList(int levelId);
    bool isAchievemneClaimed(int levelId) const;
    /// For each achievement, its first level that is not claimed, or its last.
    std::vector<int> getCurrentAchievementsIds() const;

    void unlockAvatarPart(int partId);
    bool isAvatarPartUnlocked(int partId) const;
    void setAvatarPart(int partId);
    Avatar getPlayerAvatar() const { return data_.account.avatar; }

    int getDailyLoginDay() const { return data_.account.dailyLoginDay; }
    bool isDailyLoginRewardAvailable() const { return data_.account.dailyLoginRewardAvailable; }
    int getDailyChainLastClaimed() const { return data_.account.dailyChainLastClaimed; }
    int getDailyChainDay() const { return data_.account.dailyChainDay; }

    dailyMission getOwnDailyMission() const { return data_.missions; }
    void setNewDailyMission(dailyMission missions);
    dailyMissionEntry dailyMissionAccompleshed(int missionId);
    dailyMissionEntry dailyMissionClaimed(int missionId);
    bool isDailyMissionClaimed(int missionId) const;
    /// The level the player works on, or the last one once all are claimed.
    data::GdDailyMissionLevel findDailyMissionLevel(int missionId) const;

    const data::SpecialOfferPackage* getCurrentSpecialOfferPackage() const;
    int getSpecialOfferPackageEndTime() const { return data_.account.specialOfferEndTime; }

    bool canPlayerSeeAd() const { return data_.account.canSeeAds; }
    void setCanViewAd(bool can) { data_.account.canSeeAds = can; }
    bool didRated() const { return data_.account.hasRated; }
    void setDidRated(bool rated) { data_.account.hasRated = rated; }
    bool isEmailVerfied() const { return data_.account.emailVerified; }
    /// Whether the advert being watched pays for a skip rather than for a gift.
    bool getSkipMode() const { return data_.account.skipMode; }
    void setSkipMode(bool skipMode) { data_.account.skipMode = skipMode; }

    // Market

    const std::vector<OwnMarketSlot>& getOwnMakretSlots() const { return data_.ownMarketSlots; }
    const OwnMarketSlot& getMarketSlot(std::int64_t slotId) const;
    /// Null, after an assertion, for an unknown id.
    OwnMarketSlot* getMarketSlotForModifaction(std::int64_t slotId);
    void setOwnMarket(std::vector<OwnMarketSlot> slots);
    void addNewSlotToOwnMarket(std::int64_t* slotId);
    const GlobalMarket& getGlobalMarket() const { return data_.globalMarket; }
    void refreshGlobalMarket();
    void setGlobalMarket(GlobalMarket market);
    void loadOtherPlayerMarket(std::int64_t playerId, std::function<void(std::vector<OwnMarketSlot>)> onLoaded);
    OwnMarketSlot getOtherPlayeMarketSlot(std::int64_t slotId) const;
    int getProductMaxSellPriceInMarket(const std::string& productId, int level, int count) const;
    int getNextMarketSlotPrice() const;
    int getMarketSlotCoolDownSkipRainbow(std::int64_t slotId) const;
    int getGlobalMarketRefreshTimeRainbowConst() const;

    // Friends, leaderboards, feed and messages

    const std::vector<FriendListEntry>& getFriendsList() const { return data_.friends; }
    void loadFriendsList();
    void setFriendsList(std::vector<FriendListEntry> friends);
    void addToFriendList(FriendListEntry entry);
    void removeFromFriendList(std::int64_t playerId);
    bool isPlayerFriend(std::int64_t playerId) const;
    const std::vector<leaderboeardEntry>& getLeaderboard() const { return data_.leaderboard; }
    void refreshLeaderboard();
    void setLeaderboard(std::vector<leaderboeardEntry> leaderboard);
    const std::vector<OtherClanRecord>& getClanLeaderboard() const { return data_.clanLeaderboard; }
    void updateClanLeaderboard();
    void setClanLeaderboard(std::vector<OtherClanRecord> clans);
    const std::vector<OtherClanRecord>& getWeeklyClanLeaderboard() const { return data_.weeklyClanLeaderboard; }
    void updateWeeklyClanLeaderboard();
    void setWeeklyClanLeaderboard(std::vector<OtherClanRecord> clans);
    const std::vector<SocialFeedEntry>& getSocialFeed() const { return data_.socialFeed; }
    const std::vector<GlobalMessage>& getGlobalMessages() const { return data_.globalMessages; }

    // Clan. Only `setClanData`, `setClanID` and the login make the player a member.

    bool hasClan() const;
    const OwnClan& getClanData() const;
    int getClanId() const;
    void setClanData(OwnClan clan);
    void setClanID(int clanId);
    void updateOwnClanDataFromServer(std::function<void()> onUpdated);
    CLAN_MEMBER_ROLE getRoleInClan() const;
    void setRoleInClan(CLAN_MEMBER_ROLE role);
    int getClanLevel() const;
    void claimGoldenEgg(int count);
    void leaveClan();

    const std::vector<ClanMember>& getClanMembers() const { return data_.clanMembers; }
    void loadOwnClanMembmers();
    ClanMember getClanMember(std::int64_t playerId) const;
    void addNewMemberToClan(ClanMember member);
    void kickClanMember(std::int64_t playerId);
    void removeMemberFromClan(std::int64_t playerId);
    void setClanMemberRole(std::int64_t playerId, CLAN_MEMBER_ROLE role);

    bool doesHaveRequestClan() const;
    OtherClanRecord getRequestedClanData() const;
    void setRequestedClan(OtherClanRecord clan);
    void resetRequestedClan();

    // Clan quest, factory and perks

    CLAN_QUEST_PARTICIPATION_STATE getParticipationState(int playerId) const;
    void setParticipationState(int playerId, CLAN_QUEST_PARTICIPATION_STATE state);
    bool isPartOfClanQuest() const { return data_.account.partOfClanQuest; }
    const ClanQuest& getClanQuest() const;
    void updateClanQuestFromServer();
    bool isClanQuestFullfilled() const;
    void ownClanQuestSubmitted();
    void clanQuestStarted(std::int64_t expireTime);
    void setClanQuestExpireTime(std::int64_t time);
    void clanQuestCoolDown();
    void resetClanQuest();
    void oneSubmittedClanQuest(int playerId);
    /// Obsolete: asserts, then stores the quest.
    void setClanQuest(ClanQuest quest);

    int getClanFactoryStartTime() const;
    void setClanFactroyStartTime(std::int64_t time);
    /// 0 when the clan's province has no product.
    int getClanFactoryEndTime() const;

    float getClanPerkCurrentValue(data::GD_PERK_TYPE type) const;
    PerkResourceModifactionRecord& getPerkResourceModifactionRecordForModifaction() { return perkBonuses_; }
    PerkResourceModifactionRecord getPerkResourceModifactionRecordAndResetIt();

    // Donations

    std::int64_t getLastDonationRequestTime() const { return data_.account.lastDonationRequestTime; }
    void skipDonationCooldown();
    /// Asserts and gives 0 once the cool-down is over.
    int getSkipDonationCooldownRainbowPrice() const;
    /// Replaces an earlier request of the same player.
    void addRequestDonation(DonationRequest request);
    void deleteDonationRequest(int playerId);
    bool donationRequestIsActive(int playerId) const;
    DonationRequest findDonationRequestWithPlayerID(int playerId) const;
    void setDonationSlot(int playerId, ClanDonationSlot slot);
    ClanDonationSlot findDonationSlot(int detailId) const;
    DonationRequest findDonationRequest(int detailId) const;
    bool donationRequestHasMember(int detailId) const;
    bool isDonationFinished(int detailId) const;
    void claimDonationSlot(int detailId);
    void discardDonationSlot(int detailId);
    void deleteDonationSlot(int detailId);

private:
    /// The server's reputation already holds the reward of a level that the client only learns of from it.
    enum class LevelReputation
    {
        GRANT,
        ALREADY_COUNTED
    };

    WorldState();

    void subscribe();
    bool onGameInitialized(const core::events::gameplay_events::GAME_INITIALIZED& event);
    bool onMineRewardRecieved(const core::events::gameplay_events::MineRewardRecieved& event);
    bool onDailyQuestRewardReceived(const core::events::gameplay_events::DailyQuestRewardReceived& event);
    bool onGiftCodeRewardReceived(const core::events::gameplay_events::GiftCodeRewardReceivedEvent& event);
    bool onProductCountChanged(const core::events::gameplay_events::ProductCountChangedEvent& event);

    void changeXp(std::int64_t delta, LevelReputation reputation);
    void rewardLevelUp(int oldLevel, LevelReputation reputation);
    void fetchWhatNewLevelsUnlocked();
    void generateMissingQuestSlots(int level);
    void requestCurrentQuests();
    /// Asserts in the name of `caller` when there are too few.
    void takeUnits(const std::string& productId, int count, bool fromReceived, int level, const char* caller);
    bool isFactoryBusy(unsigned factoryId) const;
    bool isMineBusy() const;
    /// Null, after an assertion, without a clan.
    OwnClan* clanToChange();
    /// Whether the member list is announced before or after the clan's member count follows it.
    enum class Announcing
    {
        LIST_FIRST,
        COUNT_FIRST,
    };
    void announceClanMembers(Announcing order);

    WorldStateData data_;
    playerProductsChangeRecord productChanges_;
    PerkResourceModifactionRecord perkBonuses_;
    /// Set from a level-up until the request queue has drained, when the server knows of the new level too.
    std::optional<int> levelKnownToServer_;
    mutable std::unordered_map<unsigned, BUILDING_STATE> lastSeenStates_;
};

} // namespace verdalune::gameplay
