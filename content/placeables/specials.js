// The buildings that every farm has.

import {
  arch, at, barrel, blocks, box, boxShadow, bricks, bunting, bush, courses, crate, cylinder, diamondRow, dome, door,
  edge, finial, flowerPot, gableRoof, grassTuft, hoop, house, jar, lantern, lathe, latticeWindow, LEFT, onGround,
  onWall, planks, portal, post, pot, RIGHT, rock, roundShadow, rug, sack, sign, stainedWindow, steps, tileBand,
  tiledDome, tray, wheel, windTower,
} from '../art/iso.js';
import { INK, palette, tones } from '../art/palette.js';
import { circle, line, path, place, rect, stroke, times } from '../art/svg.js';
import { banner, battlements, ladder, roundTower, stall } from './fittings.js';
import { dove, glow, part, pennant, sparkles, spin, WORKSHOP_STATES, wave } from './motions.js';
import { bareEarth, paving } from './yard.js';

const {
  adobe, brick, gold, iron, lapis, leaf, plaster, pomegranate, rose, saffron, stone, straw, terracotta, turquoise,
  walnut, white, wood,
} = palette;

export const silo = () => ({
  states: { idle: 4, working: 4 },
  body: [
    paving([3, 3]),
    at(
      [52, 52],
      [
        roundShadow(46),
        lathe(
          [
            [47, 0],
            [43, 55],
            [41, 112],
          ],
          brick,
          (surface) => [
            courses(18, brick)(surface),
            hoop(surface, 0.03, stone.base, 16),
            hoop(surface, 0.56, plaster.base, 4),
            hoop(surface, 0.87, turquoise.base, 13),
            diamondRow(surface, 0.87, 0.04, 9, white.light),
          ],
        ),
        place(0, -110, cylinder(46, 5, plaster)),
        place(
          0,
          -115,
          dome(41, 42, turquoise, (surface) => [
            diamondRow(surface, 0.14, 0.09, 9, gold.light),
            diamondRow(surface, 0.36, 0.08, 9, white.light, 0.5),
          ]),
        ),
        place(0, -157, finial()),
        place(-4, -52, sign('ear-of-corn', 17, gold)),
      ],
    ),
    onWall(LEFT, [50, 20], door(0, 22, 34)),
    ladder([8, 50, 0], [24, 50, 88]),
    at([78, 12], sack(straw), { scale: 0.9 }),
    at([16, 20], sack(saffron), { scale: 0.9 }),
  ],
  parts: [dove([64, 28, 119])],
});

const barnDoors = (width, height) =>
  [-1, 1].map((half) =>
    place((half * width) / 4, 0, [
      rect(-width / 4, -height, width / 2, height, turquoise.dark),
      planks(width / 2, height, turquoise),
      path(
        `M${1 - width / 4} -1v${2 - height}h${width / 2 - 2}v${height - 2}zl${width / 2 - 2} ${2 - height}`,
        stroke(plaster.base, 2),
      ),
    ]),
  );

export const storage = () => ({
  body: [
    paving([4, 4]),
    boxShadow([26, 30], [92, 88, 70]),
    box([34, 30], [84, 88, 52], adobe, {
      texture: bricks,
      left: [-26, 0, 26].map((x) => latticeWindow(x, -20, 12, 20)),
      right: [rect(-26, -47, 52, 47, walnut.base), barnDoors(46, 44), place(34, -44, lantern())],
    }),
    gableRoof(RIGHT, [34, 30, 52], [84, 88, 46], terracotta, {
      gable: wood,
      ornament: place(0, -15, sign('package', 16)),
    }),
    box([76, 67, 92], [14, 14, 14], plaster, {
      left: arch(0, -3, 6, 9, { frame: null }),
      right: arch(0, -3, 6, 9, { frame: null }),
    }),
    at([83, 74, 106], [dome(12, 12, turquoise), place(0, -12, finial(0.6))]),
    crate([92, 10], 17),
    crate([73, 10], 17),
    crate([84, 11, 17], 15),
    at([54, 18], barrel(22)),
    at([18, 110], barrel(22)),
    crate([12, 14], 18, saffron),
  ],
});

