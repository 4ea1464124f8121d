// The operations on missions, achievements, gifts and the player's profile.

#include "gameplay/events/RewardEvents.h"
#include "gameplay/operations/OperationFrame.h"

namespace verdalune::gameplay {

using namespace rules;

namespace {

// The cast carries the number over unchanged, so a new currency must take the same place in both
// enumerations.
void grant(const data::DailyLoginReward& reward)
{
    // The two enumerations list the same currencies in the same order.
    world().addGift(static_cast<DAILY_QUEST_GIFT_TYPE>(reward.type), reward.count);
}

/// The step after the one last claimed; the last step repeats. Null when the table lacks the claimed day.
const data::DailyLoginReward* nextChainReward()
{
    const std::map<int, data::DailyLoginReward>& steps = catalogue().getDailyChainRewards();
    const int claimedDay = world().getDailyChainLastClaimed();
    // Day 0 means that nothing has been claimed yet, so the chain starts at the lowest day in the
    // table.
    auto step = claimedDay == 0 ? steps.begin() : steps.find(claimedDay);
    if (step == steps.end())
        return nullptr;
    // With days 1, 2 and 3 in the table, claimed day 0 gives 1, claimed day 1 gives 2, and claimed
    // day 3 gives 3 again because no step follows it.
    if (claimedDay != 0 && std::next(step) != steps.end())
        ++step;
    return &step->second;
}

} // namespace

bool Gameplay::getDailyMission()
{
    if (online()) {
        server().getDailyMission([](const dailyMission& missions) {
            // The missions are stored before the event goes out, so a listener that reads them
            // from the world gets the new ones.
            world().setNewDailyMission(missions);
            dispatchEvent(DAILY_MISSION_UPDATED{});
        });
    }
    return true;
}

bool Gameplay::claimDailyMission(int missionId)
{
    const data::GdDailyMissionLevel level = world().findDailyMissionLevel(missionId);
    if (level == data::GdDailyMissionLevel{})
        return true; // The mission has no such level.
    switch (level.rewardKind) {
    case data::DailyMissionRewardKind::COIN: world().addCoin(level.rewardAmount); break;
    case data::DailyMissionRewardKind::RAINBOW: world().addRainbow(level.rewardAmount); break;
    case data::DailyMissionRewardKind::REPUTATION: world().addReputation(level.rewardAmount); break;
    // A level of this kind adds nothing, but its claim still goes to the server below.
    case data::DailyMissionRewardKind::NONE: break;
    }
    if (online())
        server().claimDailyMissionReward(missionId);
    return true;
}

bool Gameplay::claimAchievementReward(int levelId)
{
    expectValid(checks().checkClaimAchievementReward(levelId));
    const data::GdAchievementLevel level = catalogue().getAchievement(levelId);
    // A level whose id differs from the one asked for counts as not found, and the claim ends
    // before any reward is given.
    if (level.id != levelId)
        return true;
    world().addRainbow(level.rainbowReward);
    world().addAchievementToUnlockedList(levelId);
    if (level.avatarPartId != data::kNoAvatarPart)
        world().unlockAvatarPart(level.avatarPartId);
    // A level may bring only an avatar part, so the rainbow source is tracked only when there is
    // rainbow to count.
    if (level.rainbowReward > 0)
        track("rainbow_source_achievments");
    dispatchEvent(AchievementRewardClaimedEvent{levelId});
    if (online())
        server().claimAchievementReward(levelId);
    return true;
}

bool Gameplay::claimDailyLoginReward()
{
    const std::map<int, data::DailyLoginReward>& days = catalogue().getDailyLoginRewards();
    const auto today = days.find(world().getDailyLoginDay());
    // A day that is not in the table is granted a default-made reward, and the claim goes to the
    // server all the same.
    grant(today == days.end() ? data::DailyLoginReward{} : today->second);
    if (online())
        server().claimDailyLoginReward();
    return true;
}

bool Gameplay::claimDailyChainReward()
{
    const data::DailyLoginReward* reward = data::required(nextChainReward(), "invalid daily chain day");
    // nextChainReward gives null for a claimed day that the table lacks. Then nothing is granted
    // and no claim is sent.
    if (!reward)
        return true;
    grant(*reward);
    if (online())
        server().claimDailyChainReward();
    return true;
}

bool Gameplay::adSeen()
{
    // The amount and the type come with the server's answer, so nothing is granted before it. The
    // gift and the flag are both set before the event, so its listeners see the finished state.
    server().adseen([](int amount, DAILY_QUEST_GIFT_TYPE type) {
        world().addGift(type, amount);
        world().setCanViewAd(false);
        dispatchEvent(AdViewRewardReceived{amount, type});
    });
    return true;
}

bool Gameplay::playerRatedGame()
{
    // Works like adSeen: the gift waits for the answer, and the rated flag is set before the event
    // is sent.
    server().playerRatedGame([](int amount, DAILY_QUEST_GIFT_TYPE type) {
        world().addGift(type, amount);
        world().setDidRated(true);
        dispatchEvent(rateRewardReceived{amount, type});
    });
    return true;
}

bool Gameplay::claimEmailVerificationReward()
{
    if (const int reward = catalogue().getEmailVerificationReward(); reward > 0)
        world().addRainbow(reward);
    return true;
}

bool Gameplay::setPlayerName(const std::string& name, Action onFailure)
{
    const std::string oldName = world().getPlayerName();
    // An empty old name means that the player is choosing a first name, which is free. A rename
    // costs the catalogue price, capped at the rainbow held: a price of 50 with 30 in hand takes
    // 30.
    const bool isRename = !oldName.empty();
    const unsigned paid =
        isRename ? std::min<unsigned>(catalogue().getChangeNameRainbowPrice(), world().getRainbow()) : 0;
    if (isRename)
        world().spendRainbow(paid);
    world().setPlayerName(name);

    // The server may refuse after this function has returned, so the old name and the sum are
    // captured by value. The refund is what was really taken: if the cap made it 30 instead of 50,
    // 30 comes back.
    const auto undo = [oldName, paid, onFailure = std::move(onFailure)] {
        world().setPlayerName(oldName);
        if (paid > 0)
            world().addRainbow(paid);
        callIfSet(onFailure);
    };
    if (online())
        server().setPlayerName(name, undo, isRename);
    return true;
}

bool Gameplay::buyAvatarPart(int partId)
{
    expectValid(checks().checkBuyAvatarPart(partId));
    const data::AvatarPart* part = catalogue().getAvatarPart(partId);
    // An unknown part ends here, before its price is read, so nothing is spent or unlocked.
    if (!part)
        return true;
    world().spendRainbow(part->price);
    world().unlockAvatarPart(partId);
    track("rainbow_sink_avatar");
    if (online())
        server().buyAvatarPart(partId);
    return true;
}

bool Gameplay::setAvatarPart(int partId)
{
    expectValid(checks().checkSetAvatarPart(partId));
    // Only the part's presence in the catalogue matters here. An unknown id changes neither the
    // world nor the server.
    if (!catalogue().getAvatarPart(partId))
        return true;
    world().setAvatarPart(partId);
    if (online())
        server().setAvatarPart(partId);
    return true;
}

} // namespace verdalune::gameplay
