// The workshops for sugar, honey and what is made of them.

import { emoji } from '../../art/emoji.js';
import {
  arch, at, awning, blade, blocks, box, boxShadow, bricks, bush, courses, cylinder, diamondRow, dome, door, edge,
  flowerPot, hoop, jar, lathe, latticeWindow, LEFT, mouth, onWall, pot, pyramidRoof, RIGHT, roundShadow, sack, shiny,
  sign, stainedWindow, table, vault, wheel,
} from '../../art/iso.js';
import { INK, palette, tones } from '../../art/palette.js';
import { ellipse, line, path, place, rect, stroke, times } from '../../art/svg.js';
import { HIDDEN, hop, part, smoke, sparkles, spin, wave } from '../motions.js';

const {
  brick, copper, cream, gold, lapis, leaf, plaster, plum, pomegranate, rose, saffron, straw, turquoise, walnut, white,
  wood,
} = palette;

const CHOCOLATE = tones('#74412b', '#9a6040', '#522b1f');
const COCOA = tones('#6a3a22', '#a06a42');

/** For `paint`: something thick that runs down from the top. */
const drips = (colour, width) => (surface) => [
  hoop(surface, 0.95, colour, width),
  times(11, (index) =>
    line(
      [1, 0.86 - ((index * 7) % 3) * 0.07].map((level) => surface(level, (index - 5) * 0.28)),
      colour,
      width,
    ),
  ),
];

const sugarLoaf = (height) => [
  roundShadow(height * 0.26),
  lathe(
    [
      [height * 0.26, 0],
      [height * 0.22, height * 0.55],
      [height * 0.11, height * 0.92],
      [0.3, height],
    ],
    white,
    (surface) => [hoop(surface, 0.08, lapis.base, height * 0.36), diamondRow(surface, 0.09, 0.05, 4, gold.light)],
  ),
];

export const sugar = () => ({
  body: [
    at(
      [104, 100],
      [
        lathe(
          [
            [17, 0],
            [11, 118],
          ],
          brick,
          (surface) => [
            courses(20, brick)(surface),
            [0.76, 0.88].map((level) => hoop(surface, level, plaster.base, 5)),
          ],
        ),
        mouth(14, 119, plaster),
      ],
    ),
    boxShadow([36, 46], [78, 58, 56]),
    box([36, 46], [78, 58, 42], brick, {
      texture: bricks,
      left: latticeWindow(-24, -14),
      right: door(0, 24, 36, { leaves: turquoise }),
    }),
    vault(RIGHT, [36, 46, 42], [78, 58, 28], turquoise, { end: plaster }),
    at([34, 78, 66], sign('candy', 20, rose)),
    at(
      [104, 22],
      times(7, (index) => [
        line(
          [
            [index * 2.6 - 8, 0],
            [index * 1.5 - 2, -34],
          ],
          index % 2 ? leaf.light : straw.dark,
          2.6,
        ),
        blade(index * 1.5 - 2, -33, 14, index * 18 - 54, leaf.base, 0.16),
      ]),
    ),
    at([18, 104], sack(white)),
    at([18, 44], sugarLoaf(42)),
    at([16, 22], sugarLoaf(28)),
  ],
  parts: [
    part([68, 42, 22], wheel(19, copper), { plane: LEFT, working: spin() }),
    part([46, 42, 33], wheel(8, gold, 6), { plane: LEFT, working: spin(-720) }),
    ...smoke([104, 100, 122], { size: 1.15 }),
  ],
});

function hiveBox([u, v], paint) {
  const slot = [
    rect(-6, -6, 12, 2.5, INK, 1),
    line(
      [
        [-11, -12],
        [11, -12],
      ],
      paint.line,
      0.7,
    ),
  ];
  return [
    table([u, v], [22, 22], wood, 8),
    box([u, v, 8], [22, 22, 22], paint, { left: slot }),
    pyramidRoof([u - 3, v - 3, 30], [28, 28, 13], white),
  ];
}

function bee(point, index) {
  const flight = (t) => ({
    x: 30 * wave(t, 1, index / 4),
    y: 11 * wave(t, 2, index / 3),
    scaleX: wave(t, 1, index / 4 + 0.25) > 0 ? -1 : 1,
  });
  return part(point, emoji('honeybee', 0, 0, 15), { rest: index > 0 ? HIDDEN : {}, working: flight });
}

