// The decorations of the shop.

import * as kit from '../art/iso.js';
import { INK, palette } from '../art/palette.js';
import { circle, ellipse, line, path, place, polygon, rect, stroke, times } from '../art/svg.js';
import { dove, part, spin, swing, wave } from './motions.js';
import { GROUND } from './rig.js';
import { paving } from './yard.js';

const {
  at, blossom, box, boxShadow, bricks, bush, courses, cylinder, dome, edge, foliage, hoop, jar, lathe, LEFT, mouth,
  onGround, onWall, planks, post, pot, RIGHT, roundShadow, rug, shiny, table, tileBand, tray, wheel,
} = kit;
const {
  adobe, gold, iron, lapis, leaf, plaster, pomegranate, rose, saffron, stone, straw, terracotta, turquoise, walnut,
  water, white, wood,
} = palette;

const ANIMATED = { idle: 4, animation: 4 };
const MIDDLE = [16, 16];

export const fence = () => ({
  body: [kit.fence([16, 62], [16, 2], { height: 24, spacing: 20 }), at([12, 22], kit.grassTuft())],
});

export const flowerPot = () => ({ body: at(MIDDLE, kit.flowerPot(pomegranate.light, turquoise), { scale: 1.8 }) });

export const hayBale = () => ({
  body: [
    boxShadow([3, 2], [26, 28, 20]),
    kit.hayBale([3, 17], [26, 14]),
    kit.hayBale([3, 2], [26, 14]),
    kit.hayBale([4, 10, 12], [24, 14]),
  ],
});

export const cypress = () => ({ body: at(MIDDLE, kit.cypress(128)) });

export const scarecrow = () => ({
  states: ANIMATED,
  body: at(MIDDLE, [
    roundShadow(14),
    line(
      [
        [0, 0],
        [0, -30],
      ],
      walnut.base,
      3.5,
    ),
    kit.grassTuft(10),
  ]),
  parts: [
    part(
      [...MIDDLE, 20],
      [
        [-1, 1].map((side) =>
          [70, 90, 110].map((angle) => kit.blade(side * 18, -24, 11, side * angle, straw.base, 0.2)),
        ),
        [160, 180, 200].map((angle) => kit.blade((180 - angle) / 5, -3, 12, angle, straw.base, 0.2)),
        path('M-21 -29H21V-19H9L11 0H-11L-9 -19H-21z', stroke(lapis.line, 0.8, lapis.light)),
        rect(-10, -10, 20, 4, pomegranate.base),
        rect(2, -21, 6, 6, gold.base),
        circle(0, -37, 9.5, stroke(wood.dark, 0.8, plaster.base)),
        [-3.5, 3.5].map((x) => circle(x, -38, 1.3, INK)),
        path('M-4 -33.5q4 3 8 0', stroke(INK, 0.9)),
        path('M-17 -42Q-8 -46 -7 -48Q0 -60 7 -48Q8 -46 17 -42Q0 -39 -17 -42z', stroke(straw.line, 0.8, straw.base)),
        line(
          [
            [-7, -46],
            [7, -46],
          ],
          pomegranate.base,
          2,
        ),
      ],
      { reach: 62, motion: swing(4) },
    ),
  ],
});

export const jars = () => ({
  body: [
    at(MIDDLE, roundShadow(19)),
    at([21, 21], jar(38)),
    at([21, 7], jar(22, turquoise)),
    at([6, 17], jar(18, lapis)),
  ],
});

export const lantern = () => ({
  states: ANIMATED,
  body: [
    at(MIDDLE, roundShadow(10)),
    box([10, 10], [12, 12, 8], stone),
    post([...MIDDLE, 8], 62, walnut),
    at([...MIDDLE, 64], path('M0 0H19M0 12Q3 2 13 0', stroke(iron.dark, 1.8))),
  ],
  parts: [part([8, 25, 63], place(0, 0, kit.lantern(), { scale: 1.5 }), { motion: swing(6, 2) })],
});

export const well = () => ({
  body: [
    at([32, 32], roundShadow(28)),
    post([32, 54], 58, wood, 5),
    at([32, 32], [cylinder(28, 20, stone, courses(3, stone)), mouth(28, 20, stone, water.dark)]),
    edge(
      [
        [32, 54, 44],
        [32, 6, 44],
      ],
      walnut.light,
      5,
    ),
    edge(
      [
        [32, 32, 44],
        [32, 32, 32],
      ],
      straw.light,
      1.4,
    ),
    at([32, 32, 23], pot(6, 8, wood, water.base)),
    post([32, 10], 58, wood, 5),
    kit.gableRoof(LEFT, [16, 10, 58], [32, 44, 16], turquoise, { gable: wood, eaves: 5 }),
    at([8, 44], jar(15)),
  ],
});

