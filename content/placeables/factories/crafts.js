// The workshops for cloth and clothes.

import {
  at, box, boxShadow, bricks, cylinder, door, edge, finial, hoop, house, latticeWindow, LEFT, onWall, post, pot,
  pyramidRoof, RIGHT, roundShadow, rug, shiny, sign, stainedWindow, table, wheel, windTower,
} from '../../art/iso.js';
import { INK, palette } from '../../art/palette.js';
import { ellipse, line, path, place, polygon, rect, stroke, times } from '../../art/svg.js';
import { hop, part, slide, smoke, spin, swing } from '../motions.js';

const {
  adobe, charcoal, gold, iron, lapis, leaf, plaster, plum, pomegranate, rose, terracotta, turquoise, walnut, white,
  wood,
} = palette;

export const loom = () => ({
  body: [
    boxShadow([44, 56], [72, 60, 64]),
    house([44, 56], [72, 60, 62], adobe, {
      left: door(20, 18, 36, { leaves: turquoise }),
      right: place(0, -36, rug(34, 48, lapis, pomegranate)),
    }),
    windTower([86, 86, 59], 26, 56),
    at(
      [58, 82, 82],
      [
        line(
          [
            [0, 0],
            [0, 22],
          ],
          walnut.base,
          3,
        ),
        sign('yarn', 21, plum),
      ],
    ),
    boxShadow([62, 22], [50, 4, 40]),
    post([114, 24], 66, walnut, 5),
    onWall(
      LEFT,
      [88, 24],
      [
        times(14, (index) =>
          line(
            [
              [index * 3 - 19.5, -60],
              [index * 3 - 19.5, -30],
            ],
            plaster.light,
            1,
          ),
        ),
        place(0, -25, rug(42, 34)),
        [-60, -7].map((y) => rect(-30, y - 2.5, 60, 5, stroke(walnut.dark, 0.6, wood.base), 2)),
        [pomegranate, gold, lapis, leaf].map((wool, index) => shiny(index * 10 - 15, -54, 3.4, wool)),
      ],
    ),
    post([62, 24], 66, walnut, 5),
    [
      [20, 96, plum],
      [20, 66, gold],
      [24, 30, pomegranate],
    ].map(([u, v, dye]) => at([u, v], [roundShadow(12), pot(13, 14, terracotta, dye.base)])),
  ],
  parts: [
    part([88, 22, 44], path('M-10 -5Q2 -5 10 5Q-2 5 -10 -5z', stroke(walnut.dark, 0.8, gold.light)), {
      working: slide(15, 7.5, 2),
    }),
    ...smoke([20, 66, 16], { size: 0.55 }),
  ],
});

const spool = (radius, height, thread) => [
  cylinder(radius * 1.3, 4, wood),
  place(
    0,
    -4,
    cylinder(radius, height, thread, (surface) => times(9, (turn) => hoop(surface, turn / 9, thread.dark, 0.6))),
  ),
  place(0, -height - 4, [cylinder(radius * 1.3, 4, wood), ellipse(0, -4, radius * 0.3, radius * 0.15, INK)]),
];

const shirt = (cloth) =>
  polygon(
    [
      [-4, 0],
      [4, 0],
      [11, 5],
      [8, 9],
      [6, 7],
      [7, 20],
      [-7, 20],
      [-6, 7],
      [-8, 9],
      [-11, 5],
    ].map(([x, y]) => [x, y + x / 2]),
    stroke(cloth.line, 0.7, cloth.base),
  );

export const sewing = () => ({
  body: [
    boxShadow([56, 52], [58, 60, 90]),
    box([56, 52], [58, 60, 48], adobe, {
      texture: bricks,
      left: [door(12, 18, 34, { leaves: plum }), latticeWindow(-15, -14)],
    }),
    box([52, 48, 48], [66, 68, 4], walnut),
    box([54, 50, 52], [62, 64, 38], plaster, {
      left: [-18, 0, 18].map((x) => stainedWindow(x, -7, 11, 22, wood)),
      right: [-14, 14].map((x) => stainedWindow(x, -7, 11, 22, wood)),
    }),
    pyramidRoof([47, 43, 90], [76, 78, 42], plum),
    at([85, 82, 131], finial()),
    at([52, 48, 98], sign('dress', 19, plum)),
    at(
      [26, 102],
      [
        roundShadow(20),
        spool(15, 34, pomegranate),
        line(
          [
            [12, -66],
            [-3, -42],
          ],
          iron.light,
          2.5,
        ),
      ],
    ),
    post([114, 16], 42),
    post([44, 16], 42),
    edge(
      [
        [114, 16, 39],
        [79, 16, 36],
        [44, 16, 39],
      ],
      INK,
      0.8,
    ),
    table([14, 26], [20, 34], wood, 15),
    onWall(
      RIGHT,
      [24, 43, 15],
      [
        path('M-13 0V-3H6V-13H-7V-8H-13V-20H13V0z', stroke(charcoal.dark, 1.5, charcoal.base)),
        line(
          [
            [-8, -17],
            [8, -17],
          ],
          gold.base,
          1,
        ),
      ],
    ),
  ],
  parts: [
    ...[
      [100, turquoise],
      [79, gold],
      [58, rose],
    ].map(([u, cloth], index) => part([u, 16, 37], shirt(cloth), { motion: swing(5, 1, index / 4) })),
    part([19, 55, 26], wheel(8, gold, 6), { plane: RIGHT, working: spin(1080) }),
    part(
      [24, 33, 21],
      line(
        [
          [0, -14],
          [0, 3],
        ],
        white.light,
        1.4,
      ),
      { working: hop(4, 12) },
    ),
  ],
});
