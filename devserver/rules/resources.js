import { CURRENCY_CODES } from '../../content/design/index.js';
import { catalogue } from '../catalogue.js';
import { check } from '../input.js';
import { Counter, count } from './progress.js';
import { addStock } from './stock.js';
import { LEEWAY, skipPrice } from './time.js';

export const CURRENCIES = Object.keys(CURRENCY_CODES);
export const codeOf = (currency) => CURRENCY_CODES[currency];
export const currencyOf = (code) => CURRENCIES.find((currency) => codeOf(currency) === code);

/** Takes a price such as `{ coin: 40, stone: 2 }`, or refuses. */
export function pay(player, price) {
  for (const [currency, amount] of Object.entries(price)) {
    check(player.wallet[currency] >= amount, `not_enough_${currency}`);
    player.wallet[currency] -= amount;
  }
}

/**
 * Takes the rainbow for ending a wait. The client's wait may be a few seconds shorter and so a little cheaper; a player
 * who has only that much gives all of it and is not refused.
 */
export function payForSkip(player, remaining, duration, fullPrice) {
  const [price, lowest] = [remaining, remaining - LEEWAY].map((seconds) => skipPrice(seconds, duration, fullPrice));
  pay(player, { rainbow: Math.max(lowest, Math.min(price, player.wallet.rainbow)) });
}

/** An advert takes the place of the rainbow price. */
export const sawAdvert = (body) => body.flag('UseVideoAds');

export function earn(player, reward) {
  for (const [currency, amount] of Object.entries(reward)) player.wallet[currency] += amount;
  count(player, Counter.coinGained, reward.coin ?? 0);
  count(player, Counter.reputationGained, reward.reputation ?? 0);
}

/** A rise in level brings the reputation and the seeds of the level reached, however many were crossed. */
export function addXp(player, xp) {
  const before = player.level;
  player.xp += xp;
  player.level = catalogue.levelAt(player.xp);
  if (player.level === before) return;
  for (const crop of catalogue.crops) if (crop.level === player.level) addStock(player, crop.id, 1);
  earn(player, { reputation: catalogue.level(player.level).reputation });
}

export function requireLevel(player, level) {
  check(player.level >= level, 'level_too_low');
}

export const xpWithinLevel = (player) => player.xp - catalogue.level(player.level).totalXp;

/** What the client compares with its own sums after every queued request. */
export function resourceReport(player) {
  const { gold, stone, iron, rainbow, coin, reputation } = player.wallet;
  return [xpWithinLevel(player), gold, stone, iron, rainbow, coin, reputation, player.level];
}
