// Everything that stands on the farm. `size` is the footprint in cells as [up-left, up-right]; `asset` names both the
// descriptor and, with ".png", the shop icon.

import { HOUR, MINUTE, numbered, risingPrices, skipPrice } from './rules.js';

const RESALE_SHARE = 0.25;

function item(id, type, { prices = [0], rainbow = 0, buildTime = 0, ...rest }) {
  const asset = id.replace(/^item_/, '');
  return {
    id,
    type,
    asset,
    icon: `${asset}.png`,
    level: 1,
    xp: 0,
    coin: prices[0],
    prices,
    rainbow,
    buildTime,
    skip: buildTime > 0 ? skipPrice(buildTime) : 0,
    sellPrice: Math.floor(prices[0] * RESALE_SHARE),
    sellable: false,
    unique: false,
    ...rest,
  };
}

export const garden = item('item_special_garden', 'SPECIAL', {
  serverId: 1,
  name: 'زمین کشاورزی',
  description: 'برای کاشتن محصول',
  size: [2, 2],
  prices: [5],
  xp: 1,
  sellable: true,
});

/** Buildings that every farm has from the start. They are never bought, so the server has no number for them. */
export const specials = [
  ['silo', [3, 3], 'سیلو', 'جای محصول‌ها و میوه‌ها'],
  ['storage', [4, 4], 'انبار', 'جای کالاهای کارگاه‌ها'],
  ['town_hall', [5, 5], 'دهیاری', 'سفارش‌های اهالی ده'],
  ['clan_office', [4, 4], 'دفتر اتحادیه', 'راه آبادی اتحادیه'],
  ['mine', [6, 6], 'معدن', 'سنگ و آهن و طلا'],
  ['market', [5, 5], 'بازار', 'خرید و فروش با همسایه‌ها'],
].map(([key, size, name, description]) =>
  item(`item_special_${key}`, 'SPECIAL', { name, description, size, unique: true }),
);

export const factories = numbered(
  101,
  [
    // key, level, coins, build time, XP
    ['bakery', 1, 50, 5 * MINUTE, 5, 'نانوایی', 'نان داغ تنوری'],
    ['animal_food', 1, 60, 5 * MINUTE, 5, 'آسیاب خوراک دام', 'خوراک مرغ و دام'],
    ['dairy', 5, 250, 15 * MINUTE, 10, 'ماست‌بندی', 'خامه و کره و ماست'],
    ['sugar', 7, 450, 30 * MINUTE, 14, 'قندریزی', 'شکر و قند و نبات'],
    ['cakery', 9, 800, HOUR, 18, 'قنادی', 'کیک و شیرینی تازه'],
    ['loom', 11, 1200, 2 * HOUR, 22, 'بافندگی', 'نخ و پارچه و قالی'],
    ['cheese_maker', 13, 1800, 3 * HOUR, 26, 'پنیرسازی', 'پنیر و کشک محلی'],
    ['kitchen', 15, 2600, 4 * HOUR, 30, 'آشپزخانه', 'غذای خانگی ایرانی'],
    ['hive', 17, 3500, 5 * HOUR, 34, 'زنبورستان', 'عسل و موم طبیعی'],
    ['sewing', 19, 4800, 6 * HOUR, 38, 'خیاطی', 'رخت نو برای اهالی'],
    ['butchery', 21, 6400, 8 * HOUR, 42, 'قصابی', 'گوشت آماده‌ی پخت'],
    ['conserve', 23, 8200, 10 * HOUR, 46, 'مرباپزی', 'مربا و رب و ترشی'],
    ['fast_food', 26, 11000, 12 * HOUR, 52, 'اغذیه‌فروشی', 'ساندویچ و پیتزا'],
    ['coffee_maker', 29, 15000, 16 * HOUR, 58, 'قهوه‌سابی', 'قهوه‌ی تازه برشته'],
    ['coffee_shop', 32, 20000, 20 * HOUR, 64, 'قهوه‌خانه', 'نوشیدنی گرم و خنک'],
    ['chocolate_maker', 36, 28000, 24 * HOUR, 72, 'شکلات‌سازی', 'شکلات دست‌ساز'],
  ].map(([key, level, coin, buildTime, xp, name, description]) =>
    item(`item_factory_${key}`, 'FACTORY', {
      name,
      description,
      size: [4, 4],
      level,
      prices: risingPrices(coin, 3, 3),
      buildTime,
      xp,
      sellable: true,
    }),
  ),
);

export const shelters = numbered(
  201,
  [
    // id, level, coins, XP
    ['item_animal_chicken_coop', 1, 30, 2, 'مرغدانی', 'جای چهار مرغ'],
    ['item_animal_shelter_cowshed', 4, 150, 8, 'گاوداری', 'جای چهار گاو'],
    ['item_animal_shelter_sheepshed', 10, 700, 16, 'آغل', 'جای چهار گوسفند'],
  ].map(([id, level, coin, xp, name, description]) =>
    item(id, 'ANIMAL', {
      name,
      description,
      size: [8, 8],
      level,
      prices: risingPrices(coin, 3, 4),
      xp,
      sellable: true,
    }),
  ),
);