const clock = (radius) => [
  circle(0, 0, radius, stroke(gold.base, 2.2, white.light)),
  times(12, (hour) =>
    place(
      0,
      0,
      line(
        [
          [0, -radius * 0.75],
          [0, -radius * 0.65],
        ],
        INK,
        0.8,
      ),
      { rotate: hour * 30 },
    ),
  ),
  line(
    [
      [radius * 0.4, radius * 0.15],
      [0, 0],
      [0, -radius * 0.55],
    ],
    INK,
    1.3,
  ),
];

const noticeBoard = () => [
  [-14, 14].map((x) =>
    line(
      [
        [x, 0],
        [x, -36],
      ],
      walnut.base,
      3,
    ),
  ),
  rect(-17, -36, 34, 24, stroke(walnut.base, 2, wood.light), 2),
  [
    [-13, -33],
    [-3, -31],
    [6, -33],
  ].map(([x, y]) => [
    rect(x, y, 8, 13, white.light),
    path(`M${x + 1.5} ${y + 5}h5m-5 3h5`, stroke(stone.dark, 0.7)),
    circle(x + 4, y + 1.5, 1.1, pomegranate.base),
  ]),
  rect(-20, -40, 40, 5, terracotta.base, 2),
];

export const townHall = () => ({
  states: { idle: 4 },
  body: [
    paving([5, 5]),
    boxShadow([30, 52], [116, 94, 70]),
    house([26, 54], [122, 92, 66], adobe, {
      band: turquoise,
      left: [-46, 46].map((x) => stainedWindow(x, -16, 15, 27)),
      right: [-28, 0, 28].map((x) => stainedWindow(x, -16, 15, 27)),
    }),
    windTower([120, 114, 63], 24, 56),
    at([84, 104, 63], tiledDome(42, turquoise, 20)),
    box([58, 42], [58, 20, 100], plaster, {
      texture: blocks,
      left: [portal(0, 52, 72, door(0, 24, 42)), place(0, -86, clock(10.5))],
      right: place(0, 0, tileBand(20, -72, 8)),
    }),
    tray([56, 40, 100], [62, 24, 5], turquoise, adobe.light),
    steps(LEFT, [66, 24], [42, 18, 7]),
    at([118, 34], flowerPot(pomegranate.light)),
    at([142, 30], bush(13, rose.base)),
    at([54, 32], flowerPot(pomegranate.light)),
    at([13, 134], bush(12, white.light, 4)),
    onWall(LEFT, [28, 22], noticeBoard()),
    edge(
      [
        [36, 136, 64],
        [36, 136, 122],
      ],
      walnut.base,
      2,
    ),
  ],
  parts: [pennant([36, 136, 121], leaf), dove([108, 44, 105], 0.4)],
});

export const clanOffice = () => ({
  states: { idle: 4 },
  body: [
    boxShadow([30, 34], [82, 78, 70]),
    at([104, 38], [roundTower(18, 78, adobe), place(0, -84, tiledDome(17, lapis, 4))]),
    house([32, 36], [66, 76, 62], adobe, {
      texture: bricks,
      left: portal(2, 44, 54, door(0, 22, 34, { leaves: pomegranate }), turquoise),
      right: [-16, 8].map((y) => place(y, -52, banner(y < 0 ? pomegranate : lapis))),
    }),
    battlements([30, 34, 62], [70, 80], adobe),
    at([34, 106], [roundTower(18, 96, adobe), place(0, -102, tiledDome(17, lapis, 4))]),
    edge(
      [
        [68, 76, 60],
        [68, 76, 136],
      ],
      walnut.base,
      2.2,
    ),
    at([68, 76, 90], sign('handshake', 22, pomegranate)),
    onGround([63, 22, 1], rug(24, 26)),
    at([22, 24], flowerPot(gold.light, turquoise)),
  ],
  parts: [pennant([68, 76, 135])],
});

const CRAG = tones('#c79a6c', '#e6c393', '#9a6f50');
const nuggets = (material) =>
  [
    [-6, 0, 5],
    [5, 1, 6],
    [0, -4, 6],
  ].map(([x, y, size]) => place(x, y, rock(size, material)));

