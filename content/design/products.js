// Everything that is grown or made. `needs` maps product ids to counts, `maker` is the item that makes the product,
// `price` its mean market price, and `assets` names the descriptor of each stage.

import { DAY, HOUR, MINUTE, numbered, skipPrice, worthOfTime } from './rules.js';
import { shelters, trees } from './items.js';

const WORKSHOP_MARGIN = 1.15;

const product = (id, fields) => ({ id, icon: `${id}.png`, skip: skipPrice(fields.time), ...fields });
const stages = (id, names) => Object.fromEntries(names.map((stage) => [stage, `${id}_${stage}`]));

export const crops = numbered(
  1001,
  [
    // key, level, grow time, XP, price, container
    ['wheat', 1, MINUTE, 1, 2, 'SACK', 'گندم'],
    ['corn', 2, 4 * MINUTE, 1, 4, 'SACK', 'ذرت'],
    ['carrot', 4, 8 * MINUTE, 2, 6, 'BOX', 'هویج'],
    ['sugarcane', 7, 15 * MINUTE, 3, 8, 'SACK', 'نیشکر'],
    ['cotton', 11, 30 * MINUTE, 4, 11, 'SACK', 'پنبه'],
    ['tomato', 12, 45 * MINUTE, 5, 14, 'BOX', 'گوجه‌فرنگی'],
    ['rice', 15, HOUR, 6, 16, 'SACK', 'برنج'],
    ['rose', 17, 90 * MINUTE, 7, 19, 'BOX', 'گل محمدی'],
    ['potato', 20, 2 * HOUR, 8, 22, 'SACK', 'سیب‌زمینی'],
    ['saffron', 25, 6 * HOUR, 14, 40, 'BOX', 'زعفران'],
    ['coffee', 29, 3 * HOUR, 10, 27, 'SACK', 'قهوه'],
    ['cocoa', 36, 4 * HOUR, 12, 32, 'BOX', 'کاکائو'],
  ].map(([key, level, time, xp, price, container, name]) =>
    product(`crop_${key}`, {
      name,
      level,
      time,
      xp,
      price,
      container,
      decayTime: Math.max(DAY, 12 * time),
      rainbowPrice: Math.ceil(price / 12),
      revivePrice: Math.ceil(price / 20),
      assets: stages(`crop_${key}`, ['unripe', 'ripe', 'decayed']),
    }),
  ),
);

