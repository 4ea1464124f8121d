// A player's avatar: its frames, the tiled patterns behind it and the stickers on it.

import { emoji } from '../art/emoji.js';
import { INK, palette } from '../art/palette.js';
import { circle, faded, path, place, rect, star, stroke, svg, times } from '../art/svg.js';
import { avatarParts } from '../design/index.js';
import { addPictures, centred, diamond, inCorners, inset, outlined, paints, tileStar } from './draw.js';
import { addFamily } from './menu-parts.js';
import { experience, goldBars, icon, ironBars, reputation, stones } from './symbols.js';

const TILE = 42;
const HALF = TILE / 2;
const FIRST_PATTERN = 101;
const FIRST_STICKER = 201;

/** `body` at every `step` across a tile and one step beyond, so that the tile repeats without a seam. */
const grid = (step, body) =>
  times(TILE / step + 3, (column) => times(TILE / step + 3, (row) => place((column - 1) * step, (row - 1) * step, body)));

/** `corner` on the corners of a tile and `middle` between them. */
const staggered = (corner, middle = corner) => grid(TILE, [corner, place(HALF, HALF, middle)]);

const BOTEH = 'M1 11C-10 11-11-2-3-6C1-8 3-10 1-13C9-10 11 0 8 6Q6 11 1 11z';
const HEART = 'M0 8C-14-1-7-12 0-5C7-12 14-1 0 8z';
const petals = (count, colour) =>
  times(count, (n) => place(0, 0, path('M0-2Q-6-8 0-13Q6-8 0-2z', colour), { rotate: (n * 360) / count }));

/** Each draws one tile in one colour. */
const MOTIFS = [
  (ink) => staggered(tileStar(0, 0, 17, ink), diamond(0, 0, 6, ink)),
  (ink) => grid(HALF, path('M0 21L21 0', stroke(ink, 7))),
  (ink) => staggered(circle(0, 0, 8, ink)),
  (ink) => grid(HALF, path('M0 15L10.5 5L21 15', stroke(ink, 5))),
  (ink) => staggered(rect(0, 0, HALF, HALF, ink)),
  (ink) => grid(HALF, path('M0 10q5.25-8 10.5 0t10.5 0', stroke(ink, 4))),
  (ink) => staggered(path(BOTEH, ink), place(0, 0, path(BOTEH, ink), { rotate: 180 })),
  (ink) => staggered(path('M0 0H42M0 0V21', stroke(ink, 3))),
  (ink) => staggered(path('M-21 0a21 21 0 0 0 42 0', stroke(ink, 3.5))),
  (ink) => grid(HALF, path('M10.5 0L21 21H0z', ink)),
  (ink) => staggered(petals(8, ink), circle(0, 0, 3.5, ink)),
  (ink) => grid(HALF, path('M0 0L21 21M21 0L0 21', stroke(ink, 2.5))),
  (ink) => staggered(star(0, 0, 11, 5, 5, ink), star(0, 0, 7, 3.2, 5, ink)),
  (ink) => staggered(path(HEART, ink)),
  (ink) => staggered(circle(0, 0, HALF, stroke(ink, 2.5))),
  (ink) => grid(HALF, rect(0, 0, 10.5, HALF, ink)),
  (ink) => grid(TILE, diamond(0, 0, HALF, ink)),
  (ink) => staggered(path('M-10 14V-2Q-10-9 0-14Q10-9 10-2V14z', ink)),
  (ink) => staggered([diamond(0, 0, 17, stroke(ink, 3)), diamond(0, 0, 7, ink)]),
  (ink) => staggered(path('M-9 0H9M0-9V9', stroke(ink, 6))),
  (ink) => staggered(path('M0-15Q11 4 2 10V15H-2V10Q-11 4 0-15z', ink)),
  (ink) => grid(TILE, path('M0 36H36V6H14V24H25V16', stroke(ink, 4.5))),
  (ink) => staggered([tileStar(0, 0, 20, stroke(ink, 2.5)), petals(8, ink)], tileStar(0, 0, 6, ink)),
];

const SPRINKLES = [
  'sheaf-of-rice', 'red-apple', 'blossom', 'herb', 'cherries', 'sun', 'egg', 'carrot', 'strawberry', 'tulip',
  'honeybee', 'butterfly', 'lemon', 'grapes', 'watermelon', 'maple-leaf', 'four-leaf-clover', 'snowflake', 'cloud',
  'crescent-moon', 'droplet', 'fire', 'paw-prints', 'musical-note', 'balloon', 'candy', 'gem-stone', 'crown',
  'sparkling-heart',
];
const SEE_THROUGH_MOTIFS = [0, 2, 3, 6, 8, 10, 12, 18];

