// The design tables in the form the server sends them: the `data` of the `get_all` and `get_shop_packages` answers.

import { animals, decorations, factories, garden, items, shelters, trees } from './items.js';
import { crops, fruits, goods, isAnimalProduct, products } from './products.js';
import { clanLevelEggs, clanPerks, clanProducts, clanRules } from './clans.js';
import * as progression from './progression.js';
import { accountRules, achievements, avatarParts, chainRewards, dailyMissions, loginRewards } from './rewards.js';
import { coinPackages, rainbowPackages, rainbowPrices, specialOffers } from './shop.js';
import { storyQuests } from './story.js';

export const CURRENCY_CODES = { gold: 1, iron: 2, stone: 3, rainbow: 4, coin: 5, reputation: 6 };
export const PRODUCT_TYPES = { crop: 1, factory: 2, fruit: 3, animal: 4, clan: 5 };
const AVATAR_KINDS = { pattern: 1, sticker: 2, colour: 3 };
const AVATAR_SOURCES = { bought: 1, achievement: 2, free: 3 };

const serverId = (id) => [...items, ...products].find((entry) => entry.id === id)?.serverId;
const keyed = (rows, key, value) => Object.fromEntries(rows.map((row) => [row[key], value(row)]));
const byPosition = (values) => Object.fromEntries(values.map((value, index) => [index + 1, value]));

function itemEntry(item) {
  return {
    clientId: item.id,
    id: item.serverId,
    name: item.name,
    description: item.description,
    xp: item.xp,
    level: item.level,
    coin: item.coin,
    rainbow: item.rainbow,
    sellPrice: item.sellPrice,
    isUniq: item.unique,
    isSalable: item.sellable,
    buildTimeSecond: item.buildTime,
    rainbowNeededForSkip: item.skip,
    inflatedPrice: item.prices,
  };
}

function slotBuildingEntry(item) {
  const animal = animals.find(({ shelter }) => shelter === item.id);
  return {
    ...itemEntry(item),
    slotCostByCoin: animal?.coin ?? 0,
    slotSalePrice: animal?.sellPrice ?? 0,
    slotXp: animal?.xp ?? 0,
    slotInflatedPrice: animal?.prices ?? [],
  };
}

function productEntry(product, productType) {
  return {
    clientId: product.id,
    description: product.id,
    id: product.serverId,
    productType,
    name: product.name,
    buildTimeSecond: product.time,
    rainbowNeededForSkip: product.skip ?? 0,
    level: product.level ?? 1,
    xp: product.xp ?? 0,
    sellPrice: product.price,
  };
}

function cropEntry(crop) {
  return {
    ...productEntry(crop, PRODUCT_TYPES.crop),
    expirySecond: crop.decayTime,
    rainbowPrice: crop.rainbowPrice,
    rainbowNeededForRestore: crop.revivePrice,
  };
}

function recipeEntry(product, productType) {
  return {
    ...productEntry(product, productType),
    factoryId: serverId(product.maker),
    productGenerationInfoes: Object.fromEntries(Object.entries(product.needs).map(([id, n]) => [serverId(id), n])),
  };
}

function storyEntry({ id, coin, xp, dialogue, needs }) {
  return {
    id,
    coin,
    xp,
    dialogues: dialogue.map(({ portrait, text }) => ({ character: portrait, text, flip: false })),
    storiedQuestDetailsView: Object.entries(needs).map(([product, count]) => ({ productId: serverId(product), count })),
  };
}

function packageEntry(offer) {
  return {
    id: offer.id,
    name: offer.name,
    coinCount: offer.coin,
    reputationCount: offer.reputation,
    ironCount: offer.iron,
    goldCount: offer.gold,
    stoneCount: offer.stone,
    rainbowCount: offer.rainbow,
    realMoneyPrice: offer.price,
    sku: offer.sku,
    minimumPurchaseCountRequired: offer.minimumPurchases,
  };
}

const storeRow = (row) => [row.capacity, row.gold, row.iron, row.stone, row.coin, row.reputation];
const levelRow = (row) => [row.xp, row.reputation, row.gardenCap, row.factoryCap, row.questSlots, 0, 0, 0];
const mineRow = (plan) => [plan.level, plan.coin, plan.hours, plan.stone, plan.iron, plan.gold, plan.skip];
const rewardRow = ({ resource, count }) => [CURRENCY_CODES[resource], count];
const missionRow = ({ target, coin = 0, rainbow = 0, reputation = 0 }) => [target, coin, rainbow, reputation];
const perkRow = (level) => Object.values(clanPerks).map((valueAt) => valueAt[level] ?? 0);