// Recipes name their ingredients by the last part of the id. Each row: key, level, minutes, XP, ingredients, name.
const RECIPES = {
  item_factory_bakery: [
    ['bread', 1, 5, 3, { wheat: 3 }, 'نان'],
    ['corn_bread', 3, 10, 5, { corn: 2, egg: 1 }, 'نان ذرت'],
    ['sangak', 6, 20, 7, { wheat: 6 }, 'نان سنگک'],
    ['cookie', 8, 30, 11, { wheat: 2, egg: 1, sugar: 1 }, 'کلوچه'],
    ['croissant', 18, 45, 18, { wheat: 3, butter: 1, honey: 1 }, 'نان عسلی'],
  ],
  item_factory_animal_food: [
    ['chicken_feed', 1, 5, 2, { wheat: 2 }, 'دان مرغ'],
    ['cow_feed', 4, 8, 3, { corn: 2, wheat: 1 }, 'خوراک گاو'],
    ['compost', 8, 12, 4, { wheat: 2, carrot: 1 }, 'کود گیاهی'],
    ['sheep_feed', 10, 15, 4, { carrot: 2, wheat: 1 }, 'خوراک گوسفند'],
    ['rich_feed', 14, 25, 6, { corn: 3, carrot: 2 }, 'خوراک پرواری'],
  ],
  item_animal_chicken_coop: [
    ['egg', 1, 6, 2, { chicken_feed: 1 }, 'تخم‌مرغ'],
    ['poultry', 14, 60, 8, { rich_feed: 1 }, 'گوشت مرغ'],
  ],
  item_animal_shelter_cowshed: [
    ['milk', 4, 20, 4, { cow_feed: 1 }, 'شیر'],
    ['beef', 21, 150, 13, { rich_feed: 2 }, 'گوشت گوساله'],
  ],
  item_animal_shelter_sheepshed: [
    ['wool', 10, 60, 6, { sheep_feed: 1 }, 'پشم'],
    ['mutton', 24, 180, 15, { rich_feed: 2 }, 'گوشت بره'],
  ],
  item_factory_dairy: [
    ['cream', 5, 12, 6, { milk: 1 }, 'خامه'],
    ['butter', 6, 25, 9, { milk: 2 }, 'کره'],
    ['yogurt', 9, 40, 11, { milk: 2 }, 'ماست'],
    ['ice_cream', 27, 90, 32, { cream: 1, sugar: 1, saffron: 1 }, 'بستنی زعفرانی'],
  ],
  item_factory_sugar: [
    ['sugar', 7, 15, 5, { sugarcane: 2 }, 'شکر'],
    ['sugar_cubes', 10, 35, 10, { sugarcane: 4 }, 'قند'],
    ['candy', 18, 60, 16, { sugar: 1, rose: 1 }, 'آب‌نبات'],
    ['rock_candy', 25, 120, 26, { sugar: 2, saffron: 1 }, 'نبات'],
    ['sohan', 49, 260, 82, { sugar: 3, butter: 2, wheat: 4, saffron: 1 }, 'سوهان'],
  ],
  item_factory_cakery: [
    ['cupcake', 9, 30, 13, { wheat: 2, egg: 2, sugar: 1 }, 'کیک یزدی'],
    ['apple_pie', 12, 60, 20, { apple: 2, wheat: 2, butter: 1 }, 'پای سیب'],
    ['cream_cake', 22, 90, 28, { cream: 2, egg: 2, cherry: 1 }, 'کیک خامه‌ای'],
    ['baklava', 34, 150, 42, { wheat: 4, honey: 2, butter: 1 }, 'باقلوا'],
    ['feast_cake', 48, 300, 75, { chocolate_bar: 1, cream: 2, egg: 3, cherry: 2 }, 'کیک جشن'],
  ],
  item_factory_loom: [
    ['yarn', 11, 30, 10, { wool: 1 }, 'کاموا'],
    ['thread', 11, 25, 8, { cotton: 2 }, 'نخ'],
    ['fabric', 16, 70, 18, { thread: 2 }, 'پارچه'],
    ['carpet', 40, 360, 80, { yarn: 4, thread: 2, pomegranate: 2 }, 'قالیچه'],
  ],
  item_factory_cheese_maker: [
    ['white_cheese', 13, 45, 14, { milk: 3 }, 'پنیر تبریز'],
    ['kashk', 16, 80, 19, { yogurt: 2 }, 'کشک'],
    ['yellow_cheese', 26, 120, 27, { milk: 3, cream: 1 }, 'پنیر پیتزا'],
  ],
  item_factory_kitchen: [
    ['omelette', 15, 25, 14, { egg: 2, tomato: 2 }, 'املت'],
    ['chicken_rice', 15, 70, 22, { rice: 2, poultry: 1 }, 'پلو مرغ'],
    ['ash', 20, 100, 28, { wheat: 3, carrot: 2, kashk: 1 }, 'آش رشته'],
    ['dizi', 31, 180, 44, { mutton: 1, potato: 2, sangak: 1 }, 'دیزی'],
    ['fesenjan', 44, 240, 68, { poultry: 2, pomegranate_paste: 1, rice: 2 }, 'فسنجان'],
  ],
  item_factory_hive: [
    ['honey', 17, 50, 14, { rose: 2 }, 'عسل'],
    ['honeycomb', 19, 90, 20, { rose: 3 }, 'موم'],
    ['candle', 33, 120, 33, { honeycomb: 1, thread: 1 }, 'شمع'],
  ],
  item_factory_sewing: [
    ['socks', 19, 50, 20, { yarn: 2 }, 'جوراب پشمی'],
    ['shirt', 20, 80, 27, { fabric: 1, thread: 1 }, 'پیراهن'],
    ['scarf', 28, 120, 36, { yarn: 3, rose: 1 }, 'شال گردن'],
    ['dress', 38, 210, 58, { fabric: 2, thread: 1, saffron: 1 }, 'لباس محلی'],
    ['coat', 46, 300, 78, { fabric: 2, wool: 3, thread: 2 }, 'پالتو'],
  ],
  item_factory_butchery: [
    ['sausage', 21, 45, 20, { beef: 1, poultry: 1 }, 'سوسیس'],
    ['kebab', 24, 75, 28, { mutton: 1, tomato: 2 }, 'کباب'],
    ['saffron_chicken', 35, 110, 40, { poultry: 2, saffron: 1, yogurt: 1 }, 'جوجه‌کباب'],
  ],
  item_factory_conserve: [
    ['tomato_paste', 23, 60, 20, { tomato: 4 }, 'رب گوجه'],
    ['cherry_jam', 23, 90, 27, { cherry: 2, sugar: 1 }, 'مربای آلبالو'],
    ['pomegranate_paste', 28, 130, 33, { pomegranate: 3 }, 'رب انار'],
    ['rose_water', 37, 160, 42, { rose: 5 }, 'گلاب'],
    ['marmalade', 41, 200, 52, { orange: 3, sugar: 2 }, 'مربای پرتقال'],
  ],
  item_factory_fast_food: [
    ['fries', 26, 30, 18, { potato: 3 }, 'سیب‌زمینی سرخ‌کرده'],
    ['sandwich', 27, 55, 30, { bread: 1, sausage: 1, tomato: 1 }, 'ساندویچ'],
    ['burger', 33, 80, 39, { bread: 2, beef: 1, yellow_cheese: 1 }, 'همبرگر'],
    ['pizza', 39, 120, 54, { wheat: 4, yellow_cheese: 1, sausage: 1, tomato_paste: 1 }, 'پیتزا'],
  ],
  item_factory_coffee_maker: [
    ['roasted_coffee', 29, 40, 18, { coffee: 2 }, 'قهوه‌ی برشته'],
    ['ground_coffee', 31, 60, 24, { roasted_coffee: 1 }, 'پودر قهوه'],
  ],
  item_factory_coffee_shop: [
    ['black_coffee', 32, 30, 28, { ground_coffee: 1, sugar_cubes: 1 }, 'قهوه‌ی ترک'],
    ['orange_juice', 32, 40, 26, { orange: 3 }, 'آب پرتقال'],
    ['saffron_tea', 42, 70, 48, { saffron: 1, rock_candy: 1, rose: 1 }, 'دمنوش زعفران'],
    ['milkshake', 47, 100, 66, { milk: 2, ice_cream: 1, cocoa: 1 }, 'شیرکاکائو بستنی'],
  ],
  item_factory_chocolate_maker: [
    ['chocolate_bar', 36, 90, 36, { cocoa: 2, sugar: 1, milk: 1 }, 'شکلات تخته‌ای'],
    ['doughnut', 43, 130, 56, { chocolate_bar: 1, wheat: 3, egg: 1 }, 'دونات شکلاتی'],
    ['chocolate_box', 50, 280, 90, { chocolate_bar: 2, cherry: 2, honey: 1 }, 'جعبه‌ی شکلات'],
  ],
};

