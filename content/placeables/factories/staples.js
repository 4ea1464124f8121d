// The workshops that turn grain and milk into staples.

import {
  arch, at, awning, blocks, box, boxShadow, bricks, chimney, cone, courses, cylinder, diamondRow, dome, door, gableRoof,
  hayBale, heap, hoop, house, jar, lathe, latticeWindow, LEFT, logs, onWall, planks, portal, post, pot, RIGHT,
  roundShadow, sack, shiny, sign, table, wheel,
} from '../../art/iso.js';
import { palette, tones } from '../../art/palette.js';
import { ellipse, line, path, place, rect, stroke, times } from '../../art/svg.js';
import { fire, part, slide, smoke, spin, swing } from '../motions.js';
import { GROUND } from '../rig.js';

const {
  adobe, brick, copper, gold, iron, lapis, leaf, plaster, pomegranate, saffron, stone, straw, terracotta, turquoise,
  walnut, white, wood,
} = palette;

const TIN = tones('#c3ccd4', '#f0f5f7', '#8f9ba8');

const loaf = [
  ellipse(0, -2, 8, 4.5, stroke(wood.dark, 0.6, saffron.light)),
  [-3.5, 0, 3.5].map((x) =>
    line(
      [
        [x - 1, -0.5],
        [x + 1, -4.5],
      ],
      plaster.base,
      1,
    ),
  ),
];

export const bakery = () => ({
  body: [
    boxShadow([54, 34], [62, 82, 64]),
    house([54, 34], [62, 82, 66], adobe, {
      band: turquoise,
      left: [
        arch(0, -12, 42, 30, { inside: [-12, 0, 12].map((x) => place(x, -14, loaf)) }),
        awning(LEFT, 0, -48, 56, saffron),
      ],
      right: door(-24, 18, 36),
    }),
    at([88, 86, 63], dome(30, 30)),
    at([88, 86, 91], cylinder(6, 6, turquoise)),
    chimney([34, 96], 15, 92),
    at([33, 76], [roundShadow(34), cylinder(35, 12, stone, courses(2, stone)), place(0, -12, dome(33, 40, brick))]),
    at([18, 58, 6], arch(0, 0, 22, 24, { frame: plaster })),
    at([20, 112], logs(), { scale: 0.85 }),
    at(
      [72, 50, 86],
      [
        line(
          [
            [0, 0],
            [0, 24],
          ],
          walnut.base,
          3,
        ),
        sign('bread', 23),
      ],
    ),
    table([72, 10], [34, 15], plaster),
    [98, 88, 78].map((u) => at([u, 18, 13], loaf)),
    at([42, 22], sack(white)),
    at([26, 18], sack(straw), { scale: 0.9 }),
  ],
  parts: [...fire([18, 58, 6], 0.9), ...smoke([41, 103, 98])],
});

const SAILS = [
  times(4, (index) =>
    place(
      0,
      0,
      [
        rect(1, -58, 17, 44, stroke(walnut.base, 1.2, plaster.light)),
        [-58, -36].map((y) => rect(1.5, y + 0.5, 16, 10.5, terracotta.light)),
        line(
          [
            [0, 0],
            [0, -61],
          ],
          walnut.base,
          3,
        ),
      ],
      { rotate: index * 90 + 25 },
    ),
  ),
  shiny(0, 0, 5.5, gold),
];

export const animalFood = () => ({
  body: [
    at(
      [80, 74],
      [
        roundShadow(44),
        lathe(
          [
            [44, 0],
            [37, 48],
            [31, 98],
          ],
          plaster,
          (surface) => [
            hoop(surface, 0.04, stone.base, 14),
            hoop(surface, 0.62, turquoise.base, 8),
            diamondRow(surface, 0.62, 0.03, 9, white.light),
          ],
        ),
        place(0, -96, cone(39, 50, terracotta, courses(6, terracotta))),
        shiny(0, -147, 4, gold),
      ],
    ),
    onWall(LEFT, [82, 44], door(0, 20, 34)),
    boxShadow([16, 66], [40, 46, 36]),
    box([16, 66], [40, 46, 34], wood, {
      texture: planks,
      right: arch(0, 0, 24, 26, { frame: wood, inside: place(0, -2, heap(12, straw, 2)) }),
    }),
    gableRoof(RIGHT, [16, 66, 34], [40, 46, 17], straw, { gable: wood, eaves: 5 }),
    at([14, 90, 58], sign('sheaf-of-rice', 20, leaf)),
    hayBale([92, 12]),
    at([46, 40], sack(straw)),
    at([30, 44], sack(saffron)),
    at([30, 22], sack(leaf)),
  ],
  parts: [part([80, 44, 98], SAILS, { plane: LEFT, reach: 66, working: spin(180) })],
});

