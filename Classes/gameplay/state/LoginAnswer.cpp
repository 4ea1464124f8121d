/*
 * Turns the text of the login answer into the state of the farm. `readLoginAnswer` parses the text
 * and hands its "data" object to one reader per area, each of which writes its share into the same
 * farm; the buildings and their production go through `readPlacedItems`. List entries are read one
 * by one so that a bad one costs only itself, while a bad single field throws and ends the whole
 * reading. Some lists are cleared first and others only appended to, so the farm passed in has to
 * be fresh.
 */
#include "gameplay/state/LoginAnswer.h"

#include "gameplay/state/FarmAnswer.h"
#include "gameplay/state/Helpers.h"

#include <array>
#include <charconv>

namespace verdalune::gameplay::state {

using namespace CommonDataTypes;
using utils::Json;

namespace {

/// A number that was sent as a text; 0 when the text is none.
int numberIn(const std::string& text)
{
    // `from_chars` leaves the number untouched when it finds no digits or the value does not fit,
    // so this 0 is the result of both. It stops at the first character that is no digit: "12a"
    // gives 12.
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// The clamp comes before the cast, since -1 would otherwise turn into the largest unsigned value.
unsigned readAmount(const Json& json)
{
    return static_cast<unsigned>(std::max(0, json.asInt()));
}

int readId(const Json& json)
{
    return json.asInt();
}

void readProfile(const Json& data, WorldStateData& farm)
{
    farm.playerName = present(data["nickName"]).stringOr({});
    farm.xp = static_cast<unsigned>(readTotalXp(data));
    farm.gold = readAmount(data["gold"]);
    farm.stone = readAmount(data["stone"]);
    farm.iron = readAmount(data["iron"]);
    farm.rainbow = readAmount(data["rainbow"]);
    farm.coin = readAmount(data["coin"]);
    farm.reputation = readAmount(data["reputation"]);
    farm.storageLevel = data["stockLevel"].asInt();
    farm.siloLevel = data["siloLevel"].asInt();
    // A product without a client id leaves the specialty that the farm came with.
    if (const std::string specialty = catalogue().getProductClientId(data["specialProductId"].asInt());
        !specialty.empty())
        farm.specialty = specialty;
}

void readProducts(const Json& data, WorldStateData& farm)
{
    // A reset farm holds a zero for the catalogue's products. After this, only products that the
    // answer lists have an entry.
    farm.productXps.clear();
    for (const Json::Member& member : present(data["productLevelXp"]).membersOrEmpty()) {
        const std::string product = catalogue().getProductClientId(numberIn(member.key));
        // The right side of the assignment is evaluated first, so an experience that cannot be
        // read leaves no entry behind for the product.
        if (!product.empty())
            skipIfBad([&] { farm.productXps[product] = member.value.at(1).asFloat(); });
    }

    forEachEntry(data["inventory"]["products"], [&](const Json& entry) {
        // Read before the stock is touched, so that a bad count does not leave an empty entry.
        // Counts are added to what the stock holds: two entries of 3 and 4 for one product give 7.
        const int count = entry.at(1).asInt();
        changeCount(stockEntry(farm.resources, readProduct(entry.at(0))).count, count);
    });

    farm.receivedProducts.clear();
    // Entries with a count of zero or less are dropped here, whereas the stock above keeps an
    // entry with zero.
    forEachEntry(data["inventory"]["receivedProducts"], [&](const Json& entry) {
        if (const unsigned count = readAmount(entry.at(1)); count > 0)
            farm.receivedProducts.push_back({readProduct(entry.at(0)), count, entry.at(2).asInt()});
    });
    farm.receivedProductsCapacity = data["secondaryStockCapacity"].asInt();
}

QuestItem readQuestItem(const Json& json)
{
    return {readProduct(json["productId"]), json["count"].asInt()};
}

QuestSlot readQuestSlot(const Json& json, int slot)
{
    // The server tells when the quest becomes available, which is a second after the cool-down ends.
    const std::int64_t available = json["startTime"].asInt();
    // With a quest available at 1000 and a cool-down of 600, the start becomes 399 and the
    // cool-down ends at 999.
    return {
        .slot = slot,
        .quest = {json["playerCurrentQuestDetailsView"].map(readQuestItem), json["xp"].asInt(), json["coin"].asInt()},
        .cooldownStartTime = static_cast<int>(available - catalogue().getCurrentQuestSlotCoolDownTime() - 1)};
}

void readQuests(const Json& data, WorldStateData& farm)
{
    farm.questSlots.clear();
    // The number is taken before the entry is read, so a skipped entry still uses up its own. If
    // the second of three is bad, the others keep slots 0 and 2.
    int slot = 0;
    appendEntries(farm.questSlots, data["currentQuests"],
                  [&](const Json& entry) { return readQuestSlot(entry, slot++); });
    farm.storyQuestId = present(data["storiedQuestId"]).intOr(kNoStoryQuest);
}

// The answer gives the end of each run and the farm records its start, so the plan's duration is
// subtracted: an end of 5000 with a duration of 3600 gives 1400. The order of the fields must
// match that of the catalogue's mine plans. Only running plans get a record, so the plan's id, not
// the position in the list, tells which one it is.
void readMine(const Json& data, WorldStateData& farm)
{
    constexpr std::array kEndTimes{"firstMineInput", "secondMineInput", "thirdMineInput"};
    const std::vector<data::MinePlan>& plans = catalogue().getMinePlans();
    farm.mineSlots.clear();
    for (std::size_t i = 0; i < kEndTimes.size(); ++i) {
        const std::int64_t end = present(data[kEndTimes[i]]).int64Or(0);
        if (end > 0 && i < plans.size())
            farm.mineSlots.push_back({static_cast<int>(end - plans[i].duration), plans[i].id});
    }
}

AchievementParamTrackRecord readAchievementCounter(const Json& json)
{
    return {static_cast<data::ACHIEVEMENT_TYPE>(json.at(0).asInt()), json.at(3).asInt()};
}

void readAchievementsAndAvatar(const Json& data, WorldStateData& farm)
{
    farm.achievementProgress.clear();
    farm.claimedAchievements.clear();
    farm.ownedAvatarParts.clear();
    appendEntries(farm.achievementProgress, data["achievemetProgress"], readAchievementCounter);
    appendEntries(farm.claimedAchievements, data["doneAchievements"], readId);
    appendEntries(farm.ownedAvatarParts, data["playerAvatarParts"], readId);
    farm.account.avatar = readAvatar(data);
}

// Combines the server's state with the clock, since a slot's time may have passed without the
// server's state showing it. A free slot still cools down until `readyForPutTime`, and an offer
// past its `expireTime` counts as finished just like a sold one. Free slots return before the
// check of product, count, level and price, which they need not have.
MarketSlotState stateOfSlot(const OwnMarketSlot& slot, int serverState)
{
    constexpr int kFree = 1;
    constexpr int kOffered = 2;
    constexpr int kSold = 3;
    if (serverState == kFree)
        return now() < slot.readyForPutTime ? MarketSlotState::COOLING_DOWN : MarketSlotState::EMPTY;
    if (serverState != kOffered && serverState != kSold) {
        nolv_assert("server sent invalid market slot state");
        return MarketSlotState::EMPTY;
    }
    if (slot.productId.empty() || slot.count < 1 || slot.level < 1 || slot.price < 1)
        nolv_assert("server sent invalid market slot");
    return serverState == kOffered && now() < slot.expireTime ? MarketSlotState::ON_SALE : MarketSlotState::FINISHED;
}

OwnMarketSlot readMarketSlot(const Json& json)
{
    OwnMarketSlot slot{.slotId = json["slotId"].asInt64(),
                       .productId = namesProduct(json["productId"]) ? readProduct(json["productId"]) : "",
                       .level = json["level"].intOr(0),
                       .count = json["count"].intOr(0),
                       .price = json["price"].intOr(0),
                       .expireTime = json["expireTime"].intOr(0),
                       .readyForPutTime = json["readyForPutTime"].intOr(0)};
    // Comes last because the state is derived from the product, the amounts and the times filled
    // in above.
    slot.state = stateOfSlot(slot, json["state"].asInt());
    return slot;
}

void readAccount(const Json& data, WorldStateData::Account& account)
{
    const Json offer = data["packages"];
    const bool hasOffer = present(offer.at(1)).hasValue();
    account.specialOfferId = offer.at(1).intOr(WorldStateData::kNoSpecialOffer);
    // The answer gives the seconds left, not a time: 600 left at 10000 gives 10600. Without an
    // offer the seconds are not read at all and the end is now.
    account.specialOfferEndTime = static_cast<int>(now() + (hasOffer ? offer.at(0).asInt() : 0));

    account.emailVerified = data["isVerifiedEmail"].isTrue();
    account.canSeeAds = data["canSeeCommercial"].isTrue();
    account.hasRated = data["doesRated"].isTrue();
    account.dailyLoginDay = data["dailyLoginCount"].asInt();
    account.dailyLoginRewardAvailable = data["canClaimDailyLogin"].asBool();
    account.dailyChainLastClaimed = data["lastChainLoginClaimed"].asInt();
    account.dailyChainDay = data["continuousLoginCount"].asInt();
    account.segmentationId = data["segmentationId"].asInt();
}

GlobalMessage readMessage(const Json& json)
{
    return {json["content"].asString(), json["time"].asInt()};
}

/// The text holds a JSON object, which the server sometimes quotes and escapes a second time.
void readClanMetaData(std::string text, SocialFeedEntry& entry)
{
    // A quoted text such as "{\"ClanId\":7}" becomes {"ClanId":7}. The backslashes go first, so
    // the length used to cut off the closing quote is that of the shortened text.
    if (text.starts_with('"')) {
        std::erase(text, '\\');
        text = text.substr(1, text.size() - 2);
    }
    const Json clan = Json::parse(text, "metaData");
    entry.clanName = clan["Name"].asString();
    entry.clanId = clan["ClanId"].asInt();
    entry.flag = {clan["FirstFlagPart"].asInt(), clan["SecondFlagPart"].asInt(), clan["ThirdFlagPart"].asInt()};
}

SOCIAL_FEED_ENTRY_TYPE readFeedType(const Json& json)
{
    const int code = json.asInt();
    // The server counts from 1 and the enum from 0, so code 1 becomes value 0. `DONATED` is the
    // upper bound: a type added after it is refused until this check is changed.
    if (code >= 1 && code - 1 <= static_cast<int>(SOCIAL_FEED_ENTRY_TYPE::DONATED))
        return static_cast<SOCIAL_FEED_ENTRY_TYPE>(code - 1);
    nolv_assert("server sent invalid social feed type");
    return SOCIAL_FEED_ENTRY_TYPE::VISITED;
}

SocialFeedEntry readFeedEntry(const Json& json)
{
    SocialFeedEntry entry{.type = readFeedType(json["socialFeedType"]),
                          .playerId = json["playerId"].asInt64(),
                          .nickname = json["nickName"].stringOr({}),
                          .avatarForegroundId = readAvatar(json).foregroundId,
                          .time = json["dateTime"].asInt()};
    const Json metaData = json["metaData"];
    // What the metadata holds depends on the type: a product's number as text for a donation, a
    // clan object for the clan types. Donations must be tested first, as the comparison below
    // would match them too. The remaining types leave the metadata unread.
    if (entry.type == SOCIAL_FEED_ENTRY_TYPE::DONATED) {
        entry.productId = catalogue().getProductClientId(numberIn(metaData.asString()));
        if (entry.productId.empty())
            metaData.fail("unknown product");
    } else if (entry.type >= SOCIAL_FEED_ENTRY_TYPE::CLAN_REQUEST_CONFIRMED) {
        readClanMetaData(metaData.asString(), entry);
    }
    return entry;
}

void readClan(const Json& info, WorldStateData& farm)
{
    constexpr int kNoQuest = 1;
    constexpr int kQuestCoolingDown = 3;
    constexpr int kLeader = 1;
    constexpr int kMember = 4;
    constexpr int kApplicant = 5;

    farm.account.lastDonationRequestTime = info["donationTime"].intOr(0);
    // Cooling down also counts as taking part. A value outside the range, or none, leaves the flag
    // as it was.
    if (const int quest = info["questState"].intOr(0); quest >= kNoQuest && quest <= kQuestCoolingDown)
        farm.account.partOfClanQuest = quest != kNoQuest;

    const int role = info["role"].asInt();
    const int clanId = info["clanId"].asInt();
    // An applicant is not a member yet, so only the requested clan is set; the own clan, its name
    // and the role stay untouched.
    if (role == kApplicant)
        return farm.requestedClan.set({.id = clanId});
    farm.ownClan.set({.id = clanId, .name = info["name"].asString()});
    // Role 1 becomes enum value 0. Any other number outside the range still sets the clan above
    // but leaves the role unchanged.
    if (role >= kLeader && role <= kMember)
        farm.account.roleInClan = static_cast<CLAN_MEMBER_ROLE>(role - kLeader);
}

void readMissions(const Json& json, dailyMission& missions)
{
    missions.deadline = json["deadline"].asInt();
    for (const Json::Member& member : present(json["progress"]).membersOrEmpty()) {
        // The keys are mission numbers sent as text. A mission that the catalogue does not know
        // comes back with id 0 and is left out.
        const int id = catalogue().getDailyMission(numberIn(member.key)).id;
        if (id != 0)
            skipIfBad([&] {
                missions.entries.push_back({id, member.value.at(0).asInt(), member.value.at(1).asInt()});
            });
    }
}

} // namespace

// Works on its own copy of the farm, so when a reader throws halfway the caller's state is
// unchanged.
WorldStateData readLoginAnswer(const std::string& answer, WorldStateData farm)
{
    const Json data = Json::parse(answer, "login")["data"];
    readProfile(data, farm);
    readPlacedItems(data, farm);
    farm.unlockedExtensions = readExtensions(data);
    readProducts(data, farm);
    readQuests(data, farm);
    readMine(data, farm);
    readAchievementsAndAvatar(data, farm);
    readAccount(data, farm.account);

    farm.ownMarketSlots.clear();
    appendEntries(farm.ownMarketSlots, data["marketSlots"], readMarketSlot);
    farm.globalMarket = {};
    appendEntries(farm.globalMessages, data["messages"], readMessage);
    appendEntries(farm.socialFeed, data["socialFeeds"], readFeedEntry);
    // A player without a clan or an application has no such object, and the clan fields then stay
    // as they were passed in.
    if (data.has("clanInfo"))
        readClan(data["clanInfo"], farm);
    if (data.has("dailyMission"))
        readMissions(data["dailyMission"], farm.missions);
    return farm;
}

} // namespace verdalune::gameplay::state
