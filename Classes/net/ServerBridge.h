#pragma once

#include "core/events/EventListener.h"
#include "gameplay/CommonDataTypes.h"
#include "net/ItemPosition.h"
#include "net/LeaderboardStorage.h"
#include "net/ServerTypes.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace verdalune::data {
struct RainbowPackage;
}

namespace verdalune::gameplay {
class OtherPlayerFarmState;
}

namespace verdalune::net {

namespace records = gameplay::CommonDataTypes;

class RequestQueue;
class ServerIds;

/// The game's client of its server: the login, the server's clock and one method for each server operation.
///
/// An action that changes the farm is applied locally first and then told to the server through a strict queue, one
/// request at a time. Each answer carries the player's core resources, by which the local ones are corrected. A queued
/// request that fails restarts the game. Everything else is sent at once, beside the queue. No callback runs after a
/// restart, and none runs with an answer that could not be read.
class ServerBridge : private core::events::EventListener
{
public:
    using Action = std::function<void()>;
    template <typename T>
    using Callback = std::function<void(const T&)>;
    template <typename T>
    using ListCallback = Callback<std::vector<T>>;
    using GiftCallback = std::function<void(int amount, records::DAILY_QUEST_GIFT_TYPE)>;
    using ItemPosition = net::ItemPosition;
    using LeaderboardStorage = net::LeaderboardStorage;

    enum class ADD_FRIEND_FAILURE
    {
        OTHER,
        REFUSED,
    };

    enum class REVIVE_OTHER_PLAYER_FARM_RESULT
    {
        REVIVED,
        PLOT_IS_FULL,
        PLOT_IS_EMPTY,
    };

    static ServerBridge& getInstance();
    ~ServerBridge() override;

    // The session.

    /// Logs in with the device id and hands over the text of the answer, which holds the whole farm.
    void Login(Callback<std::string> onSuccess, Action onFailure);
    /// Forgets the token, the server's ids and every request not yet answered. The clock and the player id stay.
    void reset();
    bool isLoggedIn() const { return loggedIn_; }
    std::int64_t getPlayerId() const { return playerId_; }
    /// The server's clock in seconds, as taken at login and advanced by the device's.
    std::int64_t getServerTimestamp() const;
    static std::int64_t getSystemTimestampMilliseconds();

    // The server's ids. An unknown id gives 0.

    /// Numbers the placed items of a login answer from 1. Throws `JsonError` if it cannot be read.
    void populateClientServerInstanceIdDics(const std::string& loginAnswer);
    void addClinetServerInstanceIdRecord(int serverId, ITEM_TYPE kind, unsigned instanceId);
    unsigned getBuildingInstanceId(int serverId, ITEM_TYPE kind) const;
    int getAnimalSlotNum(std::int64_t slotId) const;

    // Buildings and land, all queued.

    void addBuilding(const std::string& itemId, unsigned instanceId, int x, int y, bool flipped);
    void moveBuilding(unsigned instanceId, int x, int y, bool flipped);
    /// Reads the building's record, so it must be called before the building is removed.
    void sellBuilding(unsigned instanceId);
    void claimBuiltBuilding(unsigned instanceId);
    void skipBuildingBuildTime(unsigned instanceId);
    void buyFieldExtention(int extension);

    // Crops, all queued. The plantings of one drag travel as one request when it ends, and so do the harvests,
    // unless another request is queued meanwhile: those made until then go before it.

    void plantCrop(const std::string& productId, unsigned farm, const records::ConsumedProductsRecord& consumed,
                   Callback<std::int64_t> onPlantingTime);
    /// Sows a seed that was bought on the spot, without waiting for the drag to end.
    void plantCrop(const std::string& productId, unsigned farm, bool useVideoAd, Callback<std::int64_t> onPlantingTime);
    void harvest(unsigned farm);
    /// The answer is false if another player has revived the crop meanwhile.
    void pickWitheredCrop(unsigned farm, Callback<bool> onAnswer);
    void reviveWetheredCrop(unsigned farm, Callback<bool> onAnswer);
    void skipCropGrowTime(unsigned farm);

    // Trees, animals and factories, all queued.

    void plantFruit(const std::string& fruitId, unsigned tree, const records::ConsumedProductsRecord& consumed);
    void harvestFruit(unsigned tree);
    void skipFruitGrowTime(unsigned tree);
    void addAnimalToCoop(unsigned coop, int animal);
    void feedAnimal(unsigned coop, int animal, const std::string& productId,
                    const records::ConsumedProductsRecord& consumed);
    void harvestAnimal(unsigned coop, int animal);
    void skipAnimalTime(unsigned coop, int animal);
    /// Sells the animal with the highest number.
    void sellAnimal(unsigned coop);
    void addProcessedProdcutToQueue(const std::string& productId, unsigned factory,
                                    const records::ConsumedProductsRecord& consumed);
    void pickFactoryReadyProduct(unsigned factory);
    void skipFactoryProductProcessTime(unsigned factory);
    void addSlotToFactory(unsigned factory);

