// The silo and the storage (`stock`, by product id), the received products, and product levels.
import { catalogue } from '../catalogue.js';
import { check } from '../input.js';

export const CROP_YIELD = 2;
export const BASE_OUTCOME_XP = 10;

const sum = (numbers) => numbers.reduce((total, number) => total + number, 0);
const stockOf = (player, productId) => player.stock[productId] ?? 0;

export function addStock(player, productId, units) {
  player.stock[productId] = stockOf(player, productId) + units;
  if (player.stock[productId] === 0) delete player.stock[productId];
}

function unitsInProduction(player, productId) {
  const plots = player.plots.filter((plot) => plot.job?.productId === productId);
  const slots = player.producers.flatMap((producer) => producer.slots);
  return CROP_YIELD * plots.length + slots.filter((slot) => slot.job?.productId === productId).length;
}

/**
 * A request sent beside the client's queue may spend a harvest that the queue has not reported yet. With `onCredit`
 * the count may therefore sink below zero by what is still in production.
 */
export function takeStock(player, productId, units, { onCredit = false } = {}) {
  const available = stockOf(player, productId) + (onCredit ? unitsInProduction(player, productId) : 0);
  check(units > 0 && available >= units, 'not_enough_products');
  addStock(player, productId, -units);
}

export function freeSpace(player, store) {
  const held = Object.entries(player.stock).filter(([id]) => catalogue.product(Number(id)).store === store);
  return catalogue.storeLevels[store].get(player.storeLevels[store]).capacity - sum(held.map(([, units]) => units));
}

const receivedEntry = (player, productId, level) =>
  player.received.find((entry) => entry.productId === productId && entry.level === level);

export function addReceived(player, productId, level, units) {
  const entry = receivedEntry(player, productId, level);
  if (entry) entry.count += units;
  else player.received.push({ productId, level, count: units });
}

export function takeReceived(player, productId, level, units) {
  const entry = receivedEntry(player, productId, level);
  check(units > 0 && entry?.count >= units, 'not_enough_products');
  entry.count -= units;
  player.received = player.received.filter(({ count }) => count > 0);
}

export function requireReceivedSpace(player, units) {
  check(sum(player.received.map(({ count }) => count)) + units <= player.receivedCapacity, 'secondary_stock_is_full');
}

export function productLevel(player, productId) {
  const xp = player.productXp[productId] ?? 0;
  return xp === 0 ? 1 : 1 + catalogue.rules.productLevelUpInfo.filter((threshold) => xp >= threshold).length;
}

/** Collecting the specialty trains it, and every other unlocked product fades a little. */
export function train(player, productId, outcomeXp) {
  if (productId !== player.specialty) return;
  for (const { id } of catalogue.unlockedProducts(player.level)) {
    if (id === productId || !player.productXp[id]) continue;
    player.productXp[id] = Math.max(0, Math.fround(player.productXp[id] - catalogue.productXpFade));
  }
  player.productXp[productId] = Math.fround((player.productXp[productId] ?? 0) + outcomeXp);
}

/**
 * Takes the products that the body says were used, which must add up to `needs` (rows of product id and count), and
 * returns their average level. Like the client's, that average has one term an entry but is divided by the units.
 */
export function consume(player, body, needs, options) {
  const primary = body.rows('PrimaryStockProducts', 2);
  const secondary = body.rows('secondaryStockProducts', 3);
  const used = [...primary, ...secondary];
  const unitsOf = (rows, productId) => sum(rows.filter(([id]) => id === productId).map(([, units]) => units));
  check(
    [...needs, ...used].every(([id]) => unitsOf(used, id) === unitsOf(needs, id)),
    'wrong_products',
  );

  for (const [id, units] of primary) takeStock(player, id, units, options);
  for (const [id, units, level] of secondary) takeReceived(player, id, level, units);
  const levels = sum(primary.map(([id]) => productLevel(player, id))) + sum(secondary.map(([, , level]) => level));
  return used.length === 0 ? 0 : Math.trunc(levels / sum(used.map(([, units]) => units)));
}
