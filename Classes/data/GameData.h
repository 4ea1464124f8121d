#pragma once

#include "data/Catalogue.h"
#include "engine/base/Color.h"

namespace verdalune::utils {
class Json;
}

namespace verdalune::data {

/// The design catalogue: every number that a rule, a menu or a request needs about a kind of thing.
///
/// It is filled by load() from the packaged files and then by loadFromServer() from the server's "get_all" answer,
/// and is read-only afterwards. Pointers and references to its records hold until the next load. A lookup that finds
/// nothing asserts and gives null, 0 or an empty value, unless its comment says otherwise.
class GameData
{
public:
    static constexpr int kClanFlagColorCount = 80;

    static GameData& getInstance();

    // Loading

    /// Reads the packaged files. A bad one asserts with its name and key, changes nothing and gives false.
    bool load();
    /// Lays the text of the "get_all" answer over the packaged data and drops what the server does not list. A
    /// malformed answer changes nothing, raises GETALL_FAILED and gives false.
    bool loadFromServer(const std::string& answer);
    /// The same for a caller that reports a malformed answer itself: it throws `utils::JsonError`.
    void applyServerAnswer(const utils::Json& answer);
    /// Reads one descriptor file. A bad one asserts, changes nothing and gives false.
    bool loadDescriptor(const std::string& path, AssetDescriptor& descriptor) const;
    /// Asks the server for the store's rainbow packages, unless they are here already.
    void loadShopPackages();
    /// Replaces the rainbow packages and raises SHOP_PACKAGES_LOADED.
    void setRainbowPackages(std::vector<RainbowPackage> packages);
    /// Takes a catalogue that was read or built elsewhere.
    void setCatalogue(Catalogue catalogue);
    bool isLoaded() const { return loaded_; }

    // Items and the map

    const std::vector<GdItem>& getItemsData() const;
    /// An unknown id asserts and gives the first item.
    const GdItem* getItem(const std::string& id) const;
    /// An unknown id asserts and gives the first clan building.
    const GdClanBuilding* getClanBuilding(const std::string& id) const;
    const std::vector<GdMapTile>& getMapTiles() const;
    const gdMapTileImage* getMapTileImage(int gid) const;
    const AssetDescriptor& getRisedGardenDescriptor() const { return data_.risedGardenDescriptor; }
    const AssetDescriptor& getUnderConstructionDescriptor() const { return data_.underConstructionDescriptor; }

    // Products

    const std::vector<GdCrop>& getCropsData() const;
    const GdCrop* getCrop(const std::string& id) const;
    const std::vector<GdFruit>& getFruitsData() const;
    /// Null, without an assertion, when the id is not a fruit's.
    const GdFruit* getFruit(const std::string& id) const;
    const GdFruit* getTreeFruit(const std::string& treeId) const;
    const std::vector<GdFactoryProduct>& getFactoryProducts() const;
    /// What a factory or coop makes, ascending by required level.
    std::vector<const GdFactoryProduct*> getFactoryProducts(const std::string& factoryId) const;
    /// Null, without an assertion, when the id is not a factory product's.
    const GdFactoryProduct* getFactoryProduct(const std::string& id) const;
    const std::vector<GdAnimal>& getAnimalsData() const { return data_.animals; }
    const GdAnimal* getAnimal(const std::string& id) const;
    bool isAnimal(const std::string& id) const;
    std::string getCoopAnimalId(const std::string& coopId) const;
    const std::vector<GdClanProduct>& getClanProducts() const { return data_.clanProducts; }
    const GdClanProduct* getClanProduct(const std::string& id) const;
    const GdClanProduct* getClanProductByProviceCode(int code) const;

    bool isProductIdValid(const std::string& id) const;
    /// An unknown id counts as a crop.
    GdProductType getProductType(const std::string& id) const;
    std::vector<std::string> getAllProductIds() const;
    GdStorageType getProductStorageType(const std::string& id) const;
    std::string getProductIcon(const std::string& id) const;
    std::string getProductName(const std::string& id) const;
    int getProductMeanPrice(const std::string& id) const;
    int getProductRewardXp(const std::string& id) const;

    // The server's numbers for items and products. An unknown id is entered with 0; an unknown number gives "".

    int getItemServerId(const std::string& clientId) { return data_.itemServerIds[clientId]; }
    int getProductServerId(const std::string& clientId) { return data_.productServerIds[clientId]; }
    std::string getItemClientId(int serverId) const;
    std::string getProductClientId(int serverId) const;

    // Levels and capacities