export const mine = () => ({
  states: WORKSHOP_STATES,
  body: [
    bareEarth([6, 6]),
    at([112, 124], roundShadow(100)),
    at([140, 140], rock(84, CRAG)),
    at([132, 140, 66], rock(56, CRAG)),
    at([140, 146, 112], rock(30, CRAG)),
    at([152, 86], rock(48, CRAG)),
    at([66, 148], rock(56, CRAG)),
    at([104, 106], rock(70, CRAG)),
    at([150, 84, 46], bush(12)),
    at([62, 150, 52], bush(14, gold.light, 3)),
    [
      [146, 116, 84],
      [84, 140, 80],
      [50, 132, 22],
    ].map((point) => at(point, nuggets(gold), { scale: 0.8 })),
    box([74, 66], [58, 26, 56], CRAG, {
      texture: blocks,
      left: [
        rect(-22, -48, 44, 48, '#24140e'),
        [-27, 19].map((x) => rect(x, -52, 8, 52, stroke(walnut.dark, 0.7, wood.base))),
        place(0, -47, lantern()),
      ],
    }),
    box([68, 62, 50], [70, 32, 9], wood, { texture: planks }),
    at([104, 70, 78], sign('pick', 20, saffron)),
    times(6, (index) => box([88, 62 - index * 10], [30, 5, 2], walnut)),
    [110, 96].map((u) =>
      edge(
        [
          [u, 72, 3],
          [u, 10, 3],
        ],
        iron.light,
        2.2,
      ),
    ),
    at([164, 42], rock(20)),
    at([146, 24], nuggets(iron)),
    post([30, 112], 70, wood, 5),
    post([30, 84], 70, wood, 5),
    box([26, 78, 68], [8, 40, 5], walnut),
    edge(
      [
        [30, 98, 66],
        [30, 98, 26],
      ],
      INK,
      1,
    ),
    at([30, 98, 14], [pot(11, 12, iron, INK), place(0, -12, nuggets(gold), { scale: 0.7 })]),
    at([24, 160], rock(18)),
    crate([48, 34], 18),
    at([28, 46], barrel(22)),
    at([24, 22], nuggets(gold)),
    at([60, 16], grassTuft(10)),
  ],
  parts: [
    glow([103, 66, 36]),
    part([26, 98, 76], wheel(15, pomegranate), { plane: RIGHT, working: spin() }),
    part(
      [103, 36],
      [
        tray([-11, -15, 6], [22, 30, 15], iron, INK, { rim: 2, depth: 1 }),
        at([0, 4, 20], nuggets(gold)),
        at([0, -6, 20], nuggets(stone)),
        [8, -8].map((v) => onWall(RIGHT, [-12, v, 6], wheel(4.5, iron, 4))),
      ],
      { working: (t) => ({ x: 14 * wave(t), y: -7 * wave(t) }) },
    ),
    ...sparkles([
      [146, 116, 92],
      [84, 140, 88],
      [24, 22, 10],
    ]),
  ],
});

export const market = () => ({
  body: [
    paving([5, 5]),
    boxShadow([22, 104], [126, 44, 64]),
    house([22, 104], [126, 44, 66], brick, {
      texture: bricks,
      band: turquoise,
      cap: plaster,
      left: [-41, 0, 41].map((x, index) =>
        arch(x, 0, 28, 44, { inside: place(x, -20, rug(18, 28, [lapis, pomegranate, leaf][index], saffron)) }),
      ),
      right: latticeWindow(0, -18, 16, 26),
    }),
    [126, 44].map((u) => at([u, 126, 63], [dome(24, 24), place(0, -23, cylinder(5, 5, turquoise))])),
    at([85, 126, 63], tiledDome(27)),
    at([85, 102, 72], sign('balance-scale', 20, saffron)),
    stall([88, 28], pomegranate, [leaf, saffron, pomegranate]),
    onGround([42, 52, 1], rug(48, 60)),
    [
      [54, 70, pomegranate],
      [34, 72, gold],
      [54, 48, leaf],
      [32, 50, saffron],
    ].map(([u, v, spice]) => at([u, v], sack(spice))),
    at([58, 18], jar(24, turquoise)),
    at([42, 14], jar(17)),
    post([12, 12], 54, walnut, 3),
    bunting([12, 12, 53], [22, 146, 62]),
    bunting([12, 12, 53], [88, 31, 50], 6),
  ],
});
