// Tools and other things shown on buttons, each drawn about the origin to fill 100 by 100.

import { palette } from '../art/palette.js';
import {
  circle,
  clipped,
  ellipse,
  line,
  linearGradient,
  path,
  place,
  polygon,
  rect,
  star,
  stroke,
  times,
} from '../art/svg.js';
import { awning, mirrored, paints, tileStar, white } from './draw.js';
import { coin, fromSet, goldBars, sparkle, stones } from './symbols.js';

const { adobe, copper, iron, straw, walnut, wood } = palette;
const { blue, cream, gold, green, orange, red, turquoise } = paints;
const STEEL = ['#ffffff', '#d5dfe8', '#98a8b8'];

const across = (stops, draw) => linearGradient(stops, draw, [1, 0]);

export const shopFront = [
  rect(-38, -20, 76, 64, adobe.base),
  rect(-31, -20, 62, 44, walnut.dark),
  place(-19, 13, fromSet('red-apple'), { scale: 0.26 }),
  place(19, 13, fromSet('tangerine'), { scale: 0.26 }),
  place(0, 11, fromSet('green-apple'), { scale: 0.28 }),
  rect(-44, 20, 88, 8, wood.light, 3),
  rect(-38, 28, 76, 17, turquoise.base),
  times(5, (index) => tileStar(index * 15 - 30, 36.5, 5.5, cream.base)),
  place(0, -40, awning(98, 24, 7)),
  rect(-45, -45, 90, 7, wood.base, 3.5),
];

function villager(x, y, scale, coat, hat) {
  return place(
    x,
    y,
    [
      path('M-27 44Q-28 10 0 10Q28 10 27 44Q0 52-27 44z', stroke(walnut.line, 2, coat.base)),
      path('M-9 11L0 25L9 11z', cream.base),
      circle(0, -8, 21, stroke(walnut.line, 2, '#fbcfa0')),
      path('M-22-12Q-24-36 0-36Q24-36 22-12Q0-22-22-12z', stroke(walnut.line, 2, hat.base)),
      mirrored([circle(7.5, -6, 2.4, walnut.line), circle(13, 1, 3.6, { fill: red.light, opacity: 0.55 })]),
      path('M-6 3Q0 9 6 3', stroke(walnut.line, 2)),
    ],
    { scale },
  );
}

export const villagers = [
  villager(-29, -6, 0.8, palette.plum, palette.rose),
  villager(29, -6, 0.8, green, orange),
  villager(0, 2, 1, red, walnut),
];

export const cog = [
  times(8, (index) => place(0, 0, rect(-10, -48, 20, 24, '#eef3f7', 5), { rotate: index * 45 })),
  linearGradient(STEEL, (fill) => circle(0, 0, 25, { fill: 'none', stroke: fill, strokeWidth: 22 })),
];

export const signal = [
  [26, 48, 70].map((radius) => {
    const reach = radius * 0.66;
    return path(
      `M${-reach} ${34 - radius * 0.75}A${radius} ${radius} 0 0 1 ${reach} ${34 - radius * 0.75}`,
      stroke('#ffffff', 12),
    );
  }),
  circle(0, 34, 9, '#ffffff'),
];

export const newFriend = [
  villager(-6, -2, 1.1, orange, walnut),
  circle(28, 24, 21, stroke('#ffffff', 4, green.base)),
  path('M17 24H39M28 13V35', stroke('#ffffff', 7)),
];

export const turningArrows = [0, 180].map((rotate) =>
  place(
    0,
    0,
    [
      path('M-35-8A36 36 0 0 1 22-28', stroke('#ffffff', 15)),
      polygon(
        [
          [42, -42],
          [43, -7],
          [9, -13],
        ],
        stroke('#ffffff', 5, '#ffffff'),
      ),
    ],
    { rotate },
  ),
);

export const coinPile = [place(-18, -14, coin, { scale: 0.62 }), place(14, 12, coin, { scale: 0.72 })];