    /// Entry k is the total experience that level k + 2 needs.
    const std::vector<int>& getLevelXps() const { return data_.levelXps; }
    int getMaxLevel() const { return static_cast<int>(data_.levels.size()); }
    const PerLevelData* getLevelData(int level) const;
    /// These three answer for the nearest level at or below the given one that has a record.
    int getGardenCapForLevel(int level) const;
    int getFacoryCapForLevel(int level) const;
    int getNumberOfQuestSlotsForLevel(int level) const;
    const std::vector<int>& getProductLevelXps() const { return data_.productLevelXps; }
    float getProductXpReductionRate() const { return data_.productXpReductionRate; }
    int GetStorageCapForLevel(int level) const;
    int GetSiloCapForLevel(int level) const;
    const StorgaSiloLevelsData* getStorageLevelData(int level) const;
    const StorgaSiloLevelsData* getSiloLevelData(int level) const;
    int getStorageMaxLevel() const;
    int getSiloMaxLevel() const;
    int getReceivedProductsMaxSlotCount() const { return data_.receivedProductsMaxSlots; }
    int getReceivedProductsInitiaSlotCount() const { return data_.receivedProductsInitialSlots; }
    const std::vector<int>& getReceivedProductsSlotPrices() const { return data_.receivedProductsSlotPrices; }
    int getFactoryInitalSlots() const { return data_.factoryInitialSlots; }
    int getFactoryMaxSlots() const { return data_.factoryMaxSlots; }
    const std::vector<int>& getFactorySlotPrices() const { return data_.factorySlotPrices; }
    /// The price of the n-th extension bought, counting from 1.
    const FieldExtentionPriceData* getNthExtentionPriceData(int n) const;
    int getNumberOfExtentionPrices() const { return static_cast<int>(data_.fieldExtentionPrices.size()); }

    // Mines, quests and achievements

    const std::vector<MinePlan>& getMinePlans() const { return data_.minePlans; }
    const MinePlan* getMinePlan(int id) const;
    int getDailyQuestMinLevel() const { return data_.dailyQuestMinLevel; }
    int getCurrentQuestMinLevel() const { return data_.currentQuestMinLevel; }
    int getCurrentQuestSlotCoolDownTime() const { return data_.currentQuestCoolDownTime; }
    int getCurrentQuestSlotCooldownSkipRainbow() const { return data_.currentQuestCoolDownSkipRainbow; }
    const std::vector<StoryQuest>& getstoryQuests() const { return data_.storyQuests; }
    const StoryQuest* getStoryQuest(int id) const;
    const std::vector<GdAchievement>& getAchievements() const { return data_.achievements; }
    GdAchievementLevel getAchievement(int levelId) const;
    ACHIEVEMENT_TYPE getAchievementType(int levelId) const;
    /// The last level gives its own id.
    int getNextLevelAchievemnetId(int levelId) const;
    std::string getAchievementDescription(int levelId) const;

    // Avatars

    const AvatarPart* getAvatarPart(int id) const;
    const std::vector<AvatarPart>& getAvatarParts() const { return data_.avatarParts; }
    std::vector<AvatarPart> getAvatarParts(AVATAR_PART_TYPE type) const;
    std::string getAvatarPartTextureName(int id) const;
    engine::Color getAvatarColorValue(int id) const;
    bool doesAvatarPatternHaveBackground(int id) const;

    // Rewards, shops and the account

    const std::map<int, DailyLoginReward>& getDailyLoginRewards() const { return data_.dailyLoginRewards; }
    const std::map<int, DailyLoginReward>& getDailyChainRewards() const { return data_.dailyChainRewards; }
    /// An unknown id gives a mission with id 0 and no levels, without an assertion.
    GdDailyMission getDailyMission(int id) const;
    /// The id of the text of a mission kind; "" for anything but a single kind bit.
    std::string getDailyMissionText(int kind) const;
    const CoreResourceRainbowPrice* getCoreResourceRainbowPriceRecord(TO_BUY_CORE_RESOURCE_TYPE resource) const;
    const std::vector<RainbowPackage>& getRainbowPackages() const { return rainbowPackages_; }
    const std::vector<CoinPackageWithRainbow>& getCoinPackagesWithRainbow() const { return data_.coinPackages; }
    const std::vector<SpecialOfferPackage>& getSpecialOfferPackages() const { return data_.specialOffers; }
    int getEmailVerificationReward() const { return data_.emailVerificationReward; }
    int getChangeNameRainbowPrice() const { return data_.changeNicknameCost; }
    const GdMarketData& getMarketData() const { return data_.market; }
    const std::string& getApiVersion() const { return data_.apiVersion; }
    bool isInDebugMode() const { return data_.debugMode; }

    // Clans

    const std::vector<GdState>& getStatesData() const { return data_.states; }
    const ClanBaseData& getClanBaseData() const { return data_.clanBase; }
    const std::vector<GdPerk>& getPerks() const { return data_.perks; }
    int getDonationCoolDownTime() const { return data_.donationCoolDownTime; }
    int getDonationCoolDownSkipCost() const { return data_.donationCoolDownSkipCost; }
    int getClanQuestCooldownTime() const { return data_.clanQuestCoolDownTime; }
    int getClanQuestMinimumMembersCount() const { return data_.clanQuestMinimumMembers; }
    int getClanQuestClaimPercentage() const { return data_.clanQuestClaimPercentage; }
    /// In seconds.
    std::int64_t getClanQuestTime() const { return data_.clanQuestMinutes * 60; }
    int getclanQuestRewardGodenEgg(int memberCount) const;
    /// The golden eggs that clan levels 1, 2, ... need.
    const std::vector<int>& getClanLevelGoldenEgg() const { return data_.clanLevelGoldenEggs; }
    int getClanLevelByGoldenEgg(int goldenEggs) const;
    engine::Color getClanFlagColor(int index) const;
    std::string getClanFlagPatternPath(int index) const;

private:
    GameData() = default;

    Catalogue data_;
    /// Every placed item is looked up each second, so this one list has an index.
    std::unordered_map<std::string, const GdItem*> itemsById_;
    std::vector<RainbowPackage> rainbowPackages_;
    bool loaded_ = false;
};

} // namespace verdalune::data
