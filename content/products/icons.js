// The picture of each product, by the last part of its id. Where the icon set lacks the thing, it is drawn.

import { emoji } from '../art/emoji.js';
import { palette, tones } from '../art/palette.js';
import { circle, ellipse, group, line, path, place, polygon, rect, star, stroke, times } from '../art/svg.js';
import { ball, bean, blade, block, boteh, bottle, bowl, heap, jar, plate } from './vessels.js';
import { sack, scatter, skewer, sprig, tumbler } from './vessels.js';

export const ICON_SIDE = 64;

const { adobe, brick, copper, cream, cypress, gold, grass, lapis, leaf, plum, pomegranate, rose } = palette;
const { saffron, sand, sky, soil, straw, terracotta, turquoise, walnut, white, wood } = palette;

const stock = (name) => emoji(name, 0, 0, ICON_SIDE);
const badge = (name) => emoji(name, 0, 0, 22);
const dots = (spots, radius, colour) => spots.map(([x, y]) => circle(x, y, radius, colour));
const fan = (angles, body, y = 28) => scatter(angles.map((angle) => [0, y, angle]), () => body);

const wheatEar = [
  line([[0, 0], [0, -40]], straw.dark, 2.5),
  times(
    4,
    (n) => scatter(
      [[0, -22 - 7 * n, -35], [0, -22 - 7 * n, 35]],
      (side) => blade(13, 7, side ? straw.dark : gold.base),
    ),
  ),
  place(0, -46, blade(13, 7, gold.light)),
];

const cane = [
  place(0, -44, [
    place(0, 0, blade(17, 7, leaf.base), { rotate: -25 }),
    place(0, 0, blade(15, 7, leaf.dark), { rotate: 30 }),
  ]),
  times(4, (n) => [rect(-4.5, -12 - 11.5 * n, 9, 11, grass.light, 2), rect(-5, -13 - 11.5 * n, 10, 2.5, leaf.dark, 1)]),
];

const fluff = (spots, radius, tone) => spots.map(([x, y]) => ball(x, y, radius, tone));

const pomegranateFruit = [
  polygon([[-6, -18], [-10, -30], [-3, -26], [0, -32], [3, -26], [10, -30], [6, -18]], pomegranate.dark),
  ball(0, 4, 25, pomegranate),
  ellipse(8, 9, 12, 14, cream.base),
  dots([[5, 1], [12, 2], [2, 8], [9, 9], [16, 9], [5, 16], [12, 16]], 3.2, pomegranate.dark),
];

const rosette = [
  times(3, (n) => place(0, 4, blade(28, 18, leaf.base), { rotate: 115 + 65 * n })),
  times(6, (n) => place(0, -4, circle(0, -14, 11, rose.dark), { rotate: 60 * n })),
  times(5, (n) => place(0, -4, circle(0, -9, 9, rose.base), { rotate: 72 * n + 20 })),
  circle(0, -4, 9, rose.light),
  path('M-1 -4q3 -3 4 1t-6 4t-2 -9', stroke(rose.dark, 1.8)),
];

const crocus = [
  fan([-22, 22], blade(34, 6, leaf.dark), 31),
  line([[0, 30], [0, 10]], leaf.base, 4),
  fan([-22, 22], blade(42, 22, plum.dark), 16),
  fan([-16, 0, 16], [line([[0, 0], [0, -42]], pomegranate.base, 2.5), circle(0, -42, 3, pomegranate.base)], 14),
  fan([-52, 52], blade(37, 20, plum.base), 16),
  place(0, 17, blade(32, 22, plum.light)),
];

const hexagon = (radius, colour) => star(0, 0, radius, radius, 3, colour);
const COMB_CELLS = [[0, 0], [-18, 0], [18, 0], [-9, -16], [9, -16], [-9, 16], [9, 16]];

const pistachio = [
  ellipse(0, -3, 8, 14, grass.base),
  path('M0 17C-15 14 -14 -8 -6 -16Q-6 4 0 17', sand.light),
  path('M0 17C15 14 14 -8 6 -16Q6 4 0 17', sand.base),
];

