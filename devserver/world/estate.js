// Sets up farms directly, without prices or waiting: for new players, neighbours and tests.
import { contains, landRegions } from '../../content/design/index.js';
import { catalogue } from '../catalogue.js';
import { check } from '../input.js';
import { kindOf, newSlot, place, positionCode } from '../rules/farm.js';
import { BASE_OUTCOME_XP, addStock } from '../rules/stock.js';

/** The movable special buildings, in the order of their positions on the wire. */
const SPECIALS = ['silo', 'storage', 'clan_office', 'town_hall'].map((name) => `item_special_${name}`);

/** How long ago a job in each stage began. */
const AGE_OF_STAGE = {
  started: () => 0,
  growing: (product) => Math.floor(product.buildTimeSecond / 4),
  ready: (product) => product.buildTimeSecond + 1,
  withered: (product) => product.buildTimeSecond + product.expirySecond + 1,
};

export const isSpecial = (clientId) => SPECIALS.includes(clientId);

export function cellsOf({ id, x, y, flipped }) {
  const [width, height] = flipped ? catalogue.sizeOf(id).toReversed() : catalogue.sizeOf(id);
  return Array.from({ length: width * height }, (_, cell) => [x + (cell % width), y + Math.floor(cell / width)]);
}

/** The ids of the land extensions that the spots stand on. */
export function landUnder(spots) {
  const cells = spots.flatMap(cellsOf);
  return landRegions.filter((region) => cells.some(([x, y]) => contains(region, x, y))).map(({ id }) => id);
}

function productFor(building, clientId) {
  if (clientId) return catalogue.productNamed(clientId);
  if (kindOf(building) === 'garden') return catalogue.crops[0];
  return catalogue.unlockedProducts(Infinity).find(({ factoryId }) => factoryId === building.itemId);
}

/**
 * Replaces what a building is making by one job for each stage: the crop of a plot, the fruit of a tree, the animals
 * of a coop ("empty" is a hungry one) or the orders of a factory, whose unfinished ones follow one another.
 */
function setJobs({ store, now }, building, stages, productName) {
  const kind = kindOf(building);
  const product = productFor(building, productName);
  const jobIn = (stage) => {
    if (stage === 'empty') return null;
    check(Object.hasOwn(AGE_OF_STAGE, stage) && (stage !== 'withered' || kind === 'garden'), 'invalid_stages');
    return { productId: product.id, start: now - AGE_OF_STAGE[stage](product), outcomeXp: BASE_OUTCOME_XP + 1 };
  };
  const jobs = stages.map(jobIn);

  if (kind === 'garden') building.job = jobs[0] ?? null;
  if (kind === 'tree') building.slots[0].job = jobs[0] ?? null;
  if (kind === 'coop') building.slots = jobs.map((job) => newSlot(store, job));
  if (kind === 'factory') {
    const orders = jobs.filter(Boolean);
    const unfinished = orders.filter(({ start }) => start + product.buildTimeSecond >= now);
    unfinished.forEach((job, index) => (job.start = unfinished[0].start + index * product.buildTimeSecond));
    building.slots = orders.map((job) => newSlot(store, job));
  }
}

/** Builds on a spot: `{ id, x, y }` with, if wanted, `flipped`, `stages`, `product` and `builtAgo` (seconds). */
export function build(context, player, spot) {
  const position = positionCode(spot.x, spot.y, spot.flipped);
  if (isSpecial(spot.id)) {
    player.specialPositions[SPECIALS.indexOf(spot.id)] = position;
    return null;
  }
  const building = place(context.store, player, catalogue.itemNamed(spot.id), position);
  if (spot.stages) setJobs(context, building, spot.stages, spot.product);
  if (spot.builtAgo !== undefined) building.buildStart = context.now - spot.builtAgo;
  return building;
}

export function clearLand(player) {
  Object.assign(player, { plots: [], producers: [], decorations: [] });
}

export function setLevel(player, level, xpWithinLevel = 0) {
  player.xp = catalogue.level(level).totalXp + xpWithinLevel;
  player.level = catalogue.levelAt(player.xp);
}

/** Sets the counts of the products named by their client ids. */
export function setStock(player, counts) {
  for (const [name, count] of Object.entries(counts)) {
    const { id } = catalogue.productNamed(name);
    addStock(player, id, count - (player.stock[id] ?? 0));
  }
}