export const cart = () => ({
  body: [
    boxShadow([14, 22], [34, 38, 20]),
    [44, 18].map((u) =>
      edge(
        [
          [u, 26, 16],
          [u, 2, 5],
        ],
        walnut.light,
        3,
      ),
    ),
    post([44, 26], 14, walnut, 3),
    tray([14, 22, 13], [34, 38, 14], turquoise, straw.base, { rim: 2, depth: 2, texture: planks }),
    [
      [38, 50],
      [24, 50],
      [38, 35],
      [24, 34],
    ].map((point) =>
      at(
        [...point, 31],
        [
          ellipse(0, 0, 10, 8, stroke(leaf.line, 0.7, leaf.light)),
          path('M-9 -2Q0 -9 9 -2M-10 1Q0 -2 10 1M-8 4Q0 6 8 4', stroke(leaf.dark, 1.4)),
        ],
      ),
    ),
    onWall(RIGHT, [12, 42, 14], wheel(14)),
  ],
});

export const daybed = () => ({
  body: [
    table([6, 6], [52, 52], wood, 14),
    onGround([32, 32, 14], rug(46, 46)),
    [
      [LEFT, [32, 57, 14]],
      [RIGHT, [57, 32, 14]],
    ].map(([side, point]) =>
      onWall(side, point, [
        times(8, (index) =>
          line(
            [
              [index * 7 - 24.5, 0],
              [index * 7 - 24.5, -15],
            ],
            walnut.light,
            2,
          ),
        ),
        line(
          [
            [-25, -15],
            [25, -15],
          ],
          wood.base,
          3,
        ),
      ]),
    ),
    box([18, 48, 14], [24, 6, 13], pomegranate, { left: tileBand(24, -10, 7, lapis) }),
    box([48, 18, 14], [6, 24, 13], pomegranate, { right: tileBand(24, -10, 7, lapis) }),
    at(
      [24, 24, 14],
      [
        ellipse(0, 0, 12, 6, stroke(gold.dark, 0.8, gold.light)),
        place(-3, 0, jar(11, turquoise)),
        place(6, 2, pot(2.4, 5, saffron, walnut.base)),
      ],
    ),
  ],
});

const goldfish = [
  ellipse(24, 0, 3.5, 7, saffron.dark),
  polygon(
    [
      [24, -5],
      [20, -13],
      [28, -13],
    ],
    saffron.base,
  ),
];

export const pool = () => ({
  states: { idle: 8, animation: 8 },
  body: [
    paving([3, 3]),
    tray([10, 10], [76, 76, 10], turquoise, water.base, {
      rim: 6,
      depth: 3,
      left: tileBand(76, -9, 8, lapis),
      right: tileBand(76, -9, 8, lapis),
    }),
    [
      [82, 82],
      [82, 13],
      [13, 82],
      [13, 13],
    ].map((point) => at([...point, 10], kit.flowerPot(pomegranate.light), { scale: 0.85 })),
  ],
  parts: [
    ...[0, 180].map((start) =>
      part([48, 48, 7], goldfish, {
        plane: GROUND,
        rest: { angle: start },
        motion: (t) => ({ angle: start + 360 * t }),
      }),
    ),
    part(
      [48, 48, 7],
      [
        ellipse(0, 0, 14, 7, stroke(water.light, 1.2)),
        cylinder(3.5, 10, plaster),
        place(0, -9, pot(10, 5, plaster, water.light)),
      ],
    ),
    part([48, 48, 21], path('M0 0V-20M0 -14Q-8 -28 -13 2M0 -14Q8 -28 13 2', stroke('#e4f9ff', 2)), {
      motion: (t) => ({ scaleY: 1 + 0.12 * wave(t, 6) }),
    }),
  ],
});