const CROPS_AND_FRUITS = {
  wheat: [fan([-24, 24, 0], wheatEar, 29), rect(-7, 15, 14, 5, pomegranate.base, 2)],
  corn: stock('ear-of-corn'),
  carrot: stock('carrot'),
  sugarcane: [scatter([[-9, 29, -10], [9, 29, 14], [0, 30, 2]], () => cane), rect(-16, 10, 33, 4, wood.base, 2)],
  cotton: [
    line([[0, 12], [3, 29]], walnut.base, 4),
    fan([-75, 75, -125, 125], blade(26, 12, wood.dark), 10),
    fluff([[0, -16], [-14, -5], [14, -5], [0, 3]], 13.5, white),
  ],
  tomato: stock('tomato'),
  rice: sack(sand, white, badge('sheaf-of-rice')),
  rose: rosette,
  potato: stock('potato'),
  saffron: crocus,
  coffee: [
    scatter([[-2, -4, -55], [0, -4, 40]], (n) => blade(34, 18, n ? cypress.base : leaf.base)),
    fluff([[-13, 4], [13, 4], [0, -2], [-7, 18], [9, 18]], 10, terracotta),
  ],
  cocoa: place(0, 0, [
    line([[0, -24], [0, -32]], walnut.base, 4),
    path('M0 -27C26 -18 22 16 0 33C-22 16 -26 -18 0 -27', saffron.dark),
    path('M0 -27C12 -16 11 16 0 33C-11 16 -12 -16 0 -27', stroke(brick.line, 1.5, saffron.base)),
    line([[0, -18], [0, 20]], saffron.light, 2),
    place(0, -27, blade(24, 12, leaf.base), { rotate: -100 }),
  ], { rotate: 35 }),
  apple: stock('red-apple'),
  pomegranate: pomegranateFruit,
  cherry: stock('cherries'),
  orange: stock('tangerine'),
};

const FARMYARD = {
  chicken_feed: sack(straw, gold, badge('chicken')),
  cow_feed: sack(turquoise, grass, badge('cow-face')),
  compost: sack(wood, soil, badge('seedling')),
  sheep_feed: sack(rose, straw, badge('ewe')),
  rich_feed: sack(plum, saffron, star(0, 1, 12, 6, 5, gold.base)),
  egg: [
    place(-10, -2, emoji('egg', 0, 0, 50), { rotate: -12 }),
    ellipse(13, 11, 14, 17, adobe.dark),
    ellipse(11.5, 9, 12, 15, adobe.base),
  ],
  poultry: stock('poultry-leg'),
  milk: bottle(white, badge('cow-face')),
  beef: stock('cut-of-meat'),
  wool: [
    fluff([[-9, -14], [10, -14], [-18, 1], [18, 1], [-10, 14], [10, 14], [0, 0]], 13, cream),
    scatter([[-14, 2], [10, -11], [8, 13]], () => path('M0 0q3 -3 4 1t-6 3t-1 -8', stroke(sand.dark, 1.8))),
  ],
  mutton: stock('meat-on-bone'),
  honey: stock('honey-pot'),
  honeycomb: scatter(COMB_CELLS, (n) => [hexagon(12.5, gold.light), hexagon(8, n % 3 ? gold.dark : saffron.base)]),
  candle: stock('candle'),
};

