// Containers and shapes that several product icons share. An icon is drawn in a square of 64 about the origin.

import { palette } from '../art/palette.js';
import { circle, ellipse, line, path, place, polygon, rect, stroke, times } from '../art/svg.js';

const { cream, leaf, sand, turquoise, white, wood } = palette;

/** Draws `make(index)` at each `[x, y, degrees]`. */
export const scatter = (spots, make) => spots.map(([x, y, rotate], index) => place(x, y, make(index), { rotate }));

/** A pointed leaf from the origin upwards. */
export const blade = (length, width, colour) =>
  path(`M0 0Q${-width} ${-length / 2} 0 ${-length}Q${width} ${-length / 2} 0 0`, colour);

export const sprig = (x, y) => place(x, y, scatter([[0, 0, -50], [0, 0, 40]], () => blade(11, 6, leaf.base)));

export const ball = (x, y, radius, tone) => [
  circle(x, y, radius, tone.dark),
  circle(x - 0.1 * radius, y - 0.12 * radius, 0.84 * radius, tone.base),
  ellipse(x - 0.35 * radius, y - 0.4 * radius, 0.3 * radius, 0.22 * radius, tone.light),
];

/** A block seen from above, standing on its nearest corner. */
export const block = (x, y, half, height, tone) =>
  place(x, y, [
    polygon([[0, 0], [-half, -half / 2], [-half, -half / 2 - height], [0, -height]], tone.base),
    polygon([[0, 0], [half, -half / 2], [half, -half / 2 - height], [0, -height]], tone.dark),
    polygon([[0, -height], [-half, -half / 2 - height], [0, -half - height], [half, -half / 2 - height]], tone.light),
  ]);

/** A mound of something loose that rises from y = 0. */
export const heap = (tone, half = 22, height = 16) => [
  path(`M${-half} 0Q0 ${-2 * height} ${half} 0Q0 8 ${-half} 0`, tone.base),
  path(`M${-half / 2} ${-height / 2}Q${-half / 4} ${-height} 2 ${-height * 0.85}`, stroke(tone.light, 3)),
];

export const bowl = (glaze, contents) => [
  rect(-11, 20, 22, 7, glaze.dark, 3),
  path('M-29 -3Q-27 24 0 24Q27 24 29 -3Z', glaze.base),
  path('M29 -3Q27 24 0 24Q18 18 20 -3Z', glaze.dark),
  times(5, (n) => circle(-18 + 9 * n, 14 - 1.1 * (n - 2) ** 2, 2, cream.light)),
  ellipse(0, -3, 29, 10, glaze.light),
  ellipse(0, -3, 25, 7.5, glaze.dark),
  place(0, -2, contents),
];

export const plate = (contents) => [
  ellipse(0, 11, 31, 16, turquoise.dark),
  ellipse(0, 8, 31, 16, turquoise.base),
  ellipse(0, 8, 26, 12.5, white.light),
  place(0, 8, contents),
];

export const sack = (cloth, filling, label) => [
  path('M-19 -14Q-28 12 -23 26Q0 32 23 26Q28 12 19 -14Z', cloth.base),
  path('M19 -14Q28 12 23 26L12 28.5Q19 10 12 -14Z', cloth.dark),
  place(0, -16, heap(filling, 18, 13)),
  path('M-20 -15Q0 -8 20 -15', stroke(cloth.light, 7)),
  circle(-1, 10, 14, cream.light),
  place(-1, 10, label),
];

export const jar = (contents, lid, label) => [
  rect(-21, -19, 42, 47, contents.dark, 11),
  rect(-21, -19, 35, 45, contents.base, 11),
  line([[-16, -9], [-16, 14]], contents.light, 3),
  rect(-18, -28, 36, 11, lid.base, 3),
  rect(-18, -20, 36, 3, lid.dark),
  circle(1, 6, 13, cream.light),
  place(1, 6, label),
];

export const bottle = (contents, label) => [
  rect(-4, -31, 8, 8, wood.light, 2),
  path('M-5 -25V-9C-26 -2 -24 28 -8 29H8C24 28 26 -2 5 -9V-25Z', contents.base),
  path('M5 -9C26 -2 24 28 8 29C18 20 17 0 2 -8V-25H5Z', contents.dark),
  rect(-7, -26, 14, 4, contents.light, 2),
  circle(-1, 11, 12, cream.light),
  place(-1, 11, label),
];

export const tumbler = (drink, garnish) => [
  line([[3, -10], [8, -27], [17, -29]], turquoise.base, 4),
  path('M-18 -18H18L13 28H-13Z', palette.sky.light),
  path('M-15 -11H15L11 25H-11Z', drink.base),
  path('M8 -11H15L11 25H6Z', drink.dark),
  line([[-10, -6], [-8, 18]], drink.light, 3),
  garnish,
];

export const bean = (tone) => [ellipse(0, 0, 9, 12.5, tone.base), path('M0 -11Q-4 -4 0 0T0 11', stroke(tone.line, 2))];

export const skewer = (meat) => [
  line([[-30, 0], [30, 0]], palette.iron.light, 2.5),
  times(4, (n) => [
    rect(-23 + 11 * n, -7, 12, 14, meat.dark, 5),
    rect(-23 + 11 * n, -7, 10, 11, meat.base, 5),
    line([[-19 + 11 * n, -4], [-18 + 11 * n, 1]], meat.line, 1.5),
  ]),
];

export const boteh = (colour) => [
  path('M0 10C-11 10 -11 -3 -2 -6Q4 -8 2 -13C12 -8 11 10 0 10', colour),
  circle(0, 3, 3, sand.light),
];