// The game tints the opaque patterns, so they are grey, but for the first: a new player wears it untinted.
const opaque = (motif, index) => {
  const [ground, ink] = index === 0 ? ['#2f96a6', '#45a9b5'] : ['#bab6b2', '#d6d3cf'];
  return [rect(0, 0, TILE, TILE, ground), motif(ink)];
};

const PATTERNS = [
  ...MOTIFS.map(opaque),
  ...SEE_THROUGH_MOTIFS.map((index) => faded(0.2, MOTIFS[index](INK))),
  ...SPRINKLES.map((name) =>
    faded(0.55, [
      place(11, 11, emoji(name, 0, 0, 19), { rotate: -14 }),
      place(32, 32, emoji(name, 0, 0, 15), { rotate: 16 }),
    ])),
];

// The last six are trophies of achievements.
const STICKERS = [
  'rooster', 'cow-face', 'ewe', 'front-facing-baby-chick', 'sunflower', 'red-apple', 'watermelon', 'cat-face',
  'rabbit-face', 'tractor', 'tulip', 'honeybee', 'horse-face', 'dog-face', 'fox', 'owl', 'camel', 'peacock', 'lion',
  'tiger-face', 'bear', 'panda', 'butterfly', 'lady-beetle', 'tropical-fish', 'rose', 'strawberry', 'teapot',
  'sun-with-face', 'unicorn', 'sheaf-of-rice', 'balance-scale', 'heart-with-ribbon', 'crown', 'glass-of-milk',
  'national-park',
];

const sticker = (name) => centred(80, 80, outlined(outlined(emoji(name, 0, -1.5, 60), 3, '#ffffff'), 1.1));

/** The rim is nearly square outside, since it has to cover the corners of the tiled pattern. */
const rim = (paint, ornament) =>
  svg(48, 48, [
    inset(48, 48, 6.5, 12, { ...stroke(INK, 3), opacity: 0.2 }),
    inset(48, 48, 2.8, 5, stroke(paint.line, 5.6)),
    inset(48, 48, 2.8, 5, stroke(paint.base, 3.2)),
    inset(48, 48, 2, 5, stroke(paint.light, 1.1)),
    inCorners(48, 48, ornament),
  ]);

export default function (pack) {
  const idsOf = (kind) => avatarParts.filter((part) => part.kind === kind).map(({ id }) => id);
  const patterns = idsOf('pattern').map((id) => [`patterns/${id}`, PATTERNS[id - FIRST_PATTERN]]);
  const stickers = idsOf('sticker').map((id) => [`stickers/${id}`, STICKERS[id - FIRST_STICKER]]);
  pack.check((report) => {
    for (const [name, drawing] of patterns) if (!drawing) report(`ui/${name}.png has no drawing`);
  });

  addPictures(pack, Object.fromEntries(patterns.map(([name, body]) => [name, svg(TILE, TILE, body)])), {});
  addPictures(pack, {
    ...Object.fromEntries(stickers.map(([name, subject]) => [name, sticker(subject)])),
    smaple_logo: sticker(STICKERS[0]),
  }, { group: 'avatars' });
  addFamily(pack, 'ui-signs', {
    color_button: svg(30, 30, [inset(30, 30, 0, 8, '#b5b0aa'), inset(30, 28, 1.5, 8, '#ffffff')]),
    avatar_forward: rim(paints.wood, circle(4.5, 4.5, 2.4, stroke(paints.gold.line, 0.9, paints.gold.light))),
    avatar_forward_2: rim(paints.gold, tileStar(7, 7, 6.3, stroke(paints.gold.line, 1, palette.turquoise.base))),
    player_avatar_separator: svg(3, 9, [faded(0.45, rect(0, 0, 1.5, 9, INK)), faded(0.6, rect(1.5, 0, 1.5, 9, '#ffffff'))]),
    xp_icon_small: icon(experience, 32),
    credit_icon_small: icon(reputation, 34),
    gold_icon_small: icon(goldBars, 34),
    iron_icon_small: icon(ironBars, 34),
    stone_icon_small: icon(stones, 36),
  });
}
