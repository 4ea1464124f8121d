// How a farm grows: player levels, stores, land, the mine and the rules of slots.

import { HOUR, MINUTE, sequence, skipPrice, tidy } from './rules.js';
import { factories, shelters } from './items.js';

const MAX_LEVEL = 50;
const STORE_LEVELS = 20;
export const LAND_REGION_COUNT = 54;

// The tutorial relies on these: it must level up at its two story quests and nowhere else.
const EARLY_LEVEL_XP = [0, 10, 40, 100];

function factoryCap(level) {
  const unlocked = [...factories, ...shelters].filter((item) => item.level <= level).length;
  return unlocked + Math.floor(level / 6);
}

/** `xp` is the experience from the level before to this one. */
export const levels = sequence(MAX_LEVEL, (level) => ({
  level,
  xp: EARLY_LEVEL_XP[level - 1] ?? tidy(7 * level ** 1.9),
  reputation: level === 1 ? 0 : 3 + level,
  gardenCap: 6 + 3 * Math.floor(level / 2),
  factoryCap: factoryCap(level),
  questSlots: Math.min(6, 2 + Math.floor(level / 4)),
}));

/** Each row holds the capacity of a level and the price of upgrading to it. */
function storeLevels(mainMaterial, otherMaterial) {
  return sequence(STORE_LEVELS, (level) => {
    const upgrades = level - 1;
    return {
      level,
      capacity: 50 + 25 * upgrades,
      coin: tidy(120 * upgrades ** 1.7),
      reputation: 3 * upgrades,
      [mainMaterial]: 3 * upgrades,
      [otherMaterial]: 2 * upgrades,
      gold: Math.max(0, upgrades - 2),
    };
  });
}

export const siloLevels = storeLevels('stone', 'iron');
export const storageLevels = storeLevels('iron', 'stone');

/** The price of the first, second, … piece of land bought, whichever piece it is. */
export const landPrices = sequence(LAND_REGION_COUNT, (n) => ({
  coin: tidy(200 * n ** 1.35),
  reputation: 3 + 2 * n,
  stone: 1 + n,
  iron: Math.ceil(0.7 * n),
  gold: Math.floor(n / 3),
}));

/** `stone`, `iron` and `gold` are the chances of each find, in percent. */
export const minePlans = [
  { id: 1, level: 3, coin: 40, hours: 1, stone: 70, iron: 25, gold: 5 },
  { id: 2, level: 8, coin: 150, hours: 4, stone: 40, iron: 45, gold: 15 },
  { id: 3, level: 15, coin: 400, hours: 8, stone: 25, iron: 35, gold: 40 },
].map((plan) => ({ ...plan, skip: skipPrice(plan.hours * HOUR) }));

export const questRules = {
  currentMinLevel: 3,
  dailyMinLevel: 6,
  globalMinLevel: 10,
  cooldown: 10 * MINUTE,
  cooldownSkipPrice: 2,
};

/** Slots start at `initial`; `prices` holds the rainbow price of each further one. */
const slots = (initial, prices) => ({ initial, max: initial + prices.length, prices });

export const factorySlots = slots(2, [4, 6, 9, 12]);
// A local farm starts with three as well, and the price of its next place is looked up here.
export const receivedProductSlots = slots(3, [2, 3, 4, 5, 6, 8, 10, 12, 15]);
export const marketSlots = slots(4, [4, 6, 8, 10, 12, 15]);

export const marketRules = {
  minLevel: 4,
  priceCoefficient: 3,
  cooldown: 5 * MINUTE,
  expireHours: 24,
  skipPrice: 1,
  refreshPrice: 1,
  cachingMinutes: 5,
};

export const specialtyRules = {
  levelXps: [100, 300, 700, 1500, 3000, 5500, 9000, 14000, 21000],
  xpLostByOthers: 0.5,
};

export const ANIMALS_PER_SHELTER = 4;
