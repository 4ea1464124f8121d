// The design tables in the form of the packaged files.

import * as design from '../design/index.js';

const itemRecord = (item) => ({
  type_id: item.id,
  display_name: item.name,
  description: item.description,
  type: item.type,
  required_level: item.level,
  required_coin: item.coin,
  required_rainbow: item.rainbow,
  build_time: item.buildTime,
  rainbow_skip: item.skip,
  reward_xp: item.xp,
  sell_price: item.sellPrice,
  sellable: item.sellable,
  unique: item.unique,
  graphics_asset: item.asset,
  icon: item.icon,
});

const productRecord = (product) => ({
  type_id: product.id,
  display_name: product.name,
  reward_xp: product.xp,
  value_time: product.time,
  rainbow_skip: product.skip,
  mean_price: product.price,
  icon: product.icon,
});

const cropRecord = (crop) => ({
  ...productRecord(crop),
  required_level: crop.level,
  grow_time: crop.time,
  decay_time: crop.decayTime,
  revive_rainbow: crop.revivePrice,
  rainbow_price: crop.rainbowPrice,
  container_type: crop.container,
  graphics_assets: crop.assets,
});

function fruitRecord(fruit) {
  const [[id, count]] = Object.entries(fruit.needs);
  const requirement = { type_id: id, count };
  return { ...productRecord(fruit), tree_id: fruit.maker, requirement, graphics_assets: fruit.assets };
}

const goodRecord = (good) => ({
  ...productRecord(good),
  factory_id: good.maker,
  required_level: good.level,
  process_time: good.time,
  requirements: Object.entries(good.needs).map(([id, count]) => ({ product_id: id, count })),
});

const animalRecord = (animal) => ({
  type_id: animal.id,
  coop_type_id: animal.shelter,
  display_name: animal.name,
  description: animal.description,
  required_level: animal.level,
  required_coin: animal.coin,
  required_rainbow: 0,
  sell_price: animal.sellPrice,
  reward_xp: animal.xp,
  animal_icon: animal.icon,
  graphics_asset: animal.asset,
  products: design.goods.filter(({ maker }) => maker === animal.shelter).map(({ id }) => id),
});

const storeRecord = (row) => ({
  level: row.level,
  capacity: row.capacity,
  required_gold: row.gold,
  required_iron: row.iron,
  required_stone: row.stone,
  required_coin: row.coin,
  required_rep: row.reputation,
});

const levelRecord = (row) => ({
  level: row.level,
  xp: row.xp,
  reward_rep: row.reputation,
  garden_cap: row.gardenCap,
  factory_cap: row.factoryCap,
  quest_slots: row.questSlots,
});

const clanProductRecord = (product) => ({
  type_id: product.id,
  display_name: product.name,
  province_code: product.state,
  mean_price: product.price,
  production_time: product.time,
  icon: product.icon,
});

export const gameData = {
  items: design.items.map(itemRecord),
  crops: design.crops.map(cropRecord),
  fruits: design.fruits.map(fruitRecord),
  factory_products: design.goods.map(goodRecord),
  animals: design.animals.map(animalRecord),
  daily_quest_min_level: design.questRules.dailyMinLevel,
  global_quest_min_level: design.questRules.globalMinLevel,
  current_quest_cooldown_time: design.questRules.cooldown,
  current_quest_cooldown_skip_rainbow: design.questRules.cooldownSkipPrice,
  number_of_animals_per_house: design.ANIMALS_PER_SHELTER,
  factory_initial_slot: design.factorySlots.initial,
  factory_max_slot: design.factorySlots.max,
  productx_xp_reduction_rate: design.specialtyRules.xpLostByOthers,
  factory_slots_price: design.factorySlots.prices,
  product_level_xps: design.specialtyRules.levelXps,
  storage_level_data: design.storageLevels.map(storeRecord),
  silo_level_data: design.siloLevels.map(storeRecord),
  levels_data: design.levels.map(levelRecord),
  states: design.states.map(({ name, code }) => ({ display_name: name, code })),
  clan_products: design.clanProducts.map(clanProductRecord),
};

export const clanBuildingData = {
  clan_buildings: design.clanBuildings.map(({ id, name, icon, assets }) => ({
    type_id: id,
    display_name: name,
    icon,
    graphics_assets: assets,
  })),
};

export const apiData = {
  api_data: design.operations.map(({ name, path, method }) => ({ api_name: name, url: path, method })),
};

// Local mode has no tutorial, so its farm starts with a name and a little experience. Loading adds the mine.
const { resources, siloLevel, storageLevel, specialty, stock, buildings } = design.startingFarm;
const { coin, rainbow, reputation, gold, stone, iron } = resources;
const market = design.fixedBuildings.find(({ id }) => id === 'item_special_market');

export const initialState = {
  core_resources: { xp: 1, coin, rainbow, credit: reputation, gold, stone, iron },
  silo_level: siloLevel,
  storage_level: storageLevel,
  player_name: 'مزرعه‌ی من',
  specialty,
  buildings: [...buildings, market].map(({ id, x, y }, index) => ({
    type_id: id,
    instance_id: index + 1,
    build_start_time: 0,
    pos_x: x,
    pos_y: y,
    flip: false,
    claimed: true,
  })),
  animals: [],
  resources: Object.entries(stock).map(([id, count]) => ({ type_id: id, count })),
  processing_resources: [],
  factory_products: [],
  factory_slot_count: [],
  product_xps: [],
  quest_slots: [],
};
