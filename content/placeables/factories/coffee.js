// The roastery and the coffee house.

import {
  at, blocks, box, boxShadow, bricks, diamondRow, door, flowerPot, heap, hoop, jar, lantern, lathe, mouth, onGround,
  planks, post, roundShadow, rug, sack, shiny, sign, stainedWindow, tileBand, tray,
} from '../../art/iso.js';
import { palette, tones } from '../../art/palette.js';
import { circle, line, path, place, stroke } from '../../art/svg.js';
import { bounce, part, smoke, spin, wave } from '../motions.js';
import { GROUND } from '../rig.js';

const { adobe, brick, copper, gold, iron, leaf, pomegranate, stone, turquoise, walnut, white, wood } = palette;

const BEANS = tones('#6a3a22', '#a06a42');

/** The roastery is built like a coffee mill. */
export const coffeeMaker = () => ({
  body: [
    boxShadow([44, 44], [68, 68, 70]),
    box([40, 40], [76, 76, 7], walnut),
    box([44, 44, 7], [68, 68, 54], wood, {
      texture: planks,
      left: [door(0, 22, 34, { leaves: turquoise, frame: gold }), tileBand(68, -51, 8)],
      right: [tileBand(68, -51, 8), place(0, -30, sign('beans', 14, walnut))],
    }),
    box([39, 39, 61], [78, 78, 6], walnut),
    at(
      [78, 78, 67],
      [
        lathe(
          [
            [20, 0],
            [17, 7],
            [32, 18],
            [39, 34],
          ],
          copper,
          (surface) => diamondRow(surface, 0.8, 0.1, 9, gold.light),
        ),
        mouth(40, 34, copper, BEANS.dark),
        place(0, -33, heap(29, BEANS, 3.6)),
        line(
          [
            [0, -40],
            [0, -60],
          ],
          iron.dark,
          4,
        ),
      ],
    ),
    tray([22, 58, 0], [22, 40, 17], wood, BEANS.base, { rim: 3, depth: 2, right: shiny(0, -8, 3.4, gold) }),
    at([104, 22], sack(BEANS)),
    at([46, 20], sack(leaf)),
    at([24, 28], sack(BEANS), { scale: 1.15 }),
  ],
  parts: [
    part(
      [78, 78, 127],
      [
        line(
          [
            [0, 0],
            [34, 0],
          ],
          iron.dark,
          6,
        ),
        circle(0, 0, 7, iron.base),
      ],
      { plane: GROUND, working: spin() },
    ),
    part(
      [61, 95, 127],
      [
        line(
          [
            [0, 0],
            [0, -8],
          ],
          iron.dark,
          3,
        ),
        shiny(0, -12, 6, pomegranate),
      ],
      {
        working: (t) => ({ x: 34 * (wave(t, 1, 0.25) - 1), y: 17 * wave(t) }),
      },
    ),
    ...smoke([32, 78, 18], { size: 0.55 }),
  ],
});

const samovar = () => [
  [-1, 1].map((side) => path(`M${side * 19} -44q${side * 15} 2 ${side * 2} 18`, stroke(gold.dark, 3))),
  lathe(
    [
      [15, 0],
      [8, 8],
      [20, 22],
      [23, 40],
      [13, 52],
      [10, 60],
    ],
    gold,
    (surface) => [diamondRow(surface, 0.55, 0.07, 7, gold.dark), hoop(surface, 0.68, gold.dark, 1)],
  ),
  mouth(12, 60, gold),
  path('M-8 -14l-9 5v5', stroke(gold.dark, 3.4)),
];

const teapot = [
  path('M-10 -6Q-18 -8 -20 -17', stroke(white.dark, 3.6)),
  path('M10 -15q11 0 2 11', stroke(white.dark, 2.4)),
  lathe(
    [
      [8, 0],
      [13, 8],
      [9, 17],
      [1, 21],
    ],
    white,
    (surface) => diamondRow(surface, 0.35, 0.16, 4, pomegranate.base),
  ),
  shiny(0, -22, 2.4, gold),
];

export const coffeeShop = () => ({
  body: [
    boxShadow([58, 30], [58, 86, 62]),
    box([30, 28], [88, 90, 6], stone, { texture: blocks }),
    box([60, 32, 6], [54, 82, 52], brick, {
      texture: bricks,
      left: stainedWindow(0, -10, 32, 32),
      right: [door(-18, 20, 34, { leaves: turquoise }), stainedWindow(18, -8, 18, 24)],
    }),
    onGround([45, 72, 6], rug(22, 60)),
    [112, 73, 34].map((v) => [post([35, v, 6], 52, turquoise, 4), box([31, v - 4, 52], [8, 8, 5], wood)]),
    tray([28, 26, 57], [92, 94, 10], wood, adobe.light, { left: tileBand(92, -9, 8), right: tileBand(94, -9, 8) }),
    at([29, 92, 56], lantern()),
    onGround([78, 78, 64], rug(62, 62, turquoise, pomegranate)),
    [
      [106, 40],
      [42, 106],
    ].map((point) => at([...point, 64], flowerPot())),
    at([80, 80, 64], [roundShadow(18), samovar()]),
    at([30, 28, 76], sign('hot-beverage', 19)),
    at([100, 14], flowerPot(pomegranate.light)),
    at([60, 14], flowerPot()),
    at([14, 104], jar(22, turquoise)),
  ],
  parts: [
    part([80, 80, 123], teapot, { working: (t) => ({ angle: 7 * wave(t, 4), y: -2 * bounce(t, 8) }) }),
    ...smoke([90, 70, 142], { size: 0.65 }),
  ],
});