const FRUITS = [
  // key, minutes, XP, ingredients
  ['apple', 60, 7, { compost: 1 }, 'سیب'],
  ['pomegranate', 120, 11, { compost: 1 }, 'انار'],
  ['cherry', 180, 14, { compost: 2 }, 'آلبالو'],
  ['orange', 240, 17, { compost: 2 }, 'پرتقال'],
];

/** "item_factory_bakery" makes "factory_bakery_product_…"; every shelter makes "animal_shelter_…_product_…". */
function goodId(maker, key) {
  return `${maker.replace(/^item_/, '').replace(/^animal_(shelter_)?/, 'animal_shelter_')}_product_${key}`;
}

const idsByKey = new Map([
  ...crops.map(({ id }) => [id.replace(/^crop_/, ''), id]),
  ...FRUITS.map(([key]) => [key, `fruit_${key}`]),
  ...Object.entries(RECIPES).flatMap(([maker, rows]) => rows.map(([key]) => [key, goodId(maker, key)])),
]);

/** The full id of the product with this short key. An unknown key is kept, for the design check to report. */
export const productId = (key) => idsByKey.get(key) ?? key;

/** Turns `{ wheat: 3 }` into `{ crop_wheat: 3 }`. */
export const basket = (counts) => Object.fromEntries(Object.entries(counts).map(([key, n]) => [productId(key), n]));

export const fruits = numbered(
  1101,
  FRUITS.map(([key, minutes, xp, needs, name]) => {
    const tree = trees.find(({ id }) => id === `item_tree_${key}`);
    return product(`fruit_${key}`, {
      name,
      maker: tree.id,
      level: tree.level,
      time: minutes * MINUTE,
      xp,
      needs: basket(needs),
      assets: stages(`fruit_${key}`, ['unripe', 'ripe']),
    });
  }),
);

/** What factories and shelters make. Each maker has a block of ten server ids. */
export const goods = Object.entries(RECIPES).flatMap(([maker, rows], block) =>
  numbered(
    2001 + 10 * block,
    rows.map(([key, level, minutes, xp, needs, name]) =>
      product(goodId(maker, key), { name, maker, level, time: minutes * MINUTE, xp, needs: basket(needs) }),
    ),
  ),
);

export const products = [...crops, ...fruits, ...goods];

export const isAnimalProduct = ({ maker }) => shelters.some(({ id }) => id === maker);

/** What a basket of products fetches at mean prices. */
export function worthOf(needs) {
  return Object.entries(needs).reduce((sum, [id, count]) => sum + count * priceOf(id), 0);
}

function priceOf(id) {
  const made = products.find((candidate) => candidate.id === id);
  if (!made) return 0;
  if (made.price === undefined) {
    made.price = 0; // Ends a circular recipe, which the design check then reports.
    made.price = Math.round(WORKSHOP_MARGIN * worthOf(made.needs) + worthOfTime(made.time));
  }
  return made.price;
}

products.forEach(({ id }) => priceOf(id));
