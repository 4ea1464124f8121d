// The signs that stand on the ground itself: the arrows and buttons of edit mode, and the badges over buildings.

import {
  circle,
  clipped,
  group,
  line,
  linearGradient,
  path,
  place,
  polygon,
  radialGradient,
  rect,
  stroke,
  times,
} from '../art/svg.js';
import { addPictures, centred, medallion, outlined, paints, white } from './draw.js';
import { coinPile, oreCrate, turningArrows } from './objects.js';
import { emblem, fatArrow, icon } from './symbols.js';

const { blue, cream, gold, green, orange, red } = paints;
const HOLD_FRAMES = 6;

/** An arrow lying on the ground, pointing down to the right or, with a `direction` of -1, up to the left. */
function groundArrow(direction) {
  const flat = `matrix(${0.42 * direction} ${0.21 * direction} -0.42 0.21 0 0)`;
  const arrow = (y, colour) =>
    place(0, y, group({ transform: flat }, fatArrow({ light: colour, base: colour, dark: colour })));
  return centred(64, 40, outlined([arrow(2, orange.dark), arrow(-2, gold.base)]));
}

/** The frames pile up: the first brings the empty arrow, and each fills one more band of it. */
function holdArrow(frame) {
  const ARROW = 'M0-35L28-3H13V34H-13V-3H-28z';
  const band = 76 / HOLD_FRAMES;
  const filled = linearGradient([green.light, green.base], (fill) => path(ARROW, stroke(fill, 2, fill)));
  return centred(72, 88, [
    frame === 0 && outlined(path(ARROW, stroke(cream.light, 8, cream.dark)), 2),
    clipped(rect(-36, 38 - (frame + 1) * band, 72, band + 1), filled),
  ]);
}

const notification = centred(54, 66, [
  outlined(linearGradient([gold.light, gold.base, orange.base], (fill) => path('M-9 14A23 23 0 1 1 9 14L0 28z', fill))),
  circle(0, -7, 18, cream.light),
  line(
    [
      [0, -18],
      [0, -6],
    ],
    red.base,
    6.5,
  ),
  circle(0, 4, 3.6, red.base),
]);

const glow = centred(112, 112, [
  radialGradient(
    [
      [0.3, gold.light, 1],
      [0.62, gold.light, 0.7],
      [1, gold.base, 0],
    ],
    (fill) => circle(0, 0, 54, fill),
  ),
  times(12, (ray) =>
    place(
      0,
      0,
      polygon(
        [
          [-7, -26],
          [0, ray % 2 ? -46 : -55],
          [7, -26],
        ],
        white(0.75),
      ),
      { rotate: ray * 30 },
    ),
  ),
  radialGradient(
    [
      [0.7, '#ffffff', 0.95],
      [1, '#ffffff', 0],
    ],
    (fill) => circle(0, 0, 40, fill),
  ),
]);

const editButton = (paint, symbol) => centred(72, 72, [medallion(32.5, paint), emblem(symbol, 0, -1, 38)]);

export default function (pack) {
  addPictures(pack, {
    ...Object.fromEntries(times(HOLD_FRAMES, (frame) => [`edit_arrow${frame + 1}`, holdArrow(frame)])),
    building_border_arrow: groundArrow(-1),
    building_border_arrow2: groundArrow(1),
    flip_btn: editButton(blue, turningArrows),
    sell_btn: editButton(red, coinPile),
    building_notification: notification,
    factory_product_glow: glow,
    box: icon(oreCrate, 70),
  });
}
