// The six sizes of package that the two shops sell, from a handful to a treasure. Each is drawn about the origin, in
// 170 by 120, and is filled with copies of `piece`, an emblem.

import { palette } from '../art/palette.js';
import { circle, ellipse, faded, linearGradient, path, place, rect, stroke, times } from '../art/svg.js';
import { mirrored, paints, rosette, tileStar, white } from './draw.js';
import { rays } from './menu-parts.js';
import { emblem, sparkle } from './symbols.js';

const { gold, red, turquoise, wood } = paints;

const solid = (outline, paint) =>
  linearGradient([paint.light, paint.base, paint.dark], (fill) => path(outline, stroke(paint.line, 2, fill)), [1, 0.5]);

/** A heap whose bottom row, of `count` pieces, lies at (x, y). */
function heap(piece, x, y, count, rows = count, size = 28) {
  const row = (level) =>
    times(count - level, (n) =>
      place(x + (n - (count - level - 1) / 2) * size * 0.68, y - level * size * 0.44, emblem(piece, 0, 0, size), {
        rotate: ((n * 5 + level * 3) % 7) * 7 - 21,
      }));
  return times(rows, row).reverse();
}

const handful = (piece) => heap(piece, 0, 22, 3, 3, 46);

const sack = (piece) => [
  solid('M-24-12C-54 14-50 50-20 50H20C50 50 54 14 24-12z', palette.sand),
  heap(piece, 0, -24, 3, 2),
  solid('M-34-22Q0-10 34-22Q40-12 26-5Q0 3-26-5Q-40-12-34-22z', palette.sand),
  path('M-26-3Q0 7 26-3M12 2l4 14M12 2l13 9', stroke(red.base, 4)),
  rosette(-4, 27, 14),
  heap(piece, 48, 39, 1),
];

const jar = (piece) => [
  mirrored(path('M24-10C56-22 58 14 36 22', stroke(turquoise.dark, 7))),
  solid('M-22-16C-22-2-44 0-42 22C-40 40-26 46-20 52H20C26 46 40 40 42 22C44 0 22-2 22-16z', turquoise),
  path('M-40 17Q0 29 40 17', { fill: 'none', stroke: palette.lapis.dark, strokeWidth: 14 }),
  times(5, (n) => tileStar(n * 15 - 30, 23 - (n - 2) ** 2, 4.6, gold.light)),
  ellipse(-22, 3, 3, 7, { ...white(0.55), transform: 'rotate(45 -22 3)' }),
  heap(piece, 0, -27, 3, 2),
  rect(-32, -22, 64, 11, stroke(gold.line, 2, gold.base), 5.5),
  heap(piece, -50, 40, 2),
  heap(piece, 50, 41, 1),
];

const coffer = (piece, paint) => [
  solid('M-48 2L-52-36Q0-60 52-36L48 2z', paint),
  path('M-42 0L-45-31Q0-51 45-31L42 0z', stroke(gold.base, 3, paint.line)),
  heap(piece, 0, -2, 5, 3, 27),
  solid('M-52 4H52L48 48H-48z', paint),
  path('M-49 22H49M-48 35H48', stroke(paint.dark, 1.5)),
  mirrored(rect(31, 4, 10, 45, stroke(gold.line, 1.6, gold.base), 2)),
  rect(-55, 1, 110, 10, stroke(gold.line, 1.6, gold.base), 4),
  rosette(0, 16, 13),
];

const chest = (piece) => [coffer(piece, palette.wood), heap(piece, 54, 41, 2)];

const wheel = (x) =>
  place(x, 35, [
    times(4, (n) => place(0, 0, path('M-15 0H15', stroke(wood.line, 3)), { rotate: n * 45 })),
    circle(0, 0, 16, stroke(wood.line, 8)),
    circle(0, 0, 16, stroke(red.base, 4.6)),
    circle(0, 0, 4.5, stroke(gold.line, 1.5, gold.base)),
  ]);

const cart = (piece) => [
  path('M50 12L80-2', stroke(wood.line, 8)),
  path('M50 12L80-2', stroke(wood.base, 4.6)),
  heap(piece, -4, -8, 6, 4),
  solid('M-66-2H58L48 32H-56z', wood),
  path('M-61 14H52', stroke(wood.dark, 1.5)),
  rect(-70, -6, 132, 9, stroke(turquoise.line, 1.8, turquoise.base), 4),
  rosette(-4, 17, 10),
  wheel(-37),
  wheel(29),
];

const treasure = (piece) => [
  mirrored(heap(piece, 48, 16, 3)),
  place(0, -6, coffer(piece, red)),
  mirrored(heap(piece, 46, 42, 3, 2)),
  sparkle(-62, -34, 11),
  sparkle(64, -40, 9),
];

export const packages = (piece, glow) =>
  [handful, sack, jar, chest, cart, treasure].map((draw, rank) => [
    faded(0.5 + rank / 10, rays(60, glow)),
    ellipse(0, 50, 46 + rank * 5, 7, { fill: wood.line, opacity: 0.16 }),
    draw(piece),
    sparkle(-30, -30, 8),
  ]);