    // Mine, storage, rainbow and profile, all queued.

    void startMinePlan(int planId);
    void skipMineTime(int planId);
    void claimMineOutput(int planId, Action onCredited);
    void upgradeStorage();
    void upgradeSilo();
    void buySecondaryStorageSlot();
    void buyCoreResourceWithRainbow(records::CORE_RESOURCE_TYPE resource, int count);
    void buyCoinPackageWithRainbow(int packageId);
    void setSpecialty(const std::string& productId);
    void buyAvatarPart(int partId);
    void setAvatarPart(int partId);

    // Quests and rewards, queued but for the last three.

    void getCurrentQuests(ListCallback<records::QuestSlot> onLoaded);
    void getDailyQuest(Callback<records::DailyQuest> onLoaded);
    void submitCurrentQuest(int slot, const records::ConsumedProductsRecord& consumed);
    void discardCurrentQuest(int slot);
    void skipCurrentQuestCooldown(int slot, bool useVideoAd);
    void submitDailyQuest(const records::ConsumedProductsRecord& consumed);
    /// The next quest is -1 when the story is over.
    void submitStoryQuest(const records::ConsumedProductsRecord& consumed, Callback<int> onNextQuest);
    void claimAchievementReward(int achievementId);
    void claimDailyMissionReward(int mission);
    void adseen(GiftCallback onGift);
    void playerRatedGame(GiftCallback onGift);
    void getDailyMission(Callback<records::dailyMission> onLoaded);
    void claimDailyLoginReward();
    void claimDailyChainReward();

    // The market. What concerns the player's own slots is queued.

    void buyMarketProduct(std::int64_t slotId, Action onSuccess, Action onFailure);
    void getGlobalMarket(bool refresh, bool useVideoAd, Callback<records::GlobalMarket> onLoaded);
    void getOtherPlayerMarket(std::int64_t playerId, ListCallback<records::OwnMarketSlot> onLoaded);
    void getOwnMarket(ListCallback<records::OwnMarketSlot> onLoaded);
    void putProductToMarket(std::int64_t slotId, const std::string& productId, int count, int price, int level,
                            bool fromSecondaryStorage);
    void claimMarketCoin(std::int64_t slotId, bool botUsed, Callback<int> onSalesOfTheDay);
    void skipMarketSlotCooldownTime(std::int64_t slotId);
    /// The id is the one that the world state made up; later requests about it carry the server's.
    void buyMarketSlot(std::int64_t newSlotId);

    // The account.

    void setPlayerName(const std::string& nickname, Action onFailure, bool editMode);
    void setEmail(const std::string& address, Action onSuccess, Action onFailure);
    void verifyEmail(const std::string& code, Action onSuccess, Action onFailure);
    void useGiftCode(const std::string& code,
                     std::function<void(int amount, records::DAILY_QUEST_GIFT_TYPE, int status)> onSuccess,
                     Callback<GIFT_CODE_ERROR> onFailure);
    void getMigrationCode(const std::string& address, Action onSuccess, Action onFailure);
    void migrate(const std::string& code, int marketType, const std::string& deviceId, Action onSuccess,
                 Action onFailure);
    void removeDevice(const std::string& deviceId, Action onSuccess);

    // The store.

    /// Loads the packages that hold nothing but rainbow.
    void getShopPackages(ListCallback<data::RainbowPackage> onLoaded);
    void buyPackage(const std::string& sku, const std::string& orderId, const std::string& token, int count,
                    Callback<bool> onVerified, Action onFailure);
    /// Tells that a package whose proof the server accepted has now been granted to the player.
    void packageGranted(const std::string& sku);

    // Other players.

    void addFriend(std::int64_t playerId, Callback<records::FriendListEntry> onAdded,
                   Callback<ADD_FRIEND_FAILURE> onFailure);
    void getFriends(ListCallback<records::FriendListEntry> onLoaded);
    /// Reads the friends list, so it must be called before the friend is removed.
    void removeFriend(std::int64_t playerId);
    void getLeaderboard(ListCallback<records::leaderboeardEntry> onLoaded);
    void searchPlayers(const std::string& phrase, int setNumber, ListCallback<records::SearchListEntry> onFound);
    /// The farm stays valid until the next visit is answered or the game restarts.
    void visitPlayer(std::int64_t playerId, std::function<void(gameplay::OtherPlayerFarmState*)> onLoaded);
    void likeFarm(std::int64_t playerId);
    void reviveOtherPlayerFarm(std::int64_t playerId, int gardenId, Callback<REVIVE_OTHER_PLAYER_FARM_RESULT> onResult);

