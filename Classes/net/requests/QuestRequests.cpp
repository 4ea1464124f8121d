/*
 * Handles the quests, missions, achievements and gifts. Current quests live in numbered slots:
 * ServerIds keeps the server's quest id for each slot, the world keeps what the player sees, and
 * every answer that brings a new quest updates both. Bodies read the quest id when they are built,
 * so a request queued behind another can pick up the replacement quest. Cool-downs are kept as
 * start times, which the code here derives from the moment a quest should be available.
 */
#include "gameplay/events/RewardEvents.h"
#include "net/requests/Common.h"

#include <charconv>

namespace verdalune::net {

namespace {

QuestItem readQuestItem(const Json& item)
{
    return {catalogue().getProductClientId(item["productId"].asInt()), item["count"].asInt()};
}

CurrentQuest readCurrentQuest(const Json& quest)
{
    return {quest["playerCurrentQuestDetailsView"].map(readQuestItem), quest["xp"].asInt(), quest["coin"].asInt()};
}

/// The start of a cool-down that is just over at the given time.
int cooldownStartFor(std::int64_t availableAt)
{
    // The extra second puts the end strictly in the past. Available at 1000 with a cool-down of
    // 300, the start is 699 and the end 999.
    return static_cast<int>(availableAt - catalogue().getCurrentQuestSlotCoolDownTime() - 1);
}

void replaceQuest(ServerIds& ids, int slot, const Json& data, int cooldownStart)
{
    // The quest id and the visible quest must change together, or the next submit would name a
    // quest the player no longer sees.
    const Json quest = data["playerCurrentQuestsView"];
    const QuestSlot replacement{slot, readCurrentQuest(quest), cooldownStart};
    ids.setQuestId(slot, quest["id"].asInt());
    world().SetCurrentQuestSlot(slot, replacement);
}

DailyQuest readDailyQuest(const Json& data)
{
    DailyQuest quest{.expireTime = data["expireTime"].asInt(),
                     .xpReward = data["xp"].asInt(),
                     .coinReward = data["coin"].asInt(),
                     .items = data["playerDailyQuestDetailsView"].map(readQuestItem)};
    // The code is cast as it stands, without the shift by one that fromServerCode makes. Any value
    // other than open or closed is reported, and the quest then keeps its default state.
    const auto state = static_cast<DailyQuestState>(data["state"].asInt());
    if (state == DailyQuestState::OPEN || state == DailyQuestState::CLOSED)
        quest.state = state;
    else
        nolv_assert("server sent invalid daily quest state");
    return quest;
}

DAILY_QUEST_GIFT_TYPE readGiftType(const Json& code)
{
    // A code outside the known range counts as gold. Codes start at 1, so 1 gives the
    // enumeration's value 0.
    return fromServerCode(code, DAILY_QUEST_GIFT_TYPE::REPUTATION).value_or(DAILY_QUEST_GIFT_TYPE::GOLD);
}

RequestQueue::AnswerHandler giftBoxFor(ServerBridge::GiftCallback onGift)
{
    // The count and the type both sit inside "giftBox"; the callback is called without a test, so
    // it has to be set.
    return [onGift = std::move(onGift)](const Json& data) {
        onGift(data["giftBox"]["count"].asInt(), readGiftType(data["giftBox"]["item"]));
    };
}

dailyMissionEntry readMissionProgress(const Json::Member& progress)
{
    int id = 0;
    // The mission id is the member's name, so it arrives as text. A name that does not begin with
    // a number, or whose number is too big for an int, fails the answer.
    if (std::from_chars(progress.key.data(), progress.key.data() + progress.key.size(), id).ec != std::errc{})
        progress.value.fail("expected a mission id as the name");
    return {catalogue().getDailyMission(id).type, progress.value.at(0).asInt(), progress.value.at(1).asInt()};
}

} // namespace

void ServerBridge::getCurrentQuests(ListCallback<QuestSlot> onLoaded)
{
    requests_->queue("get_current_quests", nullptr, [this, onLoaded = std::move(onLoaded)](const Json& data) {
        std::vector<QuestSlot> slots;
        for (const Json& quest : data.elements()) {
            // A quest's place in the answer is its slot number, counted from 0, so the order of
            // the list matters.
            const int slot = static_cast<int>(slots.size());
            // The server sends when the quest becomes available, while the slot wants the start of
            // its cool-down.
            slots.push_back({slot, readCurrentQuest(quest), cooldownStartFor(quest["startTime"].asInt())});
            ids_->setQuestId(slot, quest["id"].asInt());
        }
        onLoaded(slots);
    });
}

void ServerBridge::getDailyQuest(Callback<DailyQuest> onLoaded)
{
    requests_->queue("get_daily_quest", nullptr,
                     [onLoaded = std::move(onLoaded)](const Json& data) { onLoaded(readDailyQuest(data)); });
}

void ServerBridge::submitCurrentQuest(int slot, const ConsumedProductsRecord& consumed)
{
    // The id is looked up when the body is built, so it is the one that the latest answer left in
    // the slot.
    const auto body = [=, this] {
        return addProductConsumeRecordToJsonDoc(consumed, JsonObject().add("id", ids_->questId(slot)));
    };
    // A submitted quest is followed by one without a wait: its cool-down counts as just over.
    requests_->queue("current_quest_submit", body,
                     [this, slot](const Json& data) { replaceQuest(*ids_, slot, data, cooldownStartFor(now())); });
}

void ServerBridge::discardCurrentQuest(int slot)
{
    const auto body = [this, slot] { return JsonObject().add("id", ids_->questId(slot)); };
    // Copies the slot's skip count as it is at the discard, for comparison when the answer
    // arrives.
    requests_->queue("current_quest_discard", body, [this, slot, skips = questSkips_[slot]](const Json& data) {
        // The cool-down is timed from the answer, unless the player has skipped it meanwhile: that skip is queued
        // behind the discard, and restarting the cool-down here would let them pay for it a second time.
        const bool skipped = questSkips_[slot] != skips;
        // Without a skip the full wait starts now: at 1000 with a cool-down of 300 the start is
        // 999 and the wait is over by 1300. After a skip the start already held by the world is
        // kept.
        replaceQuest(*ids_, slot, data,
                     skipped ? world().getCurrentQuestSlot(slot).cooldownStartTime
                             : cooldownStartFor(now() + catalogue().getCurrentQuestSlotCoolDownTime()));
    });
}

void ServerBridge::skipCurrentQuestCooldown(int slot, bool useVideoAd)
{
    // Counted at the call, not in the answer, so that a discard still waiting for its answer
    // notices the skip. A count, unlike a flag, also ignores skips made before that discard.
    ++questSkips_[slot];
    requests_->queue("skip_current_quest_cooldonw",
                     [=, this] { return JsonObject().add("id", ids_->questId(slot)).add("UseVideoAds", useVideoAd); });
}

void ServerBridge::submitDailyQuest(const ConsumedProductsRecord& consumed)
{
    // The body depends on no server id, so it is built right away. The gift arrives here as two
    // flat members, not in a "giftBox".
    requests_->queue("daily_quest_submit", addProductConsumeRecordToJsonDoc(consumed), [](const Json& data) {
        dispatchEvent(gameplay_events::DailyQuestRewardReceived{data["giftBoxItemCount"].asInt(),
                                                                readGiftType(data["giftBoxItemType"])});
    });
}

void ServerBridge::submitStoryQuest(const ConsumedProductsRecord& consumed, Callback<int> onNextQuest)
{
    requests_->queue("story_quest_submit", addProductConsumeRecordToJsonDoc(consumed),
                     [onNextQuest = std::move(onNextQuest)](const Json& data) {
                         // Null means that the story has no further quest, which the caller sees
                         // as kNoStoryQuest.
                         onNextQuest(data["nextStoriedQuestId"].intOr(kNoStoryQuest));
                     });
}

void ServerBridge::claimAchievementReward(int achievementId)
{
    requests_->queue("claim_achievement", JsonObject().add("AchievementId", achievementId));
}

void ServerBridge::claimDailyMissionReward(int mission)
{
    requests_->queue("claim_daily_mission", JsonObject().add("mission", mission));
}

void ServerBridge::adseen(GiftCallback onGift)
{
    // Sends an empty object as the body; the gift is decided by the server and comes back in the
    // answer.
    requests_->queue("commercial_show_claim_reward", JsonObject(), giftBoxFor(std::move(onGift)));
}

void ServerBridge::playerRatedGame(GiftCallback onGift)
{
    requests_->queue("rating_claim_reward", JsonObject(), giftBoxFor(std::move(onGift)));
}

void ServerBridge::getDailyMission(Callback<dailyMission> onLoaded)
{
    requests_->ask("get_daily_mission", nullptr, [onLoaded = std::move(onLoaded)](const Json& data) {
        dailyMission missions{data["deadline"].asInt(), {}};
        // "progress" is an object keyed by mission id, not a list, hence the walk over its
        // members. Each value is a pair of numbers read by position.
        for (const Json::Member& progress : data["progress"].members())
            missions.entries.push_back(readMissionProgress(progress));
        onLoaded(missions);
    });
}

void ServerBridge::claimDailyLoginReward()
{
    // No callbacks are given, so the caller hears neither of success nor of failure.
    requests_->tell("claim_daily_login", JsonObject());
}

void ServerBridge::claimDailyChainReward()
{
    requests_->tell("claim_daily_chain", JsonObject());
}

} // namespace verdalune::net
