// Placed items. Plots hold a `job`; producers (factories, trees, coops) hold `slots`, each with a `job` or none.
// A job is `{ productId, start, outcomeXp }`; a revived crop has a null start.
import { catalogue } from '../catalogue.js';
import { check } from '../input.js';
import { Counter, Mission, advanceMission, count } from './progress.js';
import { addXp } from './resources.js';
import { CROP_YIELD, addStock, freeSpace, train } from './stock.js';

export const FLIPPED = 10000;
export const positionCode = (x, y, flipped = false) => 100 * (x + 69) + (y - 144) + (flipped ? FLIPPED : 0);

const LIST_OF_KIND = {
  garden: 'plots',
  factory: 'producers',
  tree: 'producers',
  coop: 'producers',
  decoration: 'decorations',
};

// A coop's goods are factory products as well, so they count toward both counters.
const HARVESTS = {
  garden: { units: CROP_YIELD, counters: [Counter.crops], mission: Mission.harvest },
  tree: { units: 1, counters: [Counter.fruits] },
  coop: { units: 1, counters: [Counter.factoryProducts, Counter.animalProducts] },
  factory: { units: 1, counters: [Counter.factoryProducts], mission: Mission.factoryProduct },
};

export const kindOf = (building) => catalogue.item(building.itemId).kind;
export const listOf = (player, item) => player[LIST_OF_KIND[item.kind]];
export const newSlot = (store, job = null) => ({ id: store.nextId(), job });
export const endOf = (job) => job.start + catalogue.product(job.productId).buildTimeSecond;
export const witherTimeOf = (job) => endOf(job) + catalogue.product(job.productId).expirySecond;

export function owned(list, id) {
  const building = list.find((candidate) => candidate.id === id);
  return check(building, 'item_not_found');
}

/** Puts a finished, empty building on the farm. */
export function place(store, player, item, position) {
  const building = { id: store.nextId(), itemId: item.id, position, buildStart: null };
  if (item.kind === 'garden') building.job = null;
  if (LIST_OF_KIND[item.kind] === 'producers') {
    building.slots = item.kind === 'tree' ? [newSlot(store)] : [];
    building.slotCount = item.kind === 'tree' ? 1 : catalogue.rules.factorySlotDefaultCount;
  }
  listOf(player, item).push(building);
  return building;
}

/** Credits a finished job of a building of the given kind. */
export function collect(player, kind, job) {
  const { units, counters, mission } = HARVESTS[kind];
  const product = catalogue.product(job.productId);
  check(freeSpace(player, product.store) >= units, `${product.store}_is_full`);
  addStock(player, product.id, units);
  addXp(player, product.xp);
  train(player, product.id, job.outcomeXp);
  for (const counter of counters) count(player, counter, units);
  advanceMission(player, mission);
}

const jobColumns = (job) => [job?.productId ?? null, job?.start ?? null];

/** What the login and a visit both tell about a farm. */
export function farmView(player) {
  return {
    inventory: {
      farms: player.plots.map(({ id, position, job }) => [id, position, ...jobColumns(job), job?.outcomeXp ?? null]),
      factories: player.producers.map(({ id, itemId, buildStart, position, slotCount, slots }) => ({
        item: [id, itemId, buildStart, position, slotCount],
        slots: slots.map((slot) => [slot.id, ...jobColumns(slot.job), slot.job ? 0 : 1, slot.job?.outcomeXp ?? 0]),
      })),
      decorations: player.decorations.map(({ id, itemId, position }) => [id, itemId, position]),
    },
    specialBuildingsPosition: player.specialPositions,
    fieldExtention: player.extensions.reduce((mask, extension) => mask | (1n << BigInt(extension - 1)), 0n),
  };
}
