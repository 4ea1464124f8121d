// What rainbow buys, and what the store sells. Store prices are in rials.

/** `quantity` units of a resource cost `rainbow`. The game knows the coin record by its id, 90. */
export const rainbowPrices = [
  { id: 86, resource: 'gold', quantity: 1, rainbow: 4, name: 'طلا' },
  { id: 87, resource: 'iron', quantity: 1, rainbow: 2, name: 'آهن' },
  { id: 88, resource: 'stone', quantity: 1, rainbow: 1, name: 'سنگ' },
  { id: 89, resource: 'reputation', quantity: 2, rainbow: 1, name: 'اعتبار' },
  { id: 90, resource: 'coin', quantity: 25, rainbow: 1, name: 'سکه' },
];

export const coinPackages = [
  [250, 10, 'یک مشت سکه'],
  [800, 30, 'کیسه‌ی سکه'],
  [2000, 70, 'کوزه‌ی سکه'],
  [4800, 160, 'صندوقچه‌ی سکه'],
  [11000, 350, 'گاری سکه'],
  [27000, 800, 'گنج سکه'],
].map(([quantity, rainbow, name], index) => ({ id: 91 + index, resource: 'coin', quantity, rainbow, name }));

const NOTHING = { coin: 0, rainbow: 0, reputation: 0, stone: 0, iron: 0, gold: 0, minimumPurchases: 0 };

export const rainbowPackages = [
  [40, 20000, 'یک مشت رنگین‌کمان'],
  [110, 50000, 'کیسه‌ی رنگین‌کمان'],
  [240, 100000, 'کوزه‌ی رنگین‌کمان'],
  [520, 200000, 'صندوق رنگین‌کمان'],
  [1400, 500000, 'گاری رنگین‌کمان'],
  [3000, 1000000, 'گنج رنگین‌کمان'],
].map(([rainbow, price, name], index) => ({
  ...NOTHING,
  id: index + 1,
  sku: `rainbow_pack_${index}`,
  name,
  price,
  rainbow,
}));

export const specialOffers = [
  ['starter_pack_1', 30000, 0, 'بسته‌ی خوش‌آمد', [80, 1000, 10, 10, 6, 3]],
  ['special_pack_1', 60000, 1, 'بسته‌ی بهاره', [150, 2500, 20, 18, 12, 6]],
  ['special_pack_2', 120000, 2, 'بسته‌ی تیرگان', [320, 6000, 40, 35, 25, 12]],
  ['special_pack_3', 250000, 3, 'بسته‌ی مهرگان', [700, 14000, 80, 70, 50, 25]],
  ['special_pack_4', 500000, 4, 'بسته‌ی شب یلدا', [1500, 32000, 160, 140, 100, 50]],
].map(([sku, price, minimumPurchases, name, [rainbow, coin, reputation, stone, iron, gold]], index) => ({
  id: 11 + index,
  sku,
  name,
  price,
  minimumPurchases,
  rainbow,
  coin,
  reputation,
  stone,
  iron,
  gold,
}));
