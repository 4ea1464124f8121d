// The design tables, indexed by the numbers that travel on the wire.
import * as design from '../content/design/index.js';
import { check } from './input.js';
import { HOUR } from './rules/time.js';

const { CURRENCY_CODES, PRODUCT_TYPES, getAllData: rules } = design;

const KIND_OF_ITEM_TYPE = { SPECIAL: 'garden', FACTORY: 'factory', TREE: 'tree', ANIMAL: 'coop', PROP: 'decoration' };
const STORE_OF_PRODUCT_KIND = { crop: 'silo', fruit: 'silo', factory: 'storage', animal: 'storage' };

const designOf = (clientId) => design.items.find(({ id }) => id === clientId);
const priceIn = (row) => Object.fromEntries(Object.entries(row).filter(([key]) => key in CURRENCY_CODES));
const storeLevels = (rows) => new Map(rows.map((row) => [row.level, { capacity: row.capacity, price: priceIn(row) }]));

function finder(records, key, message) {
  const index = new Map(records.map((record) => [record[key], record]));
  return (value) => check(index.get(value), message);
}

const items = [...rules.farms, ...rules.factories, ...rules.decorations].map((entry) => ({
  ...entry,
  kind: KIND_OF_ITEM_TYPE[designOf(entry.clientId).type],
}));

const products = rules.products.map((entry) => {
  const kind = Object.keys(PRODUCT_TYPES).find((name) => PRODUCT_TYPES[name] === entry.productType);
  const needs = Object.entries(entry.productGenerationInfoes ?? {}).map(([id, count]) => [Number(id), count]);
  const level = kind === 'fruit' ? items.find(({ id }) => id === entry.factoryId).level : entry.level;
  return { ...entry, kind, needs, level, store: STORE_OF_PRODUCT_KIND[kind] };
});

const levels = design.levels.map((row, index) => ({
  ...row,
  totalXp: design.levels.slice(1, index + 1).reduce((total, { xp }) => total + xp, 0),
}));

/** The price of one more of something, given how many are owned. The last price holds for all further ones. */
export const priceAfter = (prices, owned) => prices[Math.min(owned, prices.length - 1)];

export const catalogue = {
  /** The answer to `get_all`. */
  rules,
  packages: design.shopPackages,

  item: finder(items, 'id', 'unknown_item'),
  itemNamed: finder(items, 'clientId', 'unknown_item'),
  /** The cells that an item, or a special building, covers along x and y when it is not flipped. */
  sizeOf: (clientId) => designOf(clientId).size,
  animalsPerCoop: design.ANIMALS_PER_SHELTER,

  product: finder(products, 'id', 'unknown_product'),
  productNamed: finder(products, 'clientId', 'unknown_product'),
  crops: products.filter(({ kind }) => kind === 'crop'),
  unlockedProducts: (level) => products.filter((product) => product.store && product.level <= level),
  clanProductOf(province) {
    const serverId = design.clanProducts.find(({ state }) => state === province)?.serverId;
    return products.find(({ id }) => id === serverId);
  },
  productXpFade: Math.fround(design.specialtyRules.xpLostByOthers),

  level: finder(levels, 'level', 'unknown_level'),
  levelAt: (xp) => levels.findLast(({ totalXp }) => totalXp <= xp).level,
  storeLevels: { silo: storeLevels(design.siloLevels), storage: storeLevels(design.storageLevels) },
  extensionPrices: design.landPrices,
  minePlans: design.minePlans.map((plan) => ({ ...plan, duration: plan.hours * HOUR })),
  questCoolDown: { duration: design.questRules.cooldown, skipRainbow: design.questRules.cooldownSkipPrice },
};
