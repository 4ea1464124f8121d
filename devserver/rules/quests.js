// A quest is `{ xp, coin, items }`, its items rows of product id and count.
import { catalogue } from '../catalogue.js';
import { addXp, earn } from './resources.js';
import { consume } from './stock.js';

export const DailyQuestState = { open: 1, closed: 2 };

/** How many kinds of product a quest asks for at most, and the experience they are worth together. */
export const QuestSize = {
  current: (level) => ({ kinds: 4, budget: Math.min(10 + 2 * level, 60) }),
  daily: (level) => ({ kinds: 6, budget: 30 + 4 * level }),
  clan: (level) => ({ kinds: 4, budget: 30 + 3 * level }),
};
const MAX_UNITS_OF_A_KIND = 12;

/** The unlocked products for which the player owns what it takes to make them. */
export function makeableProducts(player) {
  const built = new Set(player.producers.map(({ itemId }) => itemId));
  return catalogue
    .unlockedProducts(player.level)
    .filter(({ kind, factoryId }) => kind === 'crop' || built.has(factoryId));
}

export function generateQuest(random, player, size) {
  const { kinds, budget } = size(player.level);
  const candidates = makeableProducts(player).filter(({ xp }) => xp > 0 && xp < budget);
  const products = random.sample(candidates, random.between(Math.ceil(kinds / 3), kinds));
  const unitsOf = ({ xp }) => Math.min(Math.ceil(budget / products.length / xp), MAX_UNITS_OF_A_KIND);
  const worth = (key) => products.reduce((total, product) => total + product[key] * unitsOf(product), 0);
  // A quest that pays more coins pays less experience.
  const tilt = (random.next() - 0.5) / 2;
  return {
    xp: Math.ceil(worth('xp') * (1.5 - tilt)),
    coin: Math.ceil(worth('sellPrice') * (1.5 + tilt)),
    items: products.map((product) => [product.id, unitsOf(product)]),
  };
}

/** Takes the quest's items and pays for them: more for goods of a higher level, plus the clan's perks in percent. */
export function handIn(player, body, quest, { xpPerk = 0, coinPerk = 0, onCredit = false } = {}) {
  const single = Math.fround;
  const averageLevel = consume(player, body, quest.items, { onCredit });
  const multiplier = averageLevel > 1 ? single(single(averageLevel / 10) + 1) : 1;
  const reward = (base, perk) => Math.trunc(single(single(single(perk / 100) * base) + single(base * multiplier)));
  earn(player, { coin: reward(quest.coin, coinPerk) });
  addXp(player, reward(quest.xp, xpPerk));
}

/** `startTime` is when the quest becomes available. */
export function newCurrentQuest({ store, random, player }, startTime) {
  return { id: store.nextId(), startTime, ...generateQuest(random, player, QuestSize.current) };
}

export const itemsView = (quest) => quest.items.map(([productId, count]) => ({ productId, count }));

export function currentQuestView(quest) {
  const { id, startTime, xp, coin } = quest;
  return { id, startTime, xp, coin, playerCurrentQuestDetailsView: itemsView(quest) };
}

/** The order board, with a fresh quest in every slot that the player's level has opened since. */
export function orderBoard(context) {
  const { player, now } = context;
  const slots = player.level < catalogue.rules.currentQuestMinLevel ? 0 : catalogue.level(player.level).questSlots;
  while (player.currentQuests.length < slots) player.currentQuests.push(newCurrentQuest(context, now));
  return player.currentQuests.map(currentQuestView);
}
