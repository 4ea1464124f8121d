// The six buildings of a clan's village. Each `draw(level)` is for a level from 1 to 4. The square lies to the right of
// the factory, the office and the bank, and to the left of the others, and their doors face it.

import {
  arch, at, barrel, blocks, box, boxShadow, bricks, bunting, bush, chimney, crate, cylinder, daub, dome, door,
  flowerPot, gableRoof, grassTuft, house, jar, lantern, latticeWindow, LEFT, onGround, planks, portal, RIGHT, rock, rug,
  sack, sign, stainedWindow, steps, tiledDome, tray, turret, vault, windTower,
} from '../art/iso.js';
import { palette } from '../art/palette.js';
import { line, place, times } from '../art/svg.js';
import { banner, battlements, roundTower, stall } from '../placeables/fittings.js';
import { bareEarth, paving } from '../placeables/yard.js';

const {
  adobe, brick, gold, iron, lapis, leaf, plaster, plum, pomegranate, rose, saffron, stone, straw, terracotta, turquoise,
  walnut, wood,
} = palette;

const signpost = (point, height, emblem, rim) =>
  at(point, [
    line(
      [
        [0, 0],
        [0, -height],
      ],
      walnut.base,
      3.5,
    ),
    place(0, -height, sign(emblem, 24, rim)),
  ]);

const coinStack = (coins) => times(coins, (coin) => place((coin % 2) - 0.5, -coin * 3.5, cylinder(8, 3.5, gold)));

const factory = ({ emblem }) => [
  boxShadow([34, 20], [112, 124, 70]),
  chimney([128, 122], 17, 132),
  box([40, 20], [106, 124, 58], brick, {
    texture: bricks,
    left: [-32, 0, 32].map((x) => stainedWindow(x, -16, 16, 28)),
    right: [-41, 0, 41].map((x) =>
      x ? arch(x, -12, 24, 30, { inside: place(x, -11, jar(20, turquoise)) }) : door(0, 26, 46, { leaves: turquoise }),
    ),
  }),
  [103, 62, 21].map((v) => vault(RIGHT, [40, v, 58], [106, 40, 20], turquoise, { end: plaster })),
  at([38, 82, 84], sign(emblem, 24, saffron)),
  at([22, 136], jar(30, lapis)),
  at([18, 116], jar(22)),
  crate([14, 18], 19),
  crate([14, 40], 16),
];

const clanOffice = ({ emblem }) => [
  boxShadow([28, 18], [88, 92, 80]),
  house([30, 16], [86, 96, 72], plaster, {
    texture: blocks,
    band: lapis,
    left: [-24, 0, 24].map((x) => place(x, -52, banner(x ? pomegranate : turquoise, 36))),
    right: [portal(0, 48, 58, door(0, 24, 38)), [-36, 36].map((x) => latticeWindow(x, -22))],
  }),
  at([78, 66, 69], tiledDome(34, lapis)),
  at([30, 64, 90], sign(emblem, 22, pomegranate)),
  onGround([17, 64, 1], rug(22, 28)),
  [30, 100].map((v) => at([15, v], flowerPot())),
];

function bank({ emblem }, level) {
  const height = 48 + level * 10;
  const walls = [adobe, brick, stone, plaster][level - 1];
  return [
    boxShadow([30, 20], [84, 90, height]),
    house([34, 20], [80, 90, height], walls, {
      texture: level > 1 ? blocks : daub,
      band: level > 1 && (level > 3 ? gold : turquoise),
      left: [-20, 20].map((x) => latticeWindow(x, -20, 14, 16 + level * 4, gold)),
      right: level > 2 ? portal(0, 50, 60, door(0, 26, 40, { leaves: gold })) : door(0, 26, 40, { leaves: iron }),
    }),
    level === 3 && battlements([32, 18, height], [84, 94], stone),
    at(
      [76, 66, height - 3],
      level > 2 ? tiledDome(18 + level * 5, gold) : dome(18 + level * 6, 20 + level * 6, level > 1 ? turquoise : adobe),
    ),
    level > 3 && [108, 22].map((v) => at([34, v], turret(10, height + 12, plaster, gold))),
    at([32, 65, height + 12], sign(emblem, 21, gold)),
    times(level, (stack) => at([15, [98, 36, 112, 20][stack]], coinStack(3 + ((stack * 2) % 3)))),
  ];
}

function hall({ emblem }, level) {
  const height = 50 + level * 8;
  const walls = level > 2 ? plaster : adobe;
  const [u, du] = level > 1 ? [18, 126] : [34, 94];
  const porchHeight = height + 10 + level * 6;
  return [
    boxShadow([u, 46], [du, 100, height]),
    house([u, 48], [du, 98, height], walls, {
      band: level > 1 && turquoise,
      left: level > 1 && [-46, 46].map((x) => stainedWindow(x, -16, 16, 20 + level * 5)),
      right: [-30, 0, 30].map((x) => (level > 1 ? stainedWindow(x, -16, 16, 20 + level * 5) : latticeWindow(x, -18))),
    }),
    level > 2 && windTower([116, 118, height - 3], 24, 60, walls),
    at([81, 100, height - 3], level > 1 ? tiledDome(20 + level * 8, turquoise, level * 7) : dome(36, 38)),
    level > 2 && windTower([22, 118, height - 3], 24, 60, walls),
    level > 3 && at([146, 40], turret(12, 150, adobe)),
    box([53, 36], [56, 18, porchHeight], walls, {
      texture: bricks,
      left: level > 1 ? portal(0, 50, porchHeight - 6, door(0, 24, 42)) : door(0, 28, 46),
    }),
    tray([51, 34, porchHeight], [60, 22, 4], level > 3 ? gold : walls, adobe.light),
    at([81, 42, porchHeight + 20], sign(emblem, 21)),
    steps(LEFT, [60, 18], [42, 18, 7]),
    level > 3 && at([16, 40], turret(12, 150, adobe)),
    [120, 40].map((along) => at([along, 22], level > 2 ? bush(13, rose.base) : flowerPot())),
  ];
}