const milkCan = (height) =>
  place(
    0,
    0,
    [
      roundShadow(22),
      lathe(
        [
          [21, 0],
          [21, 20],
          [21, 38],
          [12, 52],
          [13, 60],
        ],
        TIN,
        (surface) => [
          hoop(surface, 0.33, lapis.base, 12),
          diamondRow(surface, 0.33, 0.05, 6, white.light),
          hoop(surface, 0.03, TIN.dark, 3),
        ],
      ),
      place(
        0,
        -59,
        dome(15, 8, TIN, () => ''),
      ),
      path('M-5 -66q5 -9 10 0', stroke(iron.base, 2)),
    ],
    { scale: height / 66 },
  );

export const dairy = () => ({
  body: [
    boxShadow([52, 44], [64, 72, 56]),
    box([52, 44], [64, 72, 50], plaster, {
      texture: blocks,
      left: [door(10, 20, 36, { leaves: lapis, frame: stone }), latticeWindow(-17, -16)],
      right: latticeWindow(-20, -18),
    }),
    gableRoof(LEFT, [52, 44, 50], [64, 72, 36], tones('#4a86d2')),
    chimney([62, 96, 62], 11, 32, plaster),
    at([86, 38, 68], sign('glass-of-milk', 20, lapis)),
    at([28, 94], milkCan(84)),
    at([106, 22], milkCan(26)),
    at([90, 16], milkCan(22)),
    at(
      [28, 30],
      [
        roundShadow(18),
        [
          [-22, 2],
          [22, 2],
          [4, -8],
        ].map((foot) => [
          line([foot, [-foot[0] / 8, -52]], walnut.base, 3),
          line([foot, [-foot[0] / 8, -52]], wood.light, 1.2),
        ]),
      ],
    ),
  ],
  parts: [
    part(
      [28, 30, 46],
      [
        line(
          [
            [-11, 24],
            [0, 0],
            [11, 24],
          ],
          straw.dark,
          1.2,
        ),
        path(
          'M-18 22Q-12 24 -8 21Q0 18 8 21Q12 24 18 22L16 28Q10 38 0 37Q-10 38 -16 28z',
          stroke(walnut.dark, 0.8, copper.base),
        ),
        path('M-10 25Q-2 20 6 24', stroke(copper.light, 2)),
      ],
      { working: swing(20, 2) },
    ),
    ...smoke([67, 101, 99], { size: 0.8 }),
  ],
});

const cheeseWheel = (radius) => [
  cylinder(radius, radius * 0.6, gold),
  [
    [-0.3, -0.7],
    [0.35, -0.55],
    [0, -0.4],
  ].map(([x, y]) => ellipse(x * radius, y * radius, radius * 0.13, radius * 0.07, gold.dark)),
];

/** Cheese ripens in an ice house: a stepped cone of mud brick. */
export const cheeseMaker = () => ({
  body: [
    at(
      [78, 78],
      [
        roundShadow(54),
        times(8, (tier) =>
          place(0, -tier * 14, cylinder(56 * (1 - (tier / 8.3) ** 1.45), 14, adobe, courses(2, adobe))),
        ),
        place(0, -112, dome(8, 10, turquoise)),
      ],
    ),
    box([62, 26], [40, 24, 50], adobe, {
      texture: bricks,
      left: portal(0, 36, 48, door(0, 22, 32, { frame: null }), turquoise),
    }),
    at([82, 32, 70], sign('cheese-wedge', 20, saffron)),
    at([20, 104], [roundShadow(14), cheeseWheel(15), place(1, -9, cheeseWheel(12)), place(-1, -16, cheeseWheel(9))]),
    post([22, 68], 50, walnut, 5),
    at([22, 48], [roundShadow(16), pot(16, 15, wood, plaster.light)]),
    post([22, 28], 50, walnut, 5),
    box([19, 23, 48], [6, 50, 6], wood),
    at([110, 16], jar(20, turquoise)),
  ],
  parts: [
    part(
      [22, 48, 24],
      [
        cylinder(12, 4, wood),
        line(
          [
            [0, -4],
            [0, -23],
          ],
          iron.dark,
          3.5,
        ),
        times(5, (turn) =>
          line(
            [
              [-2.5, -7 - turn * 3.5],
              [2.5, -9 - turn * 3.5],
            ],
            iron.light,
            1,
          ),
        ),
      ],
      {
        working: slide(0, 4, 2),
      },
    ),
    part([22, 48, 60], wheel(13, pomegranate, 4), { plane: GROUND, working: swing(120, 2) }),
  ],
});