export const roseArch = () => ({
  body: [
    [56, 8].map((v) => at([16, v], roundShadow(10))),
    onWall(
      RIGHT,
      [16, 32],
      [
        path(kit.archPath(0, 0, 48, 74).slice(0, -1), stroke(white.dark, 5)),
        path(kit.archPath(0, 0, 48, 74).slice(0, -1), stroke(white.light, 3)),
      ],
    ),
    [
      [56, 8],
      [56, 28],
      [55, 46],
      [46, 62],
      [32, 71],
      [18, 62],
      [9, 48],
      [8, 30],
      [8, 8],
    ].map(([v, z], index) =>
      at(
        [16, v, z],
        [
          foliage(11, 10, leaf, index),
          blossom(-3, -3, 4, rose.base, rose.dark),
          blossom(4, 3, 3.2, rose.light, rose.dark),
        ],
      ),
    ),
  ],
});

const pigeonHoles = (surface, level, count) =>
  times(count, (index) => ellipse(...surface(level, ((index + 0.5) / count - 0.5) * 2.7), 1.8, 2.8, INK));

const dovecoteTier = (radius, height) => [
  lathe(
    [
      [radius * 1.14, 0],
      [radius, height],
    ],
    adobe,
    (surface) => [
      hoop(surface, 0.5, plaster.light, height * 0.14),
      hoop(surface, 0.41, terracotta.base, 2),
      pigeonHoles(surface, 0.72, Math.round(radius / 4)),
      pigeonHoles(surface, 0.86, Math.round(radius / 4)),
    ],
  ),
  place(0, -height, cylinder(radius * 1.08, 5, adobe, courses(1, adobe))),
];

export const dovecote = () => ({
  states: ANIMATED,
  body: [
    at(
      [48, 48],
      [
        roundShadow(50),
        dovecoteTier(44, 84),
        place(0, -89, dovecoteTier(22, 34)),
        place(0, -128, dome(19, 17, turquoise)),
      ],
    ),
    onWall(LEFT, [48, 15], kit.door(0, 16, 26)),
    at([12, 66], bush(13, rose.base)),
  ],
  parts: [dove([60, 26, 90]), dove([24, 54, 90], 0.5), dove([16, 20], 0.25), dove([48, 48, 145], 0.7)],
});

const windmillSails = [
  times(8, (index) =>
    place(
      0,
      0,
      [
        polygon(
          [
            [0, -14],
            [0, -50],
            [22, -38],
          ],
          stroke(plaster.line, 0.6, index % 2 ? plaster.light : turquoise.light),
        ),
        line(
          [
            [0, 0],
            [0, -52],
          ],
          walnut.base,
          2,
        ),
      ],
      { rotate: index * 45 },
    ),
  ),
  shiny(0, 0, 4.5, pomegranate),
];

export const windmill = () => ({
  states: { idle: 6, animation: 6 },
  body: [
    boxShadow([22, 28], [52, 52, 80]),
    kit.house([22, 28], [54, 54, 44], adobe, { left: kit.door(0, 16, 28), right: kit.latticeWindow(0, -12, 10, 16) }),
    box([31, 37, 41], [36, 36, 52], adobe, { texture: bricks, right: kit.latticeWindow(0, -20, 10, 16) }),
    kit.pyramidRoof([26, 32, 93], [46, 46, 28], straw),
    at([12, 60], kit.sack(white)),
    at([72, 14], bush(11, gold.light)),
  ],
  parts: [part([49, 26, 86], windmillSails, { plane: LEFT, reach: 56, motion: spin() })],
});

export const pavilion = () => ({
  body: [
    boxShadow([10, 10], [76, 76, 60]),
    box([8, 8], [80, 80, 8], plaster, { left: tileBand(80, -8, 8, lapis), right: tileBand(80, -8, 8, lapis) }),
    onGround([48, 48, 8], rug(54, 54)),
    [
      [78, 78],
      [78, 18],
      [18, 78],
      [18, 18],
    ].map((point) => post([...point, 8], 52, plaster, 8)),
    [
      [LEFT, [48, 14, 8], plaster.base],
      [RIGHT, [14, 48, 8], plaster.dark],
    ].map(([side, point, fill]) =>
      onWall(side, point, [
        path(`M-34 0V-56H34V0z${kit.archPath(0, 0, 50, 50)}`, { fill, fillRule: 'evenodd' }),
        path(kit.archPath(0, 0, 50, 50).slice(0, -1), stroke(turquoise.base, 2.6)),
      ]),
    ),
    box([10, 10, 62], [76, 76, 9], plaster, { left: tileBand(76, -9, 9), right: tileBand(76, -9, 9) }),
    at([48, 48, 71], kit.tiledDome(38, turquoise, 9)),
    [
      [81, 15],
      [15, 81],
      [15, 15],
    ].map((point) => at([...point, 71], kit.finial())),
  ],
});
