// The emblems that recur all over the interface, each drawn about the origin to fill 100 by 100.

import { emoji } from '../art/emoji.js';
import { palette, tones } from '../art/palette.js';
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
import { centred, mirrored, outlined, paints, tileStar, white } from './draw.js';

const { gold } = paints;

/** An emblem at (x, y), `size` across, with the outline that all icons have. */
export const emblem = (symbol, x, y, size) =>
  outlined(place(x, y, symbol, { scale: size / 100 }), Math.min(2, 0.7 + size / 55));

/** A whole picture of one emblem. */
export const icon = (symbol, width, height = width) =>
  centred(width, height, emblem(symbol, 0, -0.4, width * 0.94 - 3));

/** An icon of the icon set as an emblem. */
export const fromSet = (name) => emoji(name, 0, 0, 108);

export const sparkle = (x, y, radius) => star(x, y, radius, radius * 0.26, 4, '#ffffff');

const shaded = (paint, draw) => linearGradient([paint.light, paint.base, paint.dark], draw, [0.45, 1]);

export const coin = [
  circle(0, 2, 48, gold.dark),
  linearGradient([gold.light, gold.base, gold.base], (fill) => ellipse(0, -2, 47.5, 46.5, fill), [0.45, 1]),
  circle(0, -2, 36, gold.dark),
  circle(0, 0, 34, '#f6b624'),
  tileStar(0, 2, 26, '#c97d10'),
  tileStar(0, -1.5, 26, gold.light),
  circle(0, -1.5, 10, stroke(gold.dark, 4, gold.base)),
  sparkle(-27, -29, 14),
];

const RAINBOW = ['#ee4448', '#fb9a2c', '#fde04a', '#62c843', '#38a5ee', '#9462d6'];
const puffs = (colour) => [
  circle(24, 23, 11, colour),
  circle(33, 16, 12, colour),
  circle(40, 24, 10, colour),
  rect(24, 22, 16, 12, colour),
];

/** 100 by 76. */
export const rainbow = [
  RAINBOW.map((colour, band) => {
    const radius = 43 - band * 5.6;
    return path(`M${-radius} 18V9A${radius} ${radius} 0 0 1 ${radius} 9V18`, {
      fill: 'none',
      stroke: colour,
      strokeWidth: 6.2,
    });
  }),
  path('M-35-10A40 40 0 0 1-10-30', { ...stroke('#ffffff', 4), opacity: 0.65 }),
  mirrored([place(0, 3, puffs('#bfe0f5')), puffs('#ffffff')]),
];

export function plumpStar(paint) {
  const shape = (y, colour) => star(0, y, 43, 24, 5, stroke(colour, 13, colour));
  return [
    shape(6, paint.dark),
    linearGradient([paint.light, paint.base, paint.base], (fill) => shape(2, fill)),
    ellipse(-9, -16, 5, 11, { ...white(0.6), transform: 'rotate(28 -9 -16)' }),
  ];
}

export const levelStar = plumpStar(gold);
export const experience = [plumpStar(paints.blue), sparkle(2, 5, 17)];

function ingots(paint) {
  const ingot = (x, y) =>
    place(x, y, [
      polygon(
        [
          [-22, -6],
          [2, 4],
          [3, 24],
          [-27, 11],
        ],
        stroke(paint.base, 2, paint.base),
      ),
      polygon(
        [
          [2, 4],
          [28, -12],
          [33, 5],
          [3, 24],
        ],
        stroke(paint.dark, 2, paint.dark),
      ),
      polygon(
        [
          [-22, -6],
          [5, -21],
          [28, -12],
          [2, 4],
        ],
        stroke(paint.light, 2, paint.light),
      ),
      path('M-23-7L5-22L29-13L34 6L3 25L-28 12z', stroke(paint.line, 2)),
      line(
        [
          [-19, -5],
          [2, 4],
          [24, -10],
        ],
        '#ffffff',
        1.6,
      ),
    ]);
  return [ingot(-19, 10), ingot(14, 22), ingot(-2, -12), sparkle(22, -30, 15)];
}

export const goldBars = ingots(gold);
export const ironBars = ingots(tones('#93a3b5', '#d3dde6', '#637185'));

const boulder = (x, y, scale, paint = palette.stone) =>
  place(
    x,
    y,
    [
      path('M-38 18L-32-18L-8-36L24-28L40 2L32 28L-4 36z', stroke(paint.line, 3, paint.base)),
      path('M-30-17L-8-34L23-26L14-6L-12-2z', paint.light),
      path('M14-6L23-26L38 2L31 27L4 33z', paint.dark),
    ],
    { scale },
  );

export const stones = [boulder(4, -7, 1.05), boulder(-28, 27, 0.52), boulder(27, 31, 0.42)];

export const reputation = [
  mirrored(path('M4 10L26 4L38 44L24 40L16 50z', stroke(paints.red.dark, 2, paints.red.base))),
  star(0, -12, 38, 32, 12, stroke(gold.dark, 3, gold.base)),
  shaded(palette.plum, (fill) => circle(0, -12, 26, stroke(gold.light, 3, fill))),
  path('M0 4C-26-12-12-34 0-20C12-34 26-12 0 4z', '#ffffff'),
];

const EGG = 'M0-48C22-48 38-12 38 12C38 35 21 48 0 48C-21 48-38 35-38 12C-38-12-22-48 0-48z';

export const goldenEgg = [
  shaded(gold, (fill) => path(EGG, fill)),
  clipped(path(EGG), [
    path('M-40 6Q0 24 40 6', stroke(paints.turquoise.base, 13)),
    times(5, (index) => circle(index * 14 - 28, 15 - (index - 2) ** 2 * 1.1, 3, '#ffffff')),
  ]),
  ellipse(-14, -22, 6, 13, { ...white(0.75), transform: 'rotate(24 -14 -22)' }),
];

export const clock = [
  shaded(paints.orange, (fill) => circle(0, 0, 48, fill)),
  circle(0, 0, 36, stroke(paints.orange.dark, 3, paints.cream.light)),
  line(
    [
      [0, -23],
      [0, 2],
      [16, 12],
    ],
    palette.walnut.dark,
    8,
  ),
];

export const padlock = [
  path('M-22-6V-20A22 22 0 0 1 22-20V-6', stroke(palette.iron.light, 13)),
  shaded(gold, (fill) => rect(-38, -10, 76, 58, fill, 13)),
  rect(-31, -5, 62, 9, white(0.45), 4.5),
  path('M0 8a9 9 0 0 1 4 17l2 12h-12l2-12a9 9 0 0 1 4-17z', gold.line),
];

/** Points to the right. */
export const fatArrow = (paint) => [
  linearGradient([paint.light, paint.base, paint.dark], (fill) =>
    path('M-42-15H0V-37L43 0L0 37V15H-42z', stroke(fill, 10, fill)),
  ),
  path('M-38-11H5V-26L24-9', { ...stroke('#ffffff', 5), opacity: 0.55 }),
];

export const tick = [
  path('M-36 4L-12 30L38-28', stroke(paints.green.base, 24)),
  path('M-37-1L-12 24L36-32', stroke(paints.green.light, 9)),
];