function storage({ emblem }, level) {
  const height = 36 + level * 8;
  const walls = [wood, adobe, brick, brick][level - 1];
  const granary = (v, tall) => at([24, v], [roundTower(20, tall, adobe), place(0, -tall - 6, dome(21, 22, turquoise))]);
  return [
    boxShadow([46, 30], [72, 88, height]),
    box([46, 30], [72, 88, height], walls, {
      texture: level > 1 ? bricks : planks,
      left: [
        door(0, 34, height - 8, { leaves: turquoise }),
        level > 2 && [-27, 27].map((x) => place(x, -44, lantern())),
      ],
      right: [-22, 22].map((x) => latticeWindow(x, -16)),
    }),
    level > 2
      ? vault(LEFT, [44, 28, height], [76, 92, 36], level > 3 ? lapis : terracotta, { end: plaster })
      : gableRoof(LEFT, [46, 30, height], [72, 88, 34], level > 1 ? terracotta : straw, { gable: wood }),
    at([84, 26, height + 22], sign(emblem, 21, saffron)),
    level > 1 ? granary(98, 30 + level * 20) : [98, 76].map((v) => at([28, v], barrel(24))),
    level > 3 ? granary(52, 76) : crate([22, 42], 18),
    times(level, (index) =>
      at(
        [
          [112, 16],
          [50, 16],
          [32, 16],
          [16, 18],
        ][index],
        sack([straw, saffron, leaf, plaster][index]),
      ),
    ),
  ];
}

function market({ emblem }, level) {
  const arcade = [
    house([96, 96], [52, 52, 50], brick, {
      texture: bricks,
      band: turquoise,
      left: arch(0, 0, 28, 32),
      right: arch(0, 0, 28, 32),
    }),
    at([122, 122, 47], level > 3 ? tiledDome(27) : dome(27, 26)),
  ];
  return [
    level > 2 ? arcade : [crate([124, 124], 20), crate([126, 98], 18, leaf), at([134, 80], barrel(24))],
    stall([18, 112], pomegranate, [leaf, saffron, pomegranate]),
    level > 1 ? stall([100, 34], turquoise, [plum, gold]) : [crate([120, 40], 20, gold), crate([118, 16], 18, plum)],
    onGround([50, 62, 1], rug(52, 56, level > 3 ? lapis : pomegranate, level > 3 ? pomegranate : lapis)),
    times(level + 1, (index) =>
      at(
        [
          [62, 76],
          [40, 78],
          [64, 52],
          [40, 54],
          [24, 92],
        ][index],
        sack([pomegranate, gold, leaf, saffron, plum][index]),
      ),
    ),
    level > 2 && [at([78, 16], jar(26, turquoise)), at([60, 14], jar(18))],
    level > 3 && bunting([100, 37, 50], [18, 115, 50], 14),
    at([18, 116, 66], sign(emblem, 21, saffron)),
    at([16, 16], flowerPot(gold.light, turquoise)),
  ];
}

/** The marked-out plot where a building will stand once there is a clan. */
function plot({ size, emblem }) {
  const side = size[0] * 32 - 22;
  const wall = (corner, extent) => box(corner, extent, adobe, { texture: bricks });
  return [
    bareEarth(size),
    wall([22, side - 12], [side - 22, 12, 22]),
    wall([side - 12, 22], [12, side - 34, 22]),
    wall([side - 54, side - 12, 22], [54, 12, 20]),
    wall([side - 12, side - 40, 22], [12, 28, 20]),
    at([side - 26, 52], bush(14, gold.light)),
    wall([22, side - 40], [12, 28, 10]),
    wall([side - 40, 22], [28, 12, 10]),
    signpost([side / 2, side / 2], 52, emblem, stone),
    at([22, 48], rock(10)),
    at([56, 18], grassTuft(12)),
    crate([20, 18], 16),
  ];
}

/** The factory and the office look the same at every level. */
export const BUILDINGS = {
  item_clan_factory: { size: [5, 5], emblem: 'amphora', draw: factory },
  item_clan_clan_office: { size: [4, 4], emblem: 'scroll', draw: clanOffice },
  item_clan_bank: { size: [4, 4], emblem: 'coin', draw: bank },
  item_clan_hall: { size: [5, 5], emblem: 'trophy', draw: hall },
  item_clan_storage: { size: [4, 4], emblem: 'package', draw: storage },
  item_clan_market: { size: [5, 5], emblem: 'balance-scale', draw: market },
};

/** Level 0 is the look without a clan. */
export const drawBuilding = (building, level) =>
  level === 0 ? plot(building) : [paving(building.size), building.draw(building, level)];
