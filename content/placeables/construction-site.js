import { at, box, boxShadow, bricks, edge, post, pot, sack, tileBand } from '../art/iso.js';
import { palette } from '../art/palette.js';
import { circle, line, path, place, rect, star, stroke, times } from '../art/svg.js';
import { ladder } from './fittings.js';
import { HIDDEN, part, smoke, sparkles, wave } from './motions.js';

const { brick, gold, iron, lapis, pomegranate, stone, turquoise, wood } = palette;

const mallet = [
  line(
    [
      [0, 0],
      [-22, 0],
    ],
    wood.light,
    3.4,
  ),
  rect(-31, -9, 12, 18, stroke(iron.line, 0.8, iron.base), 2),
];

function giftWrapped() {
  const stars = times(3, (row) => [-34, -19, 19, 34].map((x) => star(x, -24 - row * 17, 4.5, 2.4, 8, gold.light)));
  const paper = [stars, tileBand(88, -12, 12, lapis), rect(-7, -70, 14, 70, pomegranate.base)];
  const loops = [-1, 1].map((side) =>
    path(`M0 0C${side * 44} -44 ${side * 52} 12 0 0z`, stroke(pomegranate.dark, 2, pomegranate.light)),
  );
  return [
    box([-44, -44], [88, 88, 70], turquoise, {
      left: paper,
      right: paper,
      top: [rect(-7, -44, 14, 88, pomegranate.light), rect(-44, -7, 88, 14, pomegranate.light)],
    }),
    place(0, -72, [loops, circle(0, 0, 8, stroke(pomegranate.dark, 2, pomegranate.base))]),
  ];
}

/** Scaffolding while the builders work; a parcel to unwrap when they are done. */
export function constructionSite() {
  const site = [
    box([26, 92], [80, 12, 50], brick, { texture: bricks }),
    box([94, 26], [12, 66, 50], brick, { texture: bricks }),
    box([26, 38], [12, 54, 20], brick, { texture: bricks }),
    box([26, 62, 20], [12, 30, 15], brick, { texture: bricks }),
    box([72, 26], [22, 12, 35], brick, { texture: bricks }),
    box([26, 26], [22, 12, 15], brick, { texture: bricks }),
    [
      [112, 20],
      [20, 110],
      [66, 20],
      [20, 64],
      [20, 20],
    ].map((point) => post(point, 72)),
    box([16, 14, 46], [100, 12, 3], wood),
    box([14, 14, 46], [12, 100, 3], wood),
    edge(
      [
        [112, 20, 66],
        [20, 20, 66],
        [20, 110, 66],
      ],
      wood.light,
      2.4,
    ),
    edge(
      [
        [66, 19, 4],
        [111, 19, 44],
      ],
      wood.light,
      2.4,
    ),
    ladder([6, 78, 0], [15, 78, 54]),
    box([84, 15, 49], [16, 9, 10], brick, { texture: bricks }),
    at([20, 96, 49], pot(7, 9, iron, stone.light)),
    at([44, 10], sack(stone), { scale: 0.85 }),
  ];
  return {
    states: { idle: 1.6, working: 1.6, ready: 2 },
    parts: [
      { at: [0, 0], art: site, reach: 170, ready: () => HIDDEN },
      part([8, 40, 74], mallet, { motion: (t) => ({ angle: 60 * Math.abs(wave(t, 2)) }), ready: () => HIDDEN }),
      ...smoke([64, 60, 30], { size: 0.9 }),
      part([64, 64], [boxShadow([-44, -44], [88, 88, 60]), giftWrapped()], {
        reach: 130,
        rest: HIDDEN,
        ready: (t) => ({ scaleX: 1 - 0.015 * wave(t, 2), scaleY: 1 + 0.03 * wave(t, 2) }),
      }),
      ...sparkles(
        [
          [112, 20, 78],
          [20, 108, 60],
          [20, 20, 40],
          [90, 110, 96],
        ],
        'ready',
      ),
    ],
  };
}
