#pragma once

#include "NolvNullable.h"
#include "gameplay/CommonDataTypes.h"

#include <map>
#include <string>
#include <vector>

namespace verdalune::gameplay {

/// The fields of the world state. The readers of the farm file and of the login answer fill a copy, which replaces
/// the live one only when the whole text was usable.
///
/// Animals and factory orders are brought up to date when they are asked about, so they are mutable. The tables are
/// ordered so that a farm is always saved as the same text.
struct WorldStateData
{
    static constexpr int kNoSpecialOffer = -1;

    unsigned lastInstanceId = 0;
    unsigned xp = 0;
    unsigned coin = 0;
    unsigned rainbow = 0;
    unsigned reputation = 0;
    unsigned gold = 0;
    unsigned stone = 0;
    unsigned iron = 0;
    int storageLevel = 1;
    int siloLevel = 1;
    std::string playerName;
    std::string specialty = "crop_wheat";

    std::vector<CommonDataTypes::Building> buildings;
    mutable std::vector<CommonDataTypes::WsAnimal> animals;
    std::vector<CommonDataTypes::Resource> resources;
    std::vector<CommonDataTypes::ProcessingResource> processingResources;
    mutable std::vector<CommonDataTypes::FactoryProduct> factoryProducts; ///< In the order they were placed.
    mutable std::map<unsigned, int> factorySlotCounts;
    mutable std::map<std::string, float> productXps;
    std::vector<CommonDataTypes::ReceivedProduct> receivedProducts;
    int receivedProductsCapacity = 3;
    std::vector<int> unlockedExtensions;
    std::vector<CommonDataTypes::mineSlot> mineSlots;

    std::vector<CommonDataTypes::AchievementParamTrackRecord> achievementProgress;
    std::vector<int> claimedAchievements;
    std::vector<CommonDataTypes::QuestSlot> questSlots;
    int storyQuestId = 1;
    CommonDataTypes::DailyQuest dailyQuest;
    CommonDataTypes::dailyMission missions;
    std::vector<int> ownedAvatarParts;

    std::vector<CommonDataTypes::leaderboeardEntry> leaderboard;
    std::vector<CommonDataTypes::OtherClanRecord> clanLeaderboard;
    std::vector<CommonDataTypes::OtherClanRecord> weeklyClanLeaderboard;
    std::vector<CommonDataTypes::FriendListEntry> friends;
    std::vector<CommonDataTypes::SocialFeedEntry> socialFeed;
    std::vector<CommonDataTypes::GlobalMessage> globalMessages;

    std::vector<CommonDataTypes::OwnMarketSlot> ownMarketSlots;
    CommonDataTypes::GlobalMarket globalMarket;
    std::vector<CommonDataTypes::OwnMarketSlot> visitedMarketSlots;

    NolvNullable<CommonDataTypes::OtherClanRecord> requestedClan;
    NolvNullable<CommonDataTypes::OwnClan> ownClan;
    std::vector<CommonDataTypes::ClanMember> clanMembers;
    std::vector<CommonDataTypes::DonationRequest> donationRequests;

    /// What a reset leaves alone; the next login sets it.
    struct Account
    {
        CommonDataTypes::Avatar avatar;
        int specialOfferId = kNoSpecialOffer;
        int specialOfferEndTime = 0;
        bool canSeeAds = false;
        bool hasRated = false;
        bool skipMode = false;
        bool partOfClanQuest = false;
        bool emailVerified = false;
        int dailyLoginDay = 0;
        bool dailyLoginRewardAvailable = false;
        int dailyChainLastClaimed = 0;
        int dailyChainDay = 0;
        int lastDonationRequestTime = 0;
        CommonDataTypes::CLAN_MEMBER_ROLE roleInClan = CommonDataTypes::CLAN_MEMBER_ROLE::MEMBER;
        int segmentationId = 0;
    } account;

    unsigned newInstanceId() { return ++lastInstanceId; }
};

} // namespace verdalune::gameplay
