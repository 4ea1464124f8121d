import { catalogue } from '../catalogue.js';
import { check } from '../input.js';
import { Perk, perkOf } from '../rules/clan.js';
import { Counter, Mission, advanceMission, count } from '../rules/progress.js';
import {
  DailyQuestState,
  QuestSize,
  currentQuestView,
  generateQuest,
  handIn,
  itemsView,
  newCurrentQuest,
  orderBoard,
} from '../rules/quests.js';
import { payForSkip, requireLevel, sawAdvert } from '../rules/resources.js';
import { LEEWAY, dayOf, endOfDay, isOver, requireOver } from '../rules/time.js';
import { openGiftBox } from './rewards.js';

// The client offers a quest this many seconds before its start time.
const EARLY_START = 5;

function boardQuest(player, body) {
  const quest = player.currentQuests.find(({ id }) => id === body.int('id'));
  return check(quest, 'quest_not_found');
}

function replace(context, quest, startTime) {
  const { currentQuests } = context.player;
  requireOver(quest.startTime - EARLY_START, context.now);
  const next = newCurrentQuest(context, startTime);
  currentQuests[currentQuests.indexOf(quest)] = next;
  return { playerCurrentQuestsView: currentQuestView(next) };
}

export const quests = {
  get_current_quests: orderBoard,

  current_quest_submit(context, body) {
    const { player, now } = context;
    const quest = boardQuest(player, body);
    const perks = { xpPerk: perkOf(context, Perk.currentQuestXp), coinPerk: perkOf(context, Perk.currentQuestCoin) };
    handIn(player, body, quest, perks);
    count(player, Counter.currentQuests);
    advanceMission(player, Mission.currentQuest);
    return replace(context, quest, now);
  },

  current_quest_discard(context, body) {
    return replace(context, boardQuest(context.player, body), context.now + catalogue.questCoolDown.duration);
  },

  skip_current_quest_cooldonw({ player, now }, body) {
    const quest = boardQuest(player, body);
    const { duration, skipRainbow } = catalogue.questCoolDown;
    // For the client the cool-down ends one second before the start time.
    if (!sawAdvert(body)) payForSkip(player, quest.startTime - 1 - now, duration, skipRainbow);
    quest.startTime = now;
  },

  get_daily_quest({ player, now, random }) {
    requireLevel(player, catalogue.rules.dailyQuestMinLevel);
    if (!player.dailyQuest || isOver(player.dailyQuest.expireTime, now)) {
      const quest = generateQuest(random, player, QuestSize.daily);
      player.dailyQuest = { ...quest, state: DailyQuestState.open, expireTime: endOfDay(now + LEEWAY) };
    }
    const { xp, coin, state, expireTime } = player.dailyQuest;
    return { xp, coin, state, expireTime, playerDailyQuestDetailsView: itemsView(player.dailyQuest) };
  },

  daily_quest_submit(context, body) {
    const { player, now } = context;
    const quest = player.dailyQuest;
    check(quest?.state === DailyQuestState.open && now <= quest.expireTime + LEEWAY, 'quest_not_found');
    const perks = { xpPerk: perkOf(context, Perk.dailyQuestXp), coinPerk: perkOf(context, Perk.dailyQuestCoin) };
    handIn(player, body, quest, perks);
    quest.state = DailyQuestState.closed;
    player.days.dailyQuest = dayOf(now);
    for (const counter of [Counter.dailyQuests, Counter.dailyQuestStreak, Counter.giftBoxes]) count(player, counter);
    const gift = openGiftBox(context);
    return { giftBoxItemType: gift.item, giftBoxItemCount: gift.count };
  },

  story_quest_submit({ player }, body) {
    const story = catalogue.rules.storiedQuests;
    const index = story.findIndex(({ id }) => id === player.storyQuestId);
    const { xp, coin, storiedQuestDetailsView } = check(story[index], 'quest_not_found');
    handIn(player, body, { xp, coin, items: storiedQuestDetailsView.map((item) => [item.productId, item.count]) });
    player.storyQuestId = story[index + 1]?.id ?? null;
    return { nextStoriedQuestId: player.storyQuestId };
  },
};