const BAKED_AND_SWEET = {
  bread: stock('bread'),
  corn_bread: [plate([block(-9, 6, 16, 14, gold), block(12, 10, 13, 12, gold)]), emoji('ear-of-corn', 12, -16, 28)],
  sangak: [
    path('M-29 16Q-30 6 -16 -4L20 -28Q30 -31 28 -20L10 20Q4 32 -8 28Z', adobe.dark),
    path('M-25 15Q-26 7 -14 -1L21 -25Q26 -26 25 -20L7 18Q3 27 -7 24Z', adobe.base),
    dots([[-15, 12], [-6, 17], [-6, 5], [2, 10], [3, -3], [10, -1], [11, -11], [19, -17]], 2.4, wood.base),
  ],
  cookie: stock('cookie'),
  croissant: stock('croissant'),
  sugar: bowl(rose, heap(white, 24, 21)),
  sugar_cubes: [block(-14, 26, 14, 16, white), block(15, 26, 14, 16, white), block(0, 3, 14, 16, white)],
  candy: stock('candy'),
  rock_candy: place(0, 0, [
    line([[0, 0], [0, 33]], wood.light, 4),
    ball(0, 33, 4, wood),
    scatter(
      [[0, -20, 10], [-7, -9, 40], [7, -10, -20], [-6, 3, -15], [7, 2, 30], [0, 11, 0], [0, -4, 55]],
      () => block(0, 8, 8, 9, gold),
    ),
  ], { rotate: 35 }),
  cupcake: stock('cupcake'),
  apple_pie: stock('pie'),
  cream_cake: stock('shortcake'),
  baklava: plate(
    [[0, -6], [-14, 5], [14, 5], [0, 13]].map(([x, y]) => [
      block(x, y, 12, 9, copper),
      dots([[x - 2, y - 15], [x + 3, y - 14]], 2.4, grass.light),
    ]),
  ),
  sohan: [
    ellipse(0, 9, 30, 20, turquoise.dark),
    ellipse(0, 2, 30, 20, turquoise.light),
    ellipse(0, 1, 25, 16, saffron.dark),
    ellipse(0, -3, 25, 16, saffron.base),
    ellipse(-3, -5, 19, 11, saffron.light),
    scatter([[-14, -1, -40], [-4, -7, 30], [7, -8, 80], [15, 1, 20], [4, 6, -70], [-8, 7, 10]], (n) =>
      blade(9, 5, n % 2 ? leaf.base : leaf.dark)),
  ],
  feast_cake: stock('birthday-cake'),
  chocolate_bar: stock('chocolate-bar'),
  doughnut: stock('doughnut'),
  chocolate_box: [
    path('M0 29C-44 2 -26 -36 0 -17C26 -36 44 2 0 29', pomegranate.base),
    path('M0 23C-36 0 -22 -29 0 -11C22 -29 36 0 0 23', gold.light),
    fluff([[-13, -7], [13, -7], [0, 11]], 7, walnut),
    ball(0, -2, 5.5, white),
  ],
};

const DAIRY = {
  cream: bowl(lapis, [
    heap(cream, 23, 11),
    place(0, -8, heap(white, 15, 10)),
    place(1, -14, blade(16, 10, white.light), { rotate: 15 }),
  ]),
  butter: stock('butter'),
  yogurt: bowl(turquoise, [ellipse(0, -1, 25, 8, white.light), sprig(2, 0)]),
  ice_cream: [
    polygon([[-14, 0], [14, 0], [0, 31]], adobe.dark),
    line([[-8, 8], [4, 18]], wood.dark, 1.5),
    fluff([[-10, -5], [10, -5], [0, -18]], 12, tones(gold.light)),
    dots([[-12, -3], [3, -22], [11, -3], [-2, -13]], 1.8, leaf.base),
  ],
  white_cheese: plate([block(0, 10, 22, 19, white), sprig(0, -17)]),
  kashk: bowl(terracotta, fluff([[-14, -4], [14, -4], [0, -2], [-7, -16], [8, -15]], 9, cream)),
  yellow_cheese: stock('cheese-wedge'),
};

