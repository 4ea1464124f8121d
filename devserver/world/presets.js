// Ready-made players. Each function adds one to the store and returns it.
import { landRegions, startingFarm } from '../../content/design/index.js';
import { catalogue } from '../catalogue.js';
import { createPlayer } from '../rules/player.js';
import { makeableProducts } from '../rules/quests.js';
import { dayOf } from '../rules/time.js';
import { build, clearLand, landUnder, setLevel, setStock } from './estate.js';
import { crowded, farmPlan } from './layout.js';

const FULL_FARM_ITEMS = 500;
const RICH = { coin: 250_000, rainbow: 900, reputation: 640, stone: 180, iron: 140, gold: 90 };
const UNITS_IN_STOCK = { crop: 18, fruit: 8, animal: 8, factory: 4 };

function newPlayer(context) {
  const player = createPlayer(context);
  const { xp, ...wallet } = startingFarm.resources;
  setLevel(player, 1, xp);
  player.wallet = wallet;
  player.storeLevels = { silo: startingFarm.siloLevel, storage: startingFarm.storageLevel };
  setStock(player, startingFarm.stock);
  for (const spot of startingFarm.buildings) build(context, player, spot);
  return player;
}

/** A player with a name, some way into the story, who has already taken today's login reward. */
function settledPlayer(context, name, level) {
  const player = newPlayer(context);
  const story = catalogue.rules.storiedQuests;
  player.name = name;
  setLevel(player, level, Math.floor(catalogue.level(level).xp / 3));
  player.storyQuestId = story[Math.min(level, story.length) - 1].id;
  player.calendar = { day: 1, canClaim: false, chainDay: 1, chainClaimed: 0 };
  player.days.login = dayOf(context.now);
  return player;
}

/** Replaces the whole farm by the spots and opens the land they need. */
export function layOut(context, player, spots) {
  clearLand(player);
  for (const spot of spots) build(context, player, spot);
  player.extensions = landUnder(spots);
}

export function establishedPlayer(context, name, level, spots = farmPlan(level)) {
  const player = settledPlayer(context, name, level);
  const storeLevel = Math.min(2 + Math.floor(level / 2), catalogue.storeLevels.silo.size);
  layOut(context, player, spots);
  player.wallet = { ...RICH };
  player.storeLevels = { silo: storeLevel, storage: storeLevel };
  for (const { id, kind } of makeableProducts(player)) player.stock[id] = UNITS_IN_STOCK[kind];
  return player;
}

function youngPlayer(context) {
  const player = settledPlayer(context, 'نرگس', 3);
  Object.assign(player.wallet, { coin: 300, rainbow: 20, reputation: 11 });
  setStock(player, { crop_wheat: 12, crop_corn: 3 });
  build(context, player, { id: 'item_factory_bakery', x: -10, y: 186 });
  build(context, player, { id: 'item_factory_animal_food', x: -3, y: 179 });
  build(context, player, { id: 'item_animal_chicken_coop', x: -4, y: 199, stages: ['empty'] });
  return player;
}

function fullPlayer(context) {
  const level = catalogue.levelAt(Infinity);
  const player = establishedPlayer(context, 'جمشید', level, crowded(farmPlan(level), level, FULL_FARM_ITEMS));
  player.extensions = landRegions.map(({ id }) => id);
  return player;
}

export const presets = {
  new: newPlayer,
  young: youngPlayer,
  grown: (context) => establishedPlayer(context, 'شیرین', 30),
  full: fullPlayer,
};
