// What lies flat: grass, roads, the river and fields. Flat drawings have x along the farm's x and y along its y.

import { CELL, at, blossom, bush, grassTuft, onGround, rock, strewn } from '../art/iso.js';
import { mix, palette } from '../art/palette.js';
import { blurred, circle, clipped, ellipse, faded, line, place, polygon, radialGradient } from '../art/svg.js';
import { rect, seededRandom, star, stroke, svg, times } from '../art/svg.js';

const { cypress, gold, grass, leaf, plum, pomegranate, rose, sand, soil, stone } = palette;
const { straw, turquoise, water, white } = palette;

const GRASS = { width: 512, height: 512 };

/** A seamless lawn: whatever crosses an edge is drawn again at the opposite one. */
export function grassTexture() {
  const random = seededRandom(7);
  const shifts = [-1, 0, 1].flatMap((across) => [-1, 0, 1].map((down) => [across * GRASS.width, down * GRASS.height]));
  const sown = (count, reach, draw) => times(count, (index) => {
    const [x, y, body] = [random() * GRASS.width, random() * GRASS.height, draw(index)];
    return shifts
      .map(([dx, dy]) => [x + dx, y + dy])
      .filter(([px, py]) => px > -reach && px < GRASS.width + reach && py > -reach && py < GRASS.height + reach)
      .map(([px, py]) => place(px, py, body));
  });
  const mottle = (colour) => (
    radialGradient([[0, colour, 0.34], [1, colour, 0]], (fill) => ellipse(0, 0, 90, 45, fill))
  );
  return svg(GRASS.width, GRASS.height, [
    rect(0, 0, GRASS.width, GRASS.height, grass.base),
    sown(60, 90, (index) => mottle(index % 3 ? grass.light : grass.dark)),
    sown(
      260,
      6,
      (index) => ellipse(0, 0, 2 + random() * 3, 1.2, mix(grass.base, index % 2 ? grass.light : grass.dark, 0.5)),
    ),
    sown(130, 9, (index) => grassTuft(4 + random() * 3, mix(grass.base, index % 3 ? grass.dark : grass.light, 0.8))),
  ]);
}

/** One cell of the shade over land that is not bought yet. */
export const lockedTile = () => svg(64, 32, polygon([[0, 16], [32, 0], [64, 16], [32, 32]], cypress.dark));

/** A picture of a piece of ground `du` by `dv` cells, with room around it for what grows there. */
function patch(du, dv, body, margin = 24) {
  const [width, height] = [(du + dv) * CELL + 2 * margin, ((du + dv) * CELL) / 2 + 2 * margin];
  return { left: -du * CELL - margin, top: margin - height, width, height, body };
}

/**
 * One length of something endless that runs along x. `draw(band, spot)` paints it flat and `upright(spot)` adds what
 * stands on it: `band(half, wobble, style)` follows its middle line, and `spot(along, aside)` is a point beside that
 * line. The ends overlap the next length a little, so that no seam shows.
 */
function strip([length, width], meander, draw, upright) {
  const [span, middle] = [length * CELL, (width * CELL) / 2];
  const wave = (x, count, phase = 0) => Math.sin((2 * Math.PI * count * x) / span + phase);
  const bank = (half, wobble) => times(span / 4 + 3, (step) => {
    const x = 4 * step - 4;
    return [x, middle + meander * wave(x, 1) + half + wobble * (wave(x, 3, half) + 0.5 * wave(x, 7, 2 * half))];
  });
  const band = (half, wobble, style) => polygon([...bank(half, wobble), ...bank(-half, wobble).reverse()], style);
  const spot = (along, aside) => [along * span, middle + meander * wave(along * span, 1) + aside];
  const flat = onGround([0, 0], clipped(rect(-2, 0, span + 4, 2 * middle), draw(band, spot)));
  return { ...patch(length, width, [flat, upright?.(spot)]), length, breadth: width };
}

/** Draws `count` things at random spots up to `reach` from a strip's middle line. */
function along(spot, count, reach, draw) {
  const random = seededRandom(count);
  return times(count, (index) => draw(...spot(0.05 + 0.9 * random(), (2 * random() - 1) * reach), index));
}

const verge = (spot, half, count) => times(count, (index) => (
  at(
    spot((index + 0.5) / count, index % 2 ? half : -half),
    grassTuft(6 + (index % 3) * 2, index % 3 ? grass.dark : leaf.base),
  )
));

export const road = strip([8, 4], 0, (band, spot) => [
  band(56, 2.5, grass.dark),
  band(52, 2.5, sand.dark),
  band(48, 2, sand.base),
  band(24, 1.2, mix(sand.base, sand.dark, 0.4)),
  band(16, 1.2, sand.base),
  along(spot, 26, 42, (x, y, index) => circle(x, y, 1.5 + (index % 3), index % 2 ? sand.light : sand.dark)),
], (spot) => verge(spot, 52, 9));