const CLOTH = {
  yarn: stock('yarn'),
  thread: stock('thread'),
  fabric: [
    path('M-20 -12H26V24Q14 18 3 24T-20 24Z', turquoise.base),
    dots([[-10, 4], [4, 4], [18, 4], [-3, 14], [11, 14]], 2.5, cream.light),
    rect(-28, -24, 55, 19, turquoise.dark, 8),
    rect(-24, -24, 51, 13, turquoise.light, 6),
    ellipse(-22, -14.5, 7, 9.5, stroke(turquoise.line, 2, turquoise.base)),
  ],
  carpet: place(0, 0, [
    times(8, (n) => line([[-17.5 + 5 * n, -29], [-17.5 + 5 * n, 29]], cream.base, 3)),
    rect(-21, -24, 42, 48, lapis.dark),
    rect(-16, -19, 32, 38, stroke(gold.base, 1.5, pomegranate.base)),
    star(0, 0, 13, 8, 4, cream.base),
    star(0, 0, 7, 4, 8, turquoise.dark),
    dots([[-11, -14], [11, -14], [-11, 14], [11, 14]], 2.5, gold.base),
  ], { rotate: 10 }),
  socks: stock('socks'),
  shirt: stock('t-shirt'),
  scarf: stock('scarf'),
  dress: stock('dress'),
  coat: stock('coat'),
};

const stew = (tone) => [ellipse(0, -1, 25, 8, tone.base), ellipse(-4, -2, 17, 4.5, tone.light)];
const steam = [-9, 0, 9].map((x) => path(`M${x} -13q-4 -4 0 -8t0 -7`, stroke(white.light, 2.5)));

const MEALS = {
  omelette: stock('shallow-pan-of-food'),
  chicken_rice: [
    plate([
      place(-4, 3, heap(white, 21, 24)),
      place(-4, -13, heap(gold, 11, 9)),
      dots([[-9, -14], [-1, -16], [-4, -9]], 1.7, pomegranate.base),
    ]),
    emoji('poultry-leg', 15, 9, 30),
  ],
  ash: bowl(copper, [stew(leaf), path('M-15 -1q5 -7 10 0t10 0t10 0', stroke(cream.light, 2.5)), steam]),
  dizi: [
    ellipse(0, -4, 28, 7, stroke(palette.iron.dark, 4)),
    path('M-17 -16C-30 4 -22 28 -10 28H10C22 28 30 4 17 -16Z', palette.iron.base),
    path('M17 -16C30 4 22 28 10 28Q22 10 10 -16Z', palette.iron.dark),
    ellipse(0, -17, 20, 9, palette.iron.light),
    ellipse(0, -17, 16, 6.5, terracotta.base),
    fluff([[-7, -19], [6, -20]], 5.5, straw),
  ],
  fesenjan: bowl(lapis, [
    heap(walnut, 25, 13),
    dots([[-9, -5], [0, -10], [8, -4], [-1, -2], [15, -2]], 2.4, pomegranate.light),
    sprig(4, -11),
  ]),
  sausage: scatter([[-4, -9, -20], [4, 11, -20]], () => [
    path('M-20 -5Q0 10 20 -5', stroke(terracotta.dark, 15)),
    path('M-20 -7Q0 7 20 -7', stroke(terracotta.base, 10)),
    path('M-16 -7Q-8 -2 0 -2', stroke(terracotta.light, 2.5)),
  ]),
  kebab: [scatter([[-3, -11, -28], [2, 7, -28]], () => skewer(wood)), emoji('tomato', 17, 18, 24)],
  saffron_chicken: [scatter([[3, -11, 28], [-2, 7, 28]], () => skewer(gold)), emoji('lemon', -17, 18, 24)],
  tomato_paste: jar(terracotta, leaf, badge('tomato')),
  cherry_jam: jar(tones(pomegranate.dark), white, badge('cherries')),
  pomegranate_paste: bottle(tones(pomegranate.line), place(0, 0, pomegranateFruit, { scale: 0.33 })),
  rose_water: bottle(tones(rose.light), place(0, 0, rosette, { scale: 0.36 })),
  marmalade: jar(saffron, turquoise, badge('tangerine')),
  fries: stock('french-fries'),
  sandwich: stock('sandwich'),
  burger: stock('hamburger'),
  pizza: stock('pizza'),
};

