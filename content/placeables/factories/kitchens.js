// The workshops that cook.

import { emoji } from '../../art/emoji.js';
import {
  arch, at, awning, barrel, blocks, box, boxShadow, bricks, chimney, cone, courses, crate, cylinder, diamondRow, dome,
  door, edge, flowerPot, gableRoof, heap, hoop, house, jar, lantern, lathe, latticeWindow, LEFT, logs, pot, RIGHT,
  roundShadow, shiny, sign, stainedWindow, table, tileBand, tray, vault,
} from '../../art/iso.js';
import { INK, palette, tones } from '../../art/palette.js';
import { ellipse, line, path, place, polygon, rect, stroke, times } from '../../art/svg.js';
import { bounce, fire, hop, part, smoke, wave } from '../motions.js';

const {
  brick, charcoal, copper, cream, gold, iron, lapis, leaf, plaster, pomegranate, rose, saffron, stone, straw,
  terracotta, turquoise, walnut, white, wood,
} = palette;

export const kitchen = () => ({
  body: [
    boxShadow([62, 22], [54, 94, 58]),
    house([62, 22], [54, 94, 58], plaster, {
      band: lapis,
      cap: terracotta,
      left: [stainedWindow(0, -12, 28, 26)],
      right: [door(-24, 20, 36), place(-2, -42, lantern()), latticeWindow(24, -18)],
    }),
    at([90, 92, 55], dome(27, 28, terracotta)),
    chimney([84, 88, 78], 10, 14, plaster),
    at([90, 48, 55], dome(27, 28, terracotta)),
    at([60, 66, 78], sign('pot-of-food', 21, pomegranate)),
    at([24, 110], logs(), { scale: 0.8 }),
    at(
      [30, 74],
      [
        roundShadow(26),
        cylinder(25, 16, stone, courses(3, stone)),
        arch(-3, 12, 18, 14, { frame: null }),
        place(0, -16, pot(26, 24, copper, saffron.base)),
      ],
    ),
    at([38, 22], jar(24)),
    at([20, 26], [roundShadow(10), pot(11, 7, straw, leaf.dark), place(0, -8, heap(9, leaf))]),
  ],
  parts: [
    ...fire([20, 61, 0], 0.7),
    part([30, 74, 41], [dome(23, 11, copper, () => ''), shiny(0, -13, 3.5, gold)], {
      working: (t) => ({ y: -5 * bounce(t, 6), angle: 5 * wave(t, 3) }),
    }),
    ...smoke([22, 84, 46], { size: 0.8 }),
  ],
});

const sausages = (count) =>
  times(count, (index) =>
    [0, 7].map((y) =>
      ellipse(
        (index - (count - 1) / 2) * 8,
        y,
        2.4,
        4,
        stroke(pomegranate.line, 0.5, index % 2 ? rose.dark : terracotta.base),
      ),
    ),
  );

export const butchery = () => ({
  body: [
    boxShadow([46, 40], [68, 74, 60]),
    box([46, 40], [68, 74, 56], white, {
      texture: blocks,
      left: [
        tileBand(68, -9, 9, pomegranate),
        door(14, 18, 36, { frame: pomegranate }),
        latticeWindow(-16, -18, 14, 20, white),
      ],
      right: [
        tileBand(74, -9, 9, pomegranate),
        rect(-27, -44, 54, 30, stroke(walnut.base, 2, INK)),
        place(0, -28, sausages(6)),
        awning(RIGHT, 0, -54, 66, pomegranate, 11),
      ],
    }),
    gableRoof(RIGHT, [46, 40, 56], [68, 74, 34], pomegranate, { gable: wood }),
    at([42, 78, 76], sign('cut-of-meat', 20, charcoal)),
    at([20, 108], barrel(24, white.light)),
    at([100, 20], flowerPot(pomegranate.light)),
    at(
      [26, 28],
      [
        roundShadow(16),
        cylinder(16, 16, wood),
        ellipse(0, -16, 11, 5.5, stroke(wood.base, 0.8)),
        emoji('meat-on-bone', -2, -21, 20),
      ],
    ),
  ],
  parts: [
    part(
      [14, 42, 26],
      [
        line(
          [
            [0, 0],
            [-10, 0],
          ],
          walnut.base,
          3.4,
        ),
        path('M-9 -2H-29V10H-9z', stroke(iron.dark, 0.8, iron.light)),
        line(
          [
            [-28, 9],
            [-10, 9],
          ],
          white.light,
          1.4,
        ),
      ],
      {
        rest: { angle: 10 },
        working: (t) => ({ angle: 55 * bounce(t, 4) }),
      },
    ),
  ],
});