export const footpath = strip([6, 2], 2, (band, spot) => [
  band(24, 1.6, mix(grass.base, sand.dark, 0.5)),
  band(20, 1.6, sand.base),
  times(10, (index) => {
    const [x, y] = spot((index + 0.5) / 10, index % 2 ? 7 : -7);
    return rect(x - 7, y - 7, 12 + (index % 3) * 1.5, 13, stroke(sand.dark, 1, sand.light), 5);
  }),
], (spot) => verge(spot, 23, 5));

/** Round paving, about its centre, where footpaths meet or end. */
export const roundel = {
  left: -56,
  top: -28,
  width: 112,
  height: 56,
  body: onGround([0, 0], [
    circle(0, 0, 33, stroke(mix(grass.base, sand.dark, 0.5), 4, sand.base)),
    times(12, (n) => place(0, 0, rect(-5, -29, 10, 9, stroke(sand.dark, 1, sand.light), 3), { rotate: 30 * n })),
    star(0, 0, 17, 12, 8, turquoise.base),
    star(0, 0, 9, 6, 8, sand.light),
  ]),
};

const reeds = [grassTuft(22, leaf.dark), [-5, 1, 6].map((x) => [
  line([[x / 2, 0], [x, -24]], leaf.base, 1),
  line([[x, -22 - Math.abs(x)], [x, -29 - Math.abs(x)]], soil.base, 3),
])];

export const river = strip([12, 8], 20, (band, spot) => [
  band(98, 4, grass.dark),
  band(92, 4, sand.base),
  band(78, 3, sand.dark),
  band(73, 3, water.light),
  band(68, 3.5, water.base),
  band(38, 5, mix(water.base, water.dark, 0.45)),
  along(spot, 18, 56, (x, y, index) => line([[x - 6 - (index % 4) * 3, y], [x + 8, y]], water.light, 2.2)),
], (spot) => [
  [
    [0.16, 84, 11],
    [0.2, 76, 6],
    [0.7, -84, 13],
    [0.52, 20, 7],
  ].map(([t, aside, size]) => at(spot(t, aside), rock(size))),
  [[0.4, 80], [0.44, 86], [0.85, 82], [0.25, -82]].map(([t, aside]) => at(spot(t, aside), reeds)),
]);

/** A neighbour's field of 6 by 6 cells with rows of `plant`. */
function field(ground, plant) {
  const side = 6 * CELL;
  const rows = times(8, (row) => side - 17 - row * 22.5);
  return patch(6, 6, [
    onGround([0, 0], [
      rect(0, 0, side, side, stroke(grass.dark, 5, ground.base), 12),
      rows.map((y) => line([[12, y], [side - 12, y]], ground.dark, 9)),
    ]),
    rows.map((y) => times(13, (step) => at([side - 15 - step * 13.5, y], plant(step)))),
  ]);
}

export const fields = {
  'wheat field.png': field(straw, (n) => [grassTuft(20, gold.dark), grassTuft(15 + (n % 3) * 2, straw.light)]),
  'green field.png': field(soil, (n) => [grassTuft(13, leaf.dark), grassTuft(9 + (n % 2) * 2, leaf.light)]),
  'saffron field.png': field(soil, (n) => [grassTuft(10, leaf.base), blossom(0, -8 - (n % 2) * 2, 5, plum.light)]),
};

const meadow = (colours, seed) => ({
  left: -64,
  top: -40,
  width: 128,
  height: 72,
  body: [
    faded(0.35, blurred(6, ellipse(0, 0, 42, 17, grass.dark))),
    strewn(11, 46, 20, seed).map(([x, y], index) => place(x, y, [
      grassTuft(7, leaf.base),
      index % 4 > 0 && blossom(0, -7, 3.4, colours[index % colours.length]),
    ])),
  ],
});

export const meadows = {
  'daisies.png': meadow([white.light], 1),
  'poppies.png': meadow([pomegranate.light, pomegranate.base], 2),
  'wild flowers.png': meadow([gold.light, rose.light, white.light], 3),
};

/** The paved square of 10 by 6 cells on which the market stands. */
export const square = patch(10, 6, [
  onGround([0, 0], [
    rect(0, 0, 10 * CELL, 6 * CELL, stroke(stone.dark, 4, sand.dark), 6),
    times(240, (n) => {
      const tone = mix(sand.light, stone.base, ((n * n) % 7) / 12);
      return rect((n % 20) * 16 + 1, Math.floor(n / 20) * 16 + 1, 14, 14, tone, 3);
    }),
  ]),
  at([10 * CELL - 14, 6 * CELL - 20], bush(14, rose.base)),
]);