export const oreCrate = [
  place(-14, -22, stones, { scale: 0.55 }),
  place(16, -22, goldBars, { scale: 0.58 }),
  rect(-42, -8, 84, 54, wood.dark, 4),
  times(3, (index) => rect(-40, index * 17 - 5, 80, 15, index ? wood.base : wood.light, 2)),
  mirrored([
    rect(32, -9, 13, 56, stroke(wood.line, 1.5, wood.light), 3),
    [0, 38].map((y) => circle(38.5, y, 2.4, iron.dark)),
  ]),
];

export const sickle = [
  linearGradient(STEEL, (fill) =>
    path('M12 16C52 4 56-44 8-48C-16-49-36-36-44-16C-26-34-6-38 10-33C34-25 30-2 6 5z', fill),
  ),
  path('M-32-26C-10-43 30-42 33-18', { ...stroke(iron.light, 2.5), opacity: 0.8 }),
  line(
    [
      [4, 14],
      [-22, 40],
    ],
    wood.base,
    16,
  ),
  line(
    [
      [1, 12],
      [-24, 37],
    ],
    wood.light,
    5,
  ),
  line(
    [
      [2, 6],
      [12, 17],
    ],
    gold.base,
    8,
  ),
];

export const wand = [
  line(
    [
      [-38, 40],
      [10, -10],
    ],
    palette.plum.base,
    11,
  ),
  line(
    [
      [-38, 40],
      [-29, 31],
    ],
    gold.base,
    11,
  ),
  linearGradient([gold.light, gold.base], (fill) =>
    place(16, -16, star(0, 0, 29, 15, 5, stroke(fill, 7, fill)), { rotate: 18 }),
  ),
  sparkle(-26, -24, 13),
  sparkle(34, 28, 11),
];

const BASKET = 'M-44 2H44Q40 46 22 46H-22Q-40 46-44 2z';

export const eggBasket = [
  path('M-37 4C-40-58 40-58 37 4', stroke(straw.dark, 8)),
  [
    [-19, -4, -16],
    [19, -4, 16],
    [0, -8, 0],
  ].map(([x, y, rotate]) => place(x, y, ellipse(0, 0, 12.5, 17, stroke(adobe.dark, 1.5, cream.light)), { rotate })),
  path(BASKET, straw.dark),
  clipped(
    path(BASKET),
    times(3, (row) =>
      times(7, (column) => rect(column * 16 - 56 + (row % 2) * 8, 11 + row * 11.5, 14, 9.5, straw.base, 4)),
    ),
  ),
  rect(-48, -1, 96, 12, straw.light, 6),
];

export const milkCan = [
  mirrored(path('M24-16Q46-18 42 2Q40 10 30 10', stroke(iron.base, 6))),
  across(STEEL, (fill) => path('M-17-36H17V-24Q32-14 32-2V40Q0 54-32 40V-2Q-32-14-17-24z', fill)),
  path('M-32 6Q0 16 32 6V28Q0 40-32 28z', blue.base),
  path('M0 13Q11 27 0 31Q-11 27 0 13z', '#ffffff'),
  across(STEEL, (fill) => rect(-23, -46, 46, 13, stroke(iron.base, 1.5, fill), 6)),
];

export const shears = place(
  0,
  0,
  mirrored([
    linearGradient(STEEL, (fill) => path('M-10 10L24-50Q32-22 4 16z', stroke(iron.base, 1.5, fill))),
    line(
      [
        [-2, 10],
        [-12, 22],
      ],
      red.base,
      9,
    ),
    ellipse(-19, 34, 12, 13, stroke(red.base, 8)),
    circle(0, 5, 4.5, copper.base),
  ]),
  { rotate: 24, scale: 0.92 },
);

export const television = [
  line(
    [
      [-18, -46],
      [0, -26],
      [20, -44],
    ],
    iron.light,
    5,
  ),
  linearGradient([orange.light, orange.base], (fill) => rect(-48, -28, 96, 72, fill, 14)),
  linearGradient([blue.light, blue.base], (fill) => rect(-39, -20, 78, 55, stroke(orange.line, 2, fill), 9)),
  rect(-34, -16, 68, 14, white(0.25), 6),
  polygon(
    [
      [-9, -6],
      [15, 8],
      [-9, 22],
    ],
    stroke('#ffffff', 5, '#ffffff'),
  ),
];
