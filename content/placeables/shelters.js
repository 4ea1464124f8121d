// The pens, 256 by 256. Animals walk on all of the floor, so whatever must hide them is drawn in the `roof`.

import {
  arch, at, barrel, blocks, blossom, box, boxShadow, bush, fence, gableRoof, grassTuft, hayBale, heap, latticeWindow,
  LEFT, planks, post, pot, RIGHT, sack, sign, strewn, tray, vault, facet,
} from '../art/iso.js';
import { mix, palette } from '../art/palette.js';
import { line, place, times } from '../art/svg.js';
import { chicken, cow, sheep } from './animals.js';
import { drawLook } from './look.js';
import { bareEarth } from './yard.js';

const {
  adobe, gold, grass, leaf, pomegranate, rose, sand, stone, straw, terracotta, turquoise, walnut, water, white, wood,
} = palette;
const [NEAR, FAR] = [7, 249];

const backFences = (options) => [fence([FAR, FAR], [FAR, NEAR], options), fence([FAR, FAR], [NEAR, FAR], options)];
const frontFences = (options) => [fence([FAR, NEAR], [NEAR, NEAR], options), fence([NEAR, FAR], [NEAR, NEAR], options)];

const litter = (point, count, radius) =>
  at(
    point,
    strewn(count, radius, radius / 2, count).map(([x, y], index) =>
      line(
        [
          [x, y],
          [x + 7 - (index % 3) * 6, y + 2 - (index % 2) * 4],
        ],
        index % 2 ? straw.light : straw.dark,
        1.2,
      ),
    ),
  );

const tufts = (count, colour) =>
  at(
    [128, 128],
    strewn(count, 160, 78, 4).map(([x, y]) => place(x, y, grassTuft(8, colour))),
  );
const trough = (corner, size, fill) => [
  boxShadow(corner, size),
  tray(corner, size, wood, fill, { rim: 2.5, depth: 2, texture: planks }),
];
const stilts = (points, height) => points.map((point) => post(point, height, walnut, 6));

/** The shop shows only the shed of a pen, with one of its animals. */
function pen(name, { floor, yard, shed, cover, front, animal }) {
  return {
    target: `sprites/buildings/${name}.png`,
    body: [bareEarth([8, 8], floor), yard, shed],
    roof: [cover, front],
    icon: [at([126, 126], bareEarth([4, 4], floor)), shed, cover, at([140, 146], drawLook(animal))],
  };
}

export const chickenCoop = () =>
  pen('chicken_coop', {
    animal: chicken(),
    floor: mix(sand.base, straw.dark, 0.3),
    yard: [
      tufts(9),
      litter([196, 196], 60, 70),
      litter([90, 150], 24, 50),
      litter([150, 70], 20, 44),
      backFences({ material: white, spacing: 20 }),
      trough([228, 60], [14, 56, 8], gold.base),
      at([80, 232], pot(14, 7, turquoise, water.light)),
      at([234, 146], sack(straw)),
      at([126, 234], sack(gold)),
      at([234, 26], bush(15, rose.base)),
      at([30, 234], bush(17, gold.light, 3)),
    ],
    shed: [
      boxShadow([176, 176], [62, 62, 20]),
      stilts(
        [
          [234, 234],
          [234, 180],
          [180, 234],
          [180, 180],
        ],
        32,
      ),
      facet(
        [
          [216, 176, 32],
          [200, 176, 32],
          [200, 136, 0],
          [216, 136, 0],
        ],
        wood.light,
      ),
      times(6, (rung) => box([200, 140 + rung * 6.4, 3 + rung * 5.1], [16, 1.5, 1.5], walnut)),
    ],
    cover: [
      box([172, 172, 30], [70, 70, 4], walnut),
      box([176, 176, 34], [62, 62, 40], turquoise, {
        texture: planks,
        left: arch(-1, 0, 20, 28),
        right: [-14, 14].map((x) => arch(x, -10, 15, 19, { inside: place(x, -11, heap(7, white, 3)) })),
      }),
      gableRoof(LEFT, [176, 176, 74], [62, 62, 30], terracotta, { eaves: 8 }),
      at([208, 170, 90], sign('egg', 16, gold)),
    ],
    front: frontFences({ material: white, spacing: 20 }),
  });

export const cowshed = () =>
  pen('item_animal_shelter_cowshed', {
    animal: cow(),
    floor: mix(sand.dark, sand.base, 0.2),
    yard: [
      tufts(22),
      litter([190, 200], 70, 76),
      backFences({ height: 26, spacing: 34 }),
      trough([228, 50], [15, 64, 12], water.base),
      trough([44, 228], [64, 15, 12], straw.base),
      at([234, 132], barrel(24, white.light)),
    ],
    shed: [
      boxShadow([140, 186], [106, 58, 20]),
      box([140, 240], [108, 8, 62], pomegranate, { texture: planks }),
      box([242, 186], [6, 54, 62], pomegranate, { texture: planks }),
      hayBale([180, 222]),
      hayBale([154, 222]),
      hayBale([168, 222, 12]),
      stilts(
        [
          [245, 188],
          [142, 244],
          [142, 188],
        ],
        64,
      ),
    ],
    cover: [
      gableRoof(RIGHT, [140, 186, 64], [108, 62, 30], terracotta, {
        gable: white,
        ornament: latticeWindow(0, -3, 12, 15, white),
      }),
      at([194, 186, 82], sign('cow-face', 19)),
    ],
    front: frontFences({ height: 26, spacing: 34 }),
  });

const stoneWall = (corner, size) => box(corner, size, stone, { texture: blocks });
const pier = ([u, v]) => [stoneWall([u, v], [13, 13, 22]), box([u - 1, v - 1, 22], [15, 15, 3], adobe)];

export const sheepshed = () =>
  pen('item_animal_shelter_sheepshed', {
    animal: sheep(),
    floor: mix(grass.base, leaf.base, 0.3),
    yard: [
      tufts(40, grass.light),
      litter([204, 190], 60, 66),
      at(
        [128, 128],
        strewn(22, 150, 72, 9).map(([x, y], index) => blossom(x, y, 2.6, index % 3 ? white.light : rose.light)),
      ),
      stoneWall([4, 243], [248, 9, 16]),
      stoneWall([243, 4], [9, 240, 16]),
      trough([60, 226], [60, 14, 10], straw.light),
      at([228, 90], pot(16, 9, terracotta, water.base)),
      at([232, 44], bush(15, white.light)),
    ],
    shed: [
      boxShadow([186, 146], [60, 100, 20]),
      box([186, 242], [64, 8, 54], adobe, { texture: blocks }),
      box([243, 146], [7, 96, 54], adobe, { texture: blocks }),
      hayBale([214, 166]),
      stilts(
        [
          [247, 148],
          [188, 246],
          [188, 196],
          [188, 148],
        ],
        56,
      ),
    ],
    cover: [
      vault(LEFT, [182, 142, 54], [70, 110, 28], straw, { end: wood }),
      at([218, 140, 70], sign('ewe', 18, leaf)),
    ],
    front: [
      pier([241, 2]),
      pier([2, 241]),
      stoneWall([14, 4], [227, 9, 14]),
      stoneWall([4, 14], [9, 227, 14]),
      pier([122, 2]),
      pier([2, 122]),
      pier([2, 2]),
    ],
  });
