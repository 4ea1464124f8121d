// What the player earns besides produce: achievements, avatar parts, daily rewards and missions.

import { sequence, tidy } from './rules.js';

// The position in this table, from 1, is the achievement's type.
const ACHIEVEMENT_TARGETS = {
  crop_generated: [100, 2000, 20000],
  market_sales: [10, 150, 1500],
  market_sales_in_one_day: [5, 15, 40],
  daily_quest_submited: [3, 30, 150],
  continuous_daily_quest_submited: [3, 7, 21],
  participation_global_quest: [1, 10, 50],
  donation: [10, 150, 1000],
  revive_other_farms: [5, 60, 400],
  xp_gained: [1000, 20000, 150000],
  coin_gained: [2000, 50000, 500000],
  silo_level: [3, 8, 15],
  stock_level: [3, 8, 15],
  factory_count: [5, 10, 16],
  decoration_count: [12, 30, 80],
  friend_count: [3, 10, 30],
  clan_joined: [1],
  product_expertise: [3, 6, 10],
  player_level: [10, 25, 50],
  gift_boxes_opened: [5, 40, 200],
  current_quest_submited: [10, 200, 2000],
  factory_product_generated: [50, 1000, 10000],
  fruit_generated: [20, 300, 3000],
  livestock_product_generated: [30, 600, 6000],
  tree_bought: [3, 12, 30],
  animal_bought: [4, 12, 24],
  field_extentions_unlocked: [3, 20, 54],
  reputation_gained: [100, 1000, 5000],
};
const ACHIEVEMENT_RAINBOW = [2, 5, 12];

// The last level of these achievements also gives an avatar part, which cannot be had in any other way.
const AVATAR_TROPHIES = {
  crop_generated: 231,
  market_sales: 232,
  donation: 233,
  player_level: 234,
  livestock_product_generated: 235,
  field_extentions_unlocked: 236,
  clan_joined: 123,
  friend_count: 160,
};

export const achievements = Object.entries(ACHIEVEMENT_TARGETS).map(([name, targets], index) => ({
  name,
  type: index + 1,
  levels: targets.map((target, step) => ({
    id: 10 * (index + 1) + step + 1,
    target,
    rainbow: ACHIEVEMENT_RAINBOW[step],
    avatarPart: step === targets.length - 1 ? (AVATAR_TROPHIES[name] ?? null) : null,
  })),
}));

function avatarRange(kind, first, count, freeCount, price) {
  return sequence(count, (n) => {
    const id = first + n - 1;
    if (Object.values(AVATAR_TROPHIES).includes(id)) return { id, kind, obtained: 'achievement', price: 0 };
    return n <= freeCount ? { id, kind, obtained: 'free', price: 0 } : { id, kind, obtained: 'bought', price };
  });
}

export const avatarParts = [
  ...avatarRange('pattern', 101, 23, 8, 4),
  ...avatarRange('pattern', 124, 37, 10, 3),
  ...avatarRange('sticker', 201, 36, 12, 5),
  ...avatarRange('colour', 301, 22, 12, 2),
];

const LOGIN_DAYS = 60;
const LOGIN_WEEK = [
  ['coin', 50],
  ['stone', 2],
  ['reputation', 3],
  ['iron', 2],
  ['coin', 120],
  ['gold', 1],
  ['rainbow', 3],
];

/** One reward for each day the player logs in. The week repeats, a quarter richer each time. */
export const loginRewards = sequence(LOGIN_DAYS, (day) => {
  const [resource, count] = LOGIN_WEEK[(day - 1) % LOGIN_WEEK.length];
  const week = Math.floor((day - 1) / LOGIN_WEEK.length);
  return { day, resource, count: tidy(count * (1 + week / 4)) };
});

/** Rewards for logging in on days in a row. */
export const chainRewards = [
  ['coin', 40],
  ['stone', 3],
  ['iron', 3],
  ['gold', 2],
  ['rainbow', 5],
].map(([resource, count], index) => ({ day: index + 1, resource, count }));

export const dailyMissions = [
  // id, name, targets, coins for the first target
  [1, 'harvest_crops', [20, 60, 150], 40],
  [2, 'current_quest', [2, 5, 10], 60],
  [4, 'donate_product', [2, 6, 12], 50],
  [8, 'revive_others', [1, 3, 6], 40],
  [16, 'factory_product', [5, 15, 35], 50],
  [32, 'shop_market', [1, 4, 8], 40],
].map(([id, name, [easy, fair, hard], coin]) => ({
  id,
  name,
  levels: [
    { target: easy, coin },
    { target: fair, reputation: 4 },
    { target: hard, rainbow: 2 },
  ],
}));

export const accountRules = { emailReward: 10, renamePrice: 20 };
