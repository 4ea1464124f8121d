// What stands around the clan's buildings. Each piece is drawn about its foot, `reach` to each side and `height` up.

import {
  at, awning, box, boxShadow, bush, cylinder, cypress, diamondRow, dome, door, house, jar, lathe, latticeWindow,
  leafyTree, LEFT, onGround, onWall, RIGHT, roundShadow, rock, shiny, stainedWindow, tileBand, tray, vault, windTower,
  crate, flowerPot,
} from '../art/iso.js';
import { INK, mix, palette, tones } from '../art/palette.js';
import { circle, ellipse, path, place, rect, seededRandom, star, stroke, times } from '../art/svg.js';
import { crop } from '../placeables/crops.js';
import * as decorations from '../placeables/decorations.js';
import { drawLook } from '../placeables/look.js';
import { tree } from '../placeables/trees.js';

const {
  adobe, charcoal, gold, iron, lapis, leaf, plaster, pomegranate, rose, saffron, sand, sky, turquoise, water, white,
} = palette;

/** Four by four cells of the square; it joins its neighbours without a seam. */
function flagstones() {
  const random = seededRandom(5);
  const shade = () => mix(plaster.dark, plaster.base, 0.35 + random() * 0.5);
  return onGround(
    [0, 0],
    [
      rect(-0.5, -0.5, 129, 129, plaster.dark),
      times(6, (column) => times(6, (row) => rect(column * 21.33 + 0.7, row * 21.33 + 0.7, 19.9, 19.9, shade(), 2.5))),
      star(64, 64, 19, 13, 8, stroke(plaster.light, 1.5, turquoise.light)),
      circle(64, 64, 6, gold.light),
    ],
  );
}

/** Four cells of a road that runs up-left. */
function road() {
  const random = seededRandom(9);
  return onGround(
    [0, 0],
    [
      rect(-1, 0, 130, 64, sand.dark),
      rect(-1, 3, 130, 58, sand.base),
      [16, 42].map((v) => rect(-1, v, 130, 6, mix(sand.base, sand.dark, 0.45))),
      times(14, () => circle(4 + random() * 120, 6 + random() * 52, 1 + random() * 1.4, sand.light)),
    ],
  );
}

/** The golden egg that clans work for, above a fountain. */
const monument = () => [
  roundShadow(84),
  cylinder(88, 14, turquoise, (surface) => diamondRow(surface, 0.5, 0.3, 20, white.light)),
  ellipse(0, -14, 79, 38, water.dark),
  ellipse(0, -11.5, 77, 35, water.base),
  [40, 58].map((radius) =>
    ellipse(0, -12, radius, radius * 0.46, { ...stroke(water.light, 1.4), strokeDasharray: '22 12' }),
  ),
  place(
    0,
    -12,
    lathe(
      [
        [22, 0],
        [11, 12],
        [11, 30],
        [36, 48],
      ],
      plaster,
    ),
  ),
  ellipse(0, -60, 36, 18, stroke(plaster.light, 3, water.light)),
  [-34, -16, 16, 34].map((x) =>
    path(`M${x} ${-40 - Math.abs(x) * 0.4}q${x * 0.4} 0 ${x * 0.45} 40`, stroke('#e4f9ff', 2.4)),
  ),
  place(0, -60, cylinder(12, 10, lapis)),
  place(
    0,
    -70,
    lathe(
      [
        [7, 0],
        [21, 12],
        [23, 28],
        [15, 50],
        [1, 60],
      ],
      gold,
      (surface) => diamondRow(surface, 0.45, 0.08, 6, white.light),
    ),
  ),
];

const cottage = (walls, top, right) => [
  boxShadow([0, 0], [76, 84, 54]),
  house([0, 0], [76, 84, 52], walls, {
    left: [door(14, 18, 34, { leaves: turquoise }), latticeWindow(-18, -18)],
    right,
  }),
  top,
  at([60, -10], flowerPot()),
  at([-10, 66], jar(20)),
];

const piece = (reach, height, art, below = 24) => ({
  art,
  canvas: { left: -reach, top: -height, width: 2 * reach, height: height + below },
});
const windows = [-20, 20].map((x) => stainedWindow(x, -14, 13, 20));

export const SCENERY = {
  'square.png': piece(132, 132, flagstones()),
  'road.png': piece(132, 100, road()),
  'SCULPT.png': piece(124, 195, monument(), 56),
  'CM_Tree 1.png': piece(100, 190, leafyTree(176, tones('#e9a63a'), 4), 44),
  'tree.png': piece(90, 170, leafyTree(150, leaf, 2), 40),
  'pomegranate_tree.png': piece(80, 170, drawLook(tree('pomegranate', 'ripe'))),
  'cypress.png': piece(40, 150, cypress(140)),
  'roses.png': piece(40, 50, bush(22, rose.base)),
  'jasmine.png': piece(40, 50, bush(19, white.light, 6)),
  'rock.png': piece(40, 40, [roundShadow(20), rock(20)]),
  'lamp.png': piece(50, 100, drawLook(decorations.lantern())),
  'daybed.png': piece(84, 110, drawLook(decorations.daybed())),
  'well.png': piece(80, 140, drawLook(decorations.well())),
  'dovecote.png': piece(110, 220, drawLook(decorations.dovecote())),
  'wheat.png': piece(72, 110, drawLook(crop('wheat', 'ripe'))),
  'saffron.png': piece(72, 110, drawLook(crop('saffron', 'ripe'))),
  'domed_house.png': piece(120, 170, cottage(adobe, at([38, 42, 49], dome(36, 36)), windows)),
  'wind_tower_house.png': piece(
    120,
    210,
    cottage(plaster, windTower([42, 50, 49], 26, 56), [
      latticeWindow(0, -12, 30, 20),
      awning(RIGHT, 0, -38, 48, saffron),
    ]),
  ),
  'vaulted_house.png': piece(
    120,
    170,
    cottage(adobe, vault(LEFT, [8, 8, 50], [60, 68, 24], palette.terracotta, { end: plaster }), windows),
  ),
};

/** A blue pickup with a load of fruit, heading down-right. */
export function pickup() {
  const BLUE = tones('#3f86d8');
  const tyre = (u) => onWall(LEFT, [u, -19, 9], [circle(0, 0, 9.5, charcoal.base), circle(0, 0, 4.5, iron.light)]);
  const glass = (width) => rect(-width / 2, -15, width, 13, stroke(BLUE.line, 0.8, sky.light), 2);
  return [
    boxShadow([-44, -18], [88, 36, 24]),
    tray([-4, -18, 9], [48, 36, 19], BLUE, BLUE.line, { rim: 2, depth: 2, left: tileBand(48, -13, 6) }),
    [
      [22, 0, saffron],
      [22, -16, pomegranate],
      [2, 0, leaf],
      [2, -16, gold],
    ].map(([u, v, fruit]) => crate([u, v, 24], 16, fruit)),
    box([-44, -18, 9], [40, 36, 16], BLUE, {
      right: [
        rect(-8, -12, 16, 7, INK, 1),
        [-13, 13].map((x) => shiny(x, -9, 3.2, gold)),
        rect(-19, -3, 38, 4, iron.light, 1),
      ],
    }),
    box([-28, -17, 25], [24, 34, 18], BLUE, { left: glass(18), right: glass(28) }),
    tyre(26),
    tyre(-28),
  ];
}
