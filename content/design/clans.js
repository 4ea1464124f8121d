// Clans: where they may settle, what their factory makes there, and how they grow.

import { HOUR, numbered, sequence, tidy } from './rules.js';

const PROVINCES = [
  ['تهران', 'mirror', 'آینه‌ی قلم‌زنی'],
  ['اصفهان', 'enamel_vase', 'گلدان میناکاری'],
  ['فارس', 'inlaid_box', 'جعبه‌ی خاتم'],
  ['خراسان', 'turquoise_ring', 'انگشتر فیروزه'],
  ['آذربایجان', 'leather_shoes', 'کفش چرمی'],
  ['گیلان', 'tea', 'چای لاهیجان'],
  ['مازندران', 'basket', 'سبد حصیری'],
  ['خوزستان', 'dates', 'خرما'],
  ['کرمان', 'pistachio', 'پسته'],
  ['یزد', 'termeh', 'ترمه'],
  ['کردستان', 'daf', 'دف'],
  ['هرمزگان', 'pearl', 'مروارید'],
];

export const states = PROVINCES.map(([name], index) => ({ code: index + 1, name }));

export const clanProducts = numbered(
  3001,
  PROVINCES.map(([, key, name], index) => ({
    id: `clan_product_${key}`,
    icon: `clan_product_${key}.png`,
    name,
    state: index + 1,
    price: 400,
    time: 24 * HOUR,
  })),
);

const CLAN_LEVELS = 20;

/** Golden eggs at which clan level 1, 2, … begins. */
export const clanLevelEggs = sequence(CLAN_LEVELS, (level) => tidy(10 * (level - 1) ** 1.8));

/** The perks in the order the server lists them, each as `{ clan level: value }`. Values are percent unless noted. */
export const clanPerks = {
  mineOutput: { 2: 1, 9: 2, 16: 3 }, // Units added to each find.
  clanQuestXp: { 4: 5, 11: 10, 18: 20 },
  clanQuestCoin: { 6: 5, 13: 10, 19: 20 },
  factoryHoursSaved: { 5: 2, 12: 4, 20: 8 },
  dailyQuestXp: { 3: 5, 10: 10, 17: 15 },
  dailyQuestCoin: { 7: 5, 14: 10, 19: 15 },
  currentQuestXp: { 4: 3, 8: 6, 15: 10 },
  currentQuestCoin: { 6: 3, 10: 6, 16: 10 },
  extraGoldenEggs: { 8: 1, 14: 2, 20: 4 },
};

export const clanRules = {
  capacity: 30,
  foundingPrice: 500,
  donationCooldownMinutes: 240,
  donationSkipPrice: 6,
  questCooldown: 6 * HOUR,
  questMinutes: 48 * 60,
  questMinimumMembers: 3,
  questClaimPercent: 70,
  eggsByMemberCount: { 1: 5, 5: 10, 10: 18, 15: 26, 20: 35, 25: 45, 30: 60 },
};