const DRINKS = {
  roasted_coffee: scatter(
    [[-14, 10, -35], [14, 12, 40], [0, -13, 75]],
    () => place(0, 0, bean(walnut), { scale: 1.3 }),
  ),
  ground_coffee: sack(terracotta, walnut, place(0, 0, bean(walnut), { scale: 0.8, rotate: 30 })),
  black_coffee: stock('hot-beverage'),
  orange_juice: tumbler(saffron, emoji('tangerine', -17, 16, 26)),
  saffron_tea: [
    ellipse(0, 24, 26, 7, turquoise.base),
    path('M-15 -16C-13 0 -8 0 -13 12Q-15 25 0 25Q15 25 13 12C8 0 13 0 15 -16Z', sky.light),
    path('M-12 -9C-10 1 -6 1 -11 13Q-12 22 0 22Q12 22 11 13C6 1 10 1 12 -9Z', saffron.base),
    line([[-15, -16], [15, -16]], gold.base, 3),
    place(0, -6, steam, { scale: 0.9 }),
  ],
  milkshake: tumbler(wood, [fluff([[-10, -16], [9, -16], [-1, -20]], 8, white), ball(-3, -27, 4, pomegranate)]),
};

const CRAFTS = {
  mirror: stock('mirror'),
  enamel_vase: [
    path('M-12 -29H12Q4 -18 9 -11C30 2 20 22 10 25L13 30H-13L-10 25C-20 22 -30 2 -9 -11Q-4 -18 -12 -29', lapis.base),
    rect(-9, -15, 18, 4, gold.base, 2),
    star(0, 7, 14, 9, 8, turquoise.light),
    star(0, 7, 7, 4, 8, white.light),
  ],
  inlaid_box: [
    block(0, 28, 29, 22, walnut),
    group({ transform: 'matrix(1 0 0 0.5 0 -8.5)' }, [
      star(0, 0, 20, 14, 8, gold.light),
      star(0, 0, 9, 6, 8, turquoise.base),
    ]),
    [[-21, 8], [-9, 14], [9, 14], [21, 8]].map(([x, y]) => star(x, y, 5, 2.5, 8, gold.base)),
  ],
  turquoise_ring: [
    circle(0, 9, 18, stroke(palette.iron.light, 6)),
    circle(0, -13, 16, palette.iron.light),
    ball(0, -13, 13, turquoise),
  ],
  leather_shoes: stock('mans-shoe'),
  tea: stock('teapot'),
  basket: stock('basket'),
  dates: plate(
    scatter(
      [[-13, 0, 70], [12, 1, 110], [0, -11, 80]],
      () => [ellipse(0, 0, 8, 14, walnut.base), ellipse(-3, 0, 2, 8, walnut.light)],
    ),
  ),
  pistachio: scatter([[-15, 7, -35], [15, 9, 35], [0, -11, 0]], () => pistachio),
  termeh: [
    rect(-26, -26, 52, 52, pomegranate.dark, 3),
    rect(-22, -22, 44, 44, stroke(gold.base, 2)),
    scatter([[-9, -7, -20], [9, 8, 160]], (n) => boteh(n ? gold.base : turquoise.base)),
  ],
  daf: [
    circle(0, 0, 28, wood.base),
    circle(0, 0, 23, cream.base),
    times(12, (n) => place(0, 0, circle(0, -19, 3, stroke(palette.iron.base, 1.3)), { rotate: 30 * n })),
    star(0, 0, 10, 6, 8, terracotta.base),
  ],
  pearl: [
    fan([-56, 56, -28, 28, 0], ellipse(0, -20, 9, 15, stroke(rose.dark, 1.5, rose.light)), 11),
    ellipse(0, 17, 27, 11, rose.dark),
    ellipse(0, 14, 24, 8, rose.base),
    ball(0, 6, 11, white),
  ],
};

const ICONS = {
  ...CROPS_AND_FRUITS, ...FARMYARD, ...BAKED_AND_SWEET, ...DAIRY, ...CLOTH, ...MEALS, ...DRINKS, ...CRAFTS,
};

/** The drawing of a product, `ICON_SIDE` wide about the origin; undefined if it has none. */
export const productDrawing = (id) => ICONS[id.replace(/^(crop|fruit|.*product)_/, '')];