    // Clan membership. Founding and editing are queued.

    void makeClan(const std::string& name, const std::string& description, int firstFlagPart, int secondFlagPart,
                  int thirdFlagPart, int province, records::CLAN_MEMBERSHIP_MODE mode, Callback<int> onCreated);
    void editClan(std::int64_t clanId, const std::string& description, int firstFlagPart, int secondFlagPart,
                  int thirdFlagPart, records::CLAN_MEMBERSHIP_MODE mode);
    void searchClanByName(const std::string& phrase, ListCallback<records::OtherClanRecord> onFound);
    void getSuggestedClans(ListCallback<records::OtherClanRecord> onLoaded);
    void getClanLeaderboard(CLAN_LEADERBOARD_GROUPING grouping, ListCallback<records::OtherClanRecord> onLoaded);
    void visitClan(int clanId, Callback<records::otherClanVisitData> onLoaded);
    /// A failure restarts the game, unless the caller deals with it.
    void getOwnClanData(Callback<records::OwnClan> onLoaded, Action onFailure = {});
    void getClanMembersInfo(ListCallback<records::ClanMember> onLoaded, Action onFailure);
    void getClanPendingRequests(
        std::function<void(const std::vector<ClanJoinRequest>&, const std::vector<records::DonationRequest>&)> onLoaded,
        Action onFailure);
    /// The reason of a failure is `kClanIsFull`.
    void sendClanMembershipRequest(int clanId, Action onSuccess, Callback<int> onFailure);
    /// The reason of a failure is `kClanIsFull` or `kApplicantNotFound`.
    void confirmClanReguest(int playerId, bool accept, Action onSuccess, Callback<int> onFailure);
    void setPositionsInClan(std::int64_t playerId, records::CLAN_MEMBER_ROLE role, Action onSuccess, Action onFailure);
    void removeClanMember(std::int64_t playerId, Action onSuccess, Action onFailure);
    void leaveClan(Action onSuccess, Action onFailure);

    // Life in the clan.

    void getClanChatHistory(ListCallback<records::clanChatEntry> onLoaded, Action onFailure);
    void requestDonation(const std::string& message);
    void donate(int receiverId, const std::string& productId, int clanId, int level);
    void claimDonation(int detailId, bool accept);
    void skipDonationCoolDown(bool useVideoAd);
    void claimClanFactroyProduct();
    void generateClanQuest(Action onSuccess, Action onFailure);
    void getClanQuest(Callback<records::ClanQuest> onLoaded, Action onFailure);
    void getClanQuestParticipation(Action onDone);
    void submitClanQuest(const records::ConsumedProductsRecord& consumed);
    void claimClanQuest();
    void claimClanFactoryProductQuest(int membershipId, Action onSuccess, Action onFailure);

private:
    struct PlantArrayElement
    {
        unsigned farm = 0;
        std::string productId;
        std::int64_t time = 0;
        records::ConsumedProductsRecord consumed;
        Callback<std::int64_t> onPlantingTime;
    };

    struct HarvestArrayElement
    {
        unsigned farm = 0;
        std::int64_t time = 0;
    };

    enum class Drag
    {
        UNDER_WAY,
        ENDED,
    };

    ServerBridge();

    bool startSession(const std::string& loginAnswer, std::int64_t roundTrip);
    void onCropPlantTouchEnded();
    void onCropHarvestTouchEnded();
    void queueHarvests(Drag drag);
    /// The client's view of both clocks, by which the server judges the times in a batch.
    std::vector<std::int64_t> clockReport() const;

    std::unique_ptr<RequestQueue> requests_;
    std::unique_ptr<ServerIds> ids_;
    std::vector<PlantArrayElement> pendingPlantings_;
    std::vector<HarvestArrayElement> pendingHarvests_;
    /// How many times the cool-down of each quest slot has been skipped, so that an answer can tell a later skip.
    std::map<int, int> questSkips_;
    std::unique_ptr<gameplay::OtherPlayerFarmState> visitedFarm_;
    LeaderboardStorage leaderboard_;
    bool loggedIn_ = false;
    std::int64_t playerId_ = 0;
    std::int64_t localClockAtLogin_ = 0;  ///< Milliseconds.
    std::int64_t serverClockAtLogin_ = 0; ///< Milliseconds.
};

} // namespace verdalune::net