export const hive = () => ({
  body: [
    at(
      [80, 80],
      [
        roundShadow(46),
        cylinder(47, 10, wood),
        place(
          0,
          -10,
          lathe(
            [
              [40, 0],
              [44, 22],
              [38, 52],
              [22, 76],
              [1, 86],
            ],
            straw,
            (surface) =>
              times(13, (coil) => [
                hoop(surface, coil / 15, straw.line, 1),
                hoop(surface, coil / 15 - 0.012, straw.light, 1),
              ]),
          ),
        ),
        arch(-10, 10, 20, 26, { frame: wood }),
      ],
    ),
    at([80, 80, 112], sign('honey-pot', 20, saffron)),
    hiveBox([14, 88], turquoise),
    hiveBox([88, 14], rose),
    at([16, 62], bush(13, white.light, 3)),
    at([62, 16], bush(13, plum.light, 5)),
    table([14, 14], [24, 24], plaster),
    [
      [31, 31],
      [30, 19],
      [19, 28],
    ].map(([u, v]) => at([u, v, 13], jar(13, gold, saffron.dark))),
  ],
  parts: [
    [80, 40, 66],
    [36, 84, 62],
    [50, 50, 44],
    [70, 80, 84],
  ].map(bee),
});
function cakeTier(radius, height, sponge) {
  const berries = times(9, (index) => {
    const angle = (index - 4) * 0.5;
    return shiny(
      Math.sin(angle) * (radius - 5),
      (Math.cos(angle) * (radius - 5)) / 2 - height - 2,
      3.4,
      index % 2 ? pomegranate : white,
    );
  });
  return [
    cylinder(radius, height, sponge, drips(white.light, radius / 6.5)),
    ellipse(0, -height, radius, radius / 2, white.light),
    berries,
  ];
}

export const cakery = () => ({
  body: [
    at(
      [70, 70],
      [
        roundShadow(60),
        cylinder(66, 5, turquoise),
        place(0, -5, cakeTier(60, 50, rose)),
        place(0, -55, cakeTier(40, 32, tones('#f3cf8c'))),
        place(0, -87, cakeTier(22, 22, rose)),
        [-22, 0, 22].map((x) => latticeWindow(x, -40 - Math.abs(x) / 6, 8, 13, rose)),
      ],
    ),
    onWall(LEFT, [68, 28, 4], [door(0, 20, 32, { leaves: turquoise })]),
    onWall(RIGHT, [28, 68, 4], [stainedWindow(0, -8, 24, 20), awning(RIGHT, 0, -34, 36, turquoise, 10)]),
    at([96, 14], flowerPot()),
    at(
      [14, 22, 30],
      [
        line(
          [
            [0, 0],
            [0, 30],
          ],
          walnut.base,
          3,
        ),
        sign('shortcake', 17, rose),
      ],
    ),
  ],
  parts: [
    part([70, 70, 109], [path('M0 -16Q2 -28 10 -31', stroke(leaf.dark, 2)), shiny(0, -9, 10, pomegranate)], {
      working: hop(9, 4),
    }),
    ...sparkles([
      [104, 54, 88],
      [50, 96, 100],
      [50, 44, 76],
    ]),
  ],
});

const swirl = (colour) => (surface) =>
  times(8, (band) =>
    line(
      times(13, (step) => surface(step / 12, Math.max(-1.7, Math.min(1.7, band * 0.7 - 3.6 + step * 0.18)))),
      colour,
      2.6,
    ),
  );

export const chocolateMaker = () => ({
  body: [
    boxShadow([50, 48], [66, 68, 62]),
    box([50, 48], [66, 68, 52], cream, {
      texture: blocks,
      left: [door(12, 20, 36, { leaves: CHOCOLATE, frame: rose }), stainedWindow(-17, -14, 12, 20, rose)],
    }),
    box([45, 43, 52], [76, 78, 6], CHOCOLATE),
    times(4, (row) => times(4, (column) => box([103 - row * 18.5, 103 - column * 19, 58], [15, 15, 4], CHOCOLATE))),
    at(
      [92, 92, 62],
      [
        cylinder(21, 24, cream, drips(CHOCOLATE.base, 4)),
        place(
          0,
          -24,
          lathe(
            [
              [21, 0],
              [27, 12],
              [19, 29],
              [6, 41],
              [0.3, 52],
            ],
            CHOCOLATE,
            swirl(cream.base),
          ),
        ),
        shiny(0, -77, 4, pomegranate),
      ],
    ),
    at([54, 50, 78], sign('chocolate-bar', 20, rose)),
    edge(
      [
        [50, 92, 42],
        [28, 92, 42],
        [28, 92, 34],
      ],
      copper.line,
      8,
    ),
    edge(
      [
        [50, 92, 42],
        [28, 92, 42],
        [28, 92, 34],
      ],
      copper.light,
      6,
    ),
    at(
      [28, 92],
      [roundShadow(21), pot(22, 19, copper, CHOCOLATE.base), ellipse(0, -19, 9, 4, stroke(CHOCOLATE.light, 1.2))],
    ),
    at([102, 22], sack(COCOA)),
    table([16, 16], [28, 24], rose),
    [
      [36, 32],
      [24, 32],
      [36, 22],
      [24, 22],
    ].map(([u, v], index) =>
      at(
        [u, v, 13],
        dome(5, 7, index % 3 ? CHOCOLATE : cream, () => ''),
      ),
    ),
  ],
  parts: [
    part(
      [28, 92, 32],
      line(
        [
          [0, 0],
          [0, 13],
        ],
        CHOCOLATE.light,
        4.5,
      ),
      { rest: { alpha: 0 }, working: (t) => ({ scaleX: 1 + 0.25 * wave(t, 6) }) },
    ),
    part([47, 66, 28], wheel(11, gold, 6), { plane: RIGHT, working: spin() }),
    ...sparkles([
      [30, 26, 30],
      [110, 70, 104],
      [70, 110, 96],
    ]),
  ],
});