function jamJar(height, jam) {
  return place(
    0,
    0,
    [
      roundShadow(26),
      lathe(
        [
          [24, 0],
          [28, 10],
          [28, 48],
          [21, 62],
        ],
        jam,
        (surface) => [
          hoop(surface, 0.5, cream.base, 22),
          line([surface(0.2, -0.9), surface(0.75, -0.9)], '#ffffff88', 3),
        ],
      ),
      place(
        0,
        -58,
        lathe(
          [
            [27, 0],
            [22, 9],
            [22, 13],
          ],
          white,
          (surface) => [diamondRow(surface, 0.2, 0.2, 7, pomegranate.light), hoop(surface, 0.55, gold.dark, 2)],
        ),
      ),
      ellipse(0, -71, 22, 11, stroke(white.dark, 0.6, white.light)),
      [
        [-10, -72],
        [0, -76],
        [10, -71],
        [0, -67],
      ].map(([x, y]) => ellipse(x, y, 3.4, 1.7, pomegranate.light)),
    ],
    { scale: height / 80 },
  );
}

export const conserve = () => ({
  body: [
    boxShadow([62, 36], [54, 80, 56]),
    box([62, 36], [54, 80, 44], plaster, {
      texture: bricks,
      left: door(0, 22, 36, { leaves: leaf, frame: brick }),
      right: latticeWindow(-24, -14),
    }),
    vault(LEFT, [60, 34, 44], [58, 84, 30], saffron, { end: brick }),
    at([90, 32, 66], sign('tomato', 19, leaf)),
    at([32, 94], [jamJar(96, pomegranate), emoji('cherries', -2, -20, 24)]),
    crate([96, 10], 18, pomegranate),
    at([68, 16], jamJar(22, saffron)),
    at([26, 36], [roundShadow(18), cylinder(16, 8, stone), place(0, -8, pot(19, 17, copper, pomegranate.dark))]),
  ],
  parts: [
    part(
      [26, 36, 24],
      [
        line(
          [
            [0, 0],
            [7, -28],
          ],
          walnut.base,
          3.4,
        ),
        line(
          [
            [0, 0],
            [7, -28],
          ],
          wood.light,
          1.8,
        ),
        ellipse(0, 0, 5, 2, pomegranate.light),
      ],
      {
        working: (t) => ({ x: 8 * wave(t, 2), y: 3 * wave(t, 2, 0.25), angle: -12 * wave(t, 2) }),
      },
    ),
    ...smoke([30, 32, 28], { size: 0.6 }),
  ],
});

const BUN = tones('#e9a24e');
const MEAT = tones('#74412b', '#9a6040');

export const fastFood = () => ({
  body: [
    boxShadow([46, 46], [68, 68, 60]),
    house([46, 46], [68, 68, 56], tones('#fbd560'), {
      texture: bricks,
      cap: pomegranate,
      band: pomegranate,
      left: [
        rect(-25, -36, 50, 22, stroke(white.base, 2, INK)),
        emoji('french-fries', -11, -20, 13),
        emoji('cup-with-straw', 8, -20, 13),
        rect(-28, -14, 56, 4, pomegranate.base, 1),
        awning(LEFT, 0, -46, 60, pomegranate, 9),
      ],
      right: [door(-14, 18, 34, { leaves: pomegranate }), place(17, -24, sign('pizza', 12, pomegranate))],
    }),
    at(
      [80, 80, 54],
      [
        cylinder(34, 9, BUN),
        place(0, -9, cylinder(37, 8, MEAT)),
        polygon(
          [
            [-40, -19],
            [-8, -36],
            [40, -20],
            [10, 6],
          ],
          stroke(gold.dark, 1, gold.base),
        ),
        place(0, -20, cylinder(33, 4, pomegranate)),
        times(11, (index) =>
          ellipse(
            Math.sin((index - 5) * 0.33) * 32,
            Math.cos((index - 5) * 0.33) * 15 - 27,
            7,
            4.5,
            stroke(leaf.dark, 0.6, leaf.light),
          ),
        ),
      ],
    ),
    table([14, 78], [16, 34], iron, 14),
    tray([14, 78, 14], [16, 34, 5], iron, saffron.dark, { rim: 2, depth: 1 }),
    [106, 99, 92, 85].map((v) => [
      edge(
        [
          [34, v, 20],
          [8, v, 20],
        ],
        iron.light,
        0.9,
      ),
      edge(
        [
          [28, v, 20],
          [16, v, 20],
        ],
        MEAT.light,
        3.6,
      ),
    ]),
    at(
      [24, 24],
      [
        roundShadow(16),
        line(
          [
            [0, 0],
            [0, -44],
          ],
          walnut.base,
          2.4,
        ),
        place(0, -12, cylinder(12, 2, white)),
        place(
          0,
          -38,
          cone(23, 16, turquoise, (surface) =>
            [-1.2, -0.2, 0.8].map((angle) =>
              polygon(
                [surface(0, angle), surface(0, angle + 0.25), surface(0, angle + 0.5), surface(1, 0)],
                white.light,
              ),
            ),
          ),
        ),
      ],
    ),
  ],
  parts: [
    part(
      [80, 80, 84],
      dome(35, 27, BUN, (surface) =>
        times(14, (seed) =>
          ellipse(...surface(0.2 + (seed % 4) * 0.16, ((seed * 0.77) % 2.4) - 1.2), 2, 1, cream.light),
        ),
      ),
      {
        working: hop(8, 4),
      },
    ),
    ...smoke([22, 96, 22], { size: 0.7 }),
  ],
});