export const trees = numbered(
  301,
  [
    // key, level, coins, XP
    ['apple', 8, 160, 6, 'درخت سیب', 'سیب سرخ دماوند'],
    ['pomegranate', 16, 420, 10, 'درخت انار', 'انار شیرین ساوه'],
    ['cherry', 22, 760, 14, 'درخت آلبالو', 'آلبالوی ترش و آبدار'],
    ['orange', 30, 1300, 18, 'درخت پرتقال', 'پرتقال خوش‌عطر شمال'],
  ].map(([key, level, coin, xp, name, description]) =>
    item(`item_tree_${key}`, 'TREE', {
      name,
      description,
      size: [2, 2],
      level,
      prices: risingPrices(coin, 6, 1.25),
      xp,
      sellable: true,
    }),
  ),
);

export const decorations = numbered(
  401,
  [
    // key, size, level, price, XP
    ['fence', [1, 2], 1, { coin: 10 }, 1, 'پرچین', 'نرده‌ی چوبی باغ'],
    ['flower_pot', [1, 1], 1, { coin: 25 }, 1, 'گلدان شمعدانی', 'صفای هر حیاط'],
    ['hay_bale', [1, 1], 2, { coin: 40 }, 1, 'بسته‌ی کاه', 'یادگار خرمن'],
    ['cypress', [1, 1], 3, { coin: 80 }, 2, 'سرو', 'همیشه سبز و سربلند'],
    ['scarecrow', [1, 1], 4, { coin: 120 }, 2, 'مترسک', 'نگهبان کشتزار'],
    ['jars', [1, 1], 6, { coin: 180 }, 3, 'کوزه‌ها', 'سفال لالجین'],
    ['lantern', [1, 1], 8, { coin: 260 }, 3, 'فانوس', 'روشنی شب‌های ده'],
    ['well', [2, 2], 10, { coin: 500 }, 5, 'چاه آب', 'آب خنک قنات'],
    ['cart', [2, 2], 12, { coin: 750 }, 6, 'گاری', 'پر از بار تازه'],
    ['daybed', [2, 2], 14, { coin: 1100 }, 8, 'تخت چوبی', 'جای چای عصرانه'],
    ['pool', [3, 3], 18, { rainbow: 15 }, 12, 'حوض فیروزه', 'با ماهی‌های قرمز'],
    ['rose_arch', [1, 2], 24, { coin: 3200 }, 14, 'طاق گل', 'پوشیده از گل محمدی'],
    ['dovecote', [3, 3], 28, { coin: 6500 }, 20, 'کبوترخانه', 'برج کبوترهای ده'],
    ['windmill', [3, 3], 35, { rainbow: 40 }, 30, 'آسیاب بادی', 'همدم بادهای دشت'],
    ['pavilion', [3, 3], 45, { rainbow: 75 }, 50, 'کوشک', 'نگین باغ ایرانی'],
  ].map(([key, size, level, { coin = 0, rainbow = 0 }, xp, name, description]) =>
    item(`item_decoration_${key}`, 'PROP', {
      name,
      description,
      size,
      level,
      prices: [coin],
      rainbow,
      xp,
      sellable: true,
    }),
  ),
);

export const items = [garden, ...specials, ...factories, ...shelters, ...trees, ...decorations];

export const animals = [
  // id, shelter, coins, XP
  ['animal_chicken', 'item_animal_chicken_coop', 20, 1, 'مرغ', 'تخم می‌گذارد'],
  ['animal_cow', 'item_animal_shelter_cowshed', 60, 3, 'گاو', 'شیر می‌دهد'],
  ['animal_sheep', 'item_animal_shelter_sheepshed', 200, 5, 'گوسفند', 'پشم می‌دهد'],
].map(([id, shelter, coin, xp, name, description]) => ({
  id,
  shelter,
  name,
  description,
  asset: id,
  icon: `${id}.png`,
  level: shelters.find((candidate) => candidate.id === shelter).level,
  coin,
  prices: risingPrices(coin, 8, 1.4),
  sellPrice: Math.floor(coin * RESALE_SHARE),
  xp,
}));

/** The clan village. `assets` holds the look without a clan, then the looks of building levels 1 to 4. */
export const clanBuildings = [
  ['factory', 'کارگاه اتحادیه'],
  ['clan_office', 'دفتر اتحادیه'],
  ['hall', 'تالار اتحادیه'],
  ['market', 'بازار اتحادیه'],
  ['storage', 'انبار اتحادیه'],
  ['bank', 'صندوق اتحادیه'],
].map(([key, name]) => ({
  id: `item_clan_${key}`,
  name,
  icon: `clan_${key}.png`,
  assets: [0, 1, 2, 3, 4].map((look) => `clan_${key}_${look}`),
}));