const { questRules, factorySlots, receivedProductSlots, marketSlots, marketRules } = progression;

export const shopPackages = [...rainbowPackages, ...specialOffers].map(packageEntry);

export const getAllData = {
  dailyQuestMinLevel: questRules.dailyMinLevel,
  currentQuestMinLevel: questRules.currentMinLevel,
  farms: [itemEntry(garden)],
  factories: [...factories, ...shelters, ...trees].map(slotBuildingEntry),
  factoryMaxSlotCount: factorySlots.max,
  factorySlotDefaultCount: factorySlots.initial,
  factorySlotsPrice: factorySlots.prices,
  decorations: decorations.map((item) => ({ ...itemEntry(item), visible: true })),
  products: [
    ...crops.map(cropEntry),
    ...fruits.map((fruit) => recipeEntry(fruit, PRODUCT_TYPES.fruit)),
    ...goods.map((good) => recipeEntry(good, isAnimalProduct(good) ? PRODUCT_TYPES.animal : PRODUCT_TYPES.factory)),
    ...clanProducts.map((product) => productEntry(product, PRODUCT_TYPES.clan)),
  ],
  levelInfoes: keyed(progression.levels, 'level', levelRow),
  productLevelUpInfo: progression.specialtyRules.levelXps,
  stockInfoes: keyed(progression.storageLevels, 'level', storeRow),
  siloInfoes: keyed(progression.siloLevels, 'level', storeRow),
  fieldExtentionInfoes: progression.landPrices.map((row) => [row.coin, row.reputation, row.stone, row.iron, row.gold]),
  resources: [...rainbowPrices, ...coinPackages].map(({ resource, ...entry }) => ({
    ...entry,
    currencyType: CURRENCY_CODES[resource],
  })),
  storiedQuests: storyQuests.map(storyEntry),
  mineInfoes: keyed(progression.minePlans, 'id', mineRow),
  achievements: achievements.map(({ type, levels }) =>
    levels.map(({ id, target, rainbow, avatarPart }) => ({
      id,
      achievementType: type,
      targetValue: target,
      rainbow,
      avatarPartId: avatarPart,
    })),
  ),
  avatarParts: avatarParts.map(({ id, kind, obtained, price }) => ({
    id,
    obtainType: AVATAR_SOURCES[obtained],
    avatarPartType: AVATAR_KINDS[kind],
    price,
  })),
  maxSecondaryStockSlots: receivedProductSlots.max,
  secondaryStockDefaultCapacity: receivedProductSlots.initial,
  secondaryStockSlotInflatedCost: receivedProductSlots.prices,
  marketMinLevel: marketRules.minLevel,
  marketMaxSlotsCount: marketSlots.max,
  marketDefaultSlotsCount: marketSlots.initial,
  marketSlotPriceCoefficient: marketRules.priceCoefficient,
  marketCoolDownTime: marketRules.cooldown,
  marketExpireTime: marketRules.expireHours,
  marketSkipCost: marketRules.skipPrice,
  marketForceRefreshCost: marketRules.refreshPrice,
  marketCachingMinutes: marketRules.cachingMinutes,
  marketSlotInflatedCost: marketSlots.prices,
  packageInfoes: shopPackages,
  dailyLoginRewards: keyed(loginRewards, 'day', rewardRow),
  dailyChainRewards: keyed(chainRewards, 'day', rewardRow),
  emailVerificationRainbowReward: accountRules.emailReward,
  apiVersion: '1',
  clanCapacity: clanRules.capacity,
  makeClanPrice: clanRules.foundingPrice,
  clanLevelPerkInfo: byPosition(clanLevelEggs.map((_, index) => perkRow(index + 1))),
  clanDonationCoolDownTimeSkipCost: clanRules.donationSkipPrice,
  clanDonationCoolDownTime: clanRules.donationCooldownMinutes,
  clanQuestCooldownTime: clanRules.questCooldown,
  clanLevelUpInfo: byPosition(clanLevelEggs),
  minimumRequirementMembersForQuest: clanRules.questMinimumMembers,
  minRequiredPercentForClaimClanQuest: clanRules.questClaimPercent,
  clanQuestTime: clanRules.questMinutes,
  clanMemberCountGoldenEgg: clanRules.eggsByMemberCount,
  changeNicknameCost: accountRules.renamePrice,
  debugMode: false,
  dailyMission: keyed(dailyMissions, 'id', ({ levels }) => levels.map(missionRow)),
};
