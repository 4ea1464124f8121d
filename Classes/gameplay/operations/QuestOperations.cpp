/*
 * Carries out the player's actions on three kinds of quest: those in slots, the daily one and the
 * story one. The three submitting operations run their rule check, hand the items in through one
 * shared helper, and keep the record of consumed products, which goes to the server when the game
 * is online. Local state changes first and the server is told afterwards. The next daily or story
 * quest comes from the server's answer, while slots can also be renewed locally.
 */
#include "gameplay/operations/OperationFrame.h"

namespace verdalune::gameplay {

using namespace rules;
using enum data::GD_PERK_TYPE;

namespace {

/// The quest is a copy, because a level that its reward brings may change the lists it came from.
template <class Quest>
ConsumedProductsRecord handInAndTrack(const Quest quest, std::optional<QuestPerks> perks, const std::string& coinEvent)
{
    const HandedInQuest handedIn = handIn(linesOf(quest.items), quest.xpReward, quest.coinReward, perks);
    if (handedIn.earnedLevelBonus)
        track("bonus_coin_source_quest");
    track(coinEvent);
    return handedIn.consumed;
}

} // namespace

bool Gameplay::submitCurrentQuest(int slot)
{
    expectValid(checks().checkSubmitCurrentQuest(slot));
    // A slot number that matches no quest ends here, before anything is handed in or tracked, so
    // getCurrentQuestSlot below is asked only about a slot that was found.
    if (!data::findBy(world().getCurrentQuests(), &QuestSlot::slot, slot))
        return true;
    const ConsumedProductsRecord consumed =
        handInAndTrack(world().getCurrentQuestSlot(slot).quest,
                       QuestPerks{CURRENT_QUEST_XP_BOOST, CURRENT_QUEST_COIN_BOOST}, "coin_source_current_quest");
    track("current_quest_submit");
    dispatchEvent(CurrentQuestSubmitedEvent{slot});
    dispatchEvent(DAILY_MISSION_ACCOMPLISHED{data::daily_missions::kSubmitCurrentQuest});
    // Online, only the request with the consumed products goes out and the slot is not renewed
    // here. Offline, the world renews it at once. A discard differs: it renews the slot locally in
    // both cases.
    if (online())
        server().submitCurrentQuest(slot, consumed);
    else
        world().renewCurrentQuestSlot(slot, false);
    notifications().setQeustCoolDownNotification();
    return true;
}

bool Gameplay::discardCurrentQuest(int slot)
{
    world().renewCurrentQuestSlot(slot, true);
    if (online())
        server().discardCurrentQuest(slot);
    notifications().setQeustCoolDownNotification();
    track("current_quest_discard");
    return true;
}

bool Gameplay::skipCurrentQuestCooldown(int slot, bool useVideoAd)
{
    // The cool-down may have ended while the popup or the advert was open, which is nobody's fault.
    const MECHANIC_CHECK_RESULT result = checks().checkSkipCurrentQuestCooldown(slot);
    if (result == MECHANIC_CHECK_RESULT::INVALID_QUEST_SLOT_STATE)
        return true;
    expectValid(waivedByAdvert(result, useVideoAd));
    // This return must stay above the payment, so that a wait that endsAnyway accepts costs no
    // rainbow.
    if (endsAnyway(cooldownEndOf(world().getCurrentQuestSlot(slot))))
        return true;
    // The price is read and paid while the cool-down still stands, before the skip below changes
    // it. An advert replaces the payment.
    if (!useVideoAd)
        world().spendRainbow(world().getCurrentQuestCooldownRainbowSkip(slot));
    world().skipQuestCooldownTime(slot);
    track("rainbow_sink_skip_current_quest_cool_down");
    if (online())
        server().skipCurrentQuestCooldown(slot, useVideoAd);
    notifications().setQeustCoolDownNotification();
    return true;
}

bool Gameplay::sumbitDailyQuest()
{
    const MECHANIC_CHECK_RESULT result = checks().checkSumbitDailyQuest();
    expectValid(result);
    if (result == MECHANIC_CHECK_RESULT::NO_DAILY_QUEST)
        return true;
    const ConsumedProductsRecord consumed =
        handInAndTrack(world().getCurrentDailyQuest(), QuestPerks{DAILY_QUEST_XP_BOOST, DAILY_QUEST_COIN_BOOST},
                       "coin_source_daily_quest");
    dispatchEvent(DAILY_QUEST_SUBMITED{});
    if (online()) {
        server().submitDailyQuest(consumed);
        server().getDailyQuest([](const DailyQuest& next) { world().setDailyQuest(next); });
    }
    return true;
}

bool Gameplay::submitStoryQuest()
{
    expectValid(checks().checkSubmitStoryQuest());
    const data::StoryQuest* quest = world().getCurrentStoryQuest();
    if (!quest)
        return true;
    // A story quest gets no perks, and its coins count under the same event as those of the slot
    // quests.
    const ConsumedProductsRecord consumed = handInAndTrack(*quest, std::nullopt, "coin_source_current_quest");
    if (online())
        server().submitStoryQuest(consumed, [](int next) { world().setCurrentStoryQuestById(next); });
    return true;
}

} // namespace verdalune::gameplay
